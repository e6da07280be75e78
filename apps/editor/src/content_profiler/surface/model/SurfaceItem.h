#pragma once

#include <Orvanta/OGUID.h>

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

namespace prof
{

// One mesh or decal surface of the world with its cost figures. A plain value, copied freely.
struct SurfaceItem
{
	Orvanta::OGUID mesh_guid;
	Orvanta::OGUID material_guid;
	int surface = 0;
	int node_id = 0;
	int node_type = -1;
	QString surface_name;
	QString mesh_name;
	QString node_name;
	double min_visibility = 0.0;
	double max_visibility = 0.0;
	double min_fade = 0.0;
	double max_fade = 0.0;
	uint64_t vram_size = 0;
	uint64_t ram_size = 0;
	int64_t disk_size = 0;
	uint64_t sum_polygons = 0;
	int64_t draw_count = 0;
	int sum_dips = 0;
	int mesh_instances = 0;
	int polygons_per_surface = 0;
	// Draws x triangles: 64 bits, as a large scene overflows 32.
	int64_t viewport_polygons = 0;
	int64_t shadow_polygons = 0;
	int64_t reflection_polygons = 0;
	int lighting_mode = 0;
	int dips = 0;
	int min_parent = 0;
	int max_parent = 0;
	bool intersection = false;
	bool collision = false;
	bool physics_intersection = false;
	bool lightmap = false;
	bool custom_texture = false;
	bool cast_shadow = false;
	bool cast_world_shadow = false;
	bool cast_env_probe_shadow = false;
};

// What names a surface record everywhere (table rows, treemap rectangles, the editor's selection):
// the node's ID and the surface index.
using SurfaceKey = std::pair<int, int>;

inline SurfaceKey keyOf(const SurfaceItem &item)
{
	return {item.node_id, item.surface};
}

struct SurfaceKeyHash
{
	size_t operator()(const SurfaceKey &key) const noexcept
	{
		return std::hash<uint64_t>()((uint64_t(uint32_t(key.first)) << 32) | uint32_t(key.second));
	}
};

} // namespace prof
