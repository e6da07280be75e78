#pragma once

#include <Orvanta/Material.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/MeshRender.h>
#include <Orvanta/Node.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/SurfaceStats.h>
#include <Orvanta/Vector.h>

#include <limits>

namespace Orvanta
{

// What a world file sets for one surface of a mesh object (its "surfaces" list, one object per
// surface; a key left out keeps its default). Masks are 32-bit bit masks.
struct SurfaceSettings
{
	// A disabled surface is not drawn.
	bool enabled = true;
	unsigned int viewport_mask = 0xffffffffu;
	unsigned int shadow_mask = 0xffffffffu;
	bool intersection = true;
	unsigned int intersection_mask = 0xffffffffu;
	bool physics_intersection = false;
	unsigned int physics_intersection_mask = 0xffffffffu;
	bool collision = false;
	unsigned int collision_mask = 0xffffffffu;
	unsigned int sound_occlusion_mask = 0xffffffffu;
	// Distances from the camera; the surface is drawn between the two visible distances.
	float min_visible_distance = 0.0f;
	float max_visible_distance = std::numeric_limits<float>::infinity();
	float min_fade_distance = 0.0f;
	float max_fade_distance = 0.0f;
	int min_parent = 0;
	int max_parent = 0;
	bool cast_shadow = true;
	bool cast_world_shadow = true;
	bool cast_env_probe_shadow = false;
	// 0 static, 1 dynamic, 2 advanced.
	int lighting_mode = 0;
	// Static meshes only.
	bool lightmap = false;
	bool custom_texture = false;

	bool operator==(const SurfaceSettings &other) const;
	bool operator!=(const SurfaceSettings &other) const { return !(*this == other); }
};

// A node that draws a mesh: an enabled flag, one material per surface (as loaded, and as GUID
// paths in getMaterialPaths), per-surface settings and the last frame's statistics. The surface
// getters answer the defaults for a surface index out of range.
class Object : public Node
{
public:
	// The material drawn on a surface; null: the default grey. Surfaces past the mesh's are ignored.
	void setMaterial(const Ptr<Material> &material, int surface);
	Ptr<Material> getMaterial(int surface) const;
	// The GUID of the surface's material path (getMaterialPaths); empty when it has none.
	OGUID getMaterialGUID(int surface) const;

	// The mesh the object draws (its in-memory mesh); null when it has none or it could not be read.
	const Ptr<const Mesh> &getMesh() const { return mesh_; }
	void setMesh(const Ptr<const Mesh> &mesh);
	// Why the mesh could not be read; "" when it was.
	const String &getMeshError() const { return mesh_error_; }
	void setMeshError(const String &error) { mesh_error_ = error; }
	// The renderer's copy of the mesh, made when the object is first drawn; null before.
	const Ptr<const MeshRender> &getMeshRender() const { return mesh_render_; }
	void setMeshRender(const Ptr<const MeshRender> &render) { mesh_render_ = render; }

	// The mesh's surfaces; 0 without a mesh.
	virtual int getNumSurfaces() const;
	const char *getSurfaceName(int surface) const;
	int getNumTriangles(int surface) const;

	const SurfaceSettings &getSurfaceSettings(int surface) const;
	// Kept for surfaces past the mesh's as well (a mesh read later may have them).
	void setSurfaceSettings(int surface, const SurfaceSettings &settings);
	int getNumSurfaceSettings() const { return settings_.size(); }

	// The node's own switch (Node::isEnabled) beside each surface's.
	using Node::isEnabled;
	using Node::setEnabled;
	bool isEnabled(int surface) const { return getSurfaceSettings(surface).enabled; }
	// The setters change surfaces of the object (getNumSurfaces); others are ignored.
	void setEnabled(bool enabled, int surface);
	void setViewportMask(int mask, int surface);
	void setShadowMask(int mask, int surface);

	int getViewportMask(int surface) const { return int(getSurfaceSettings(surface).viewport_mask); }
	int getShadowMask(int surface) const { return int(getSurfaceSettings(surface).shadow_mask); }
	bool getIntersection(int surface) const { return getSurfaceSettings(surface).intersection; }
	int getIntersectionMask(int surface) const { return int(getSurfaceSettings(surface).intersection_mask); }
	bool getPhysicsIntersection(int surface) const { return getSurfaceSettings(surface).physics_intersection; }
	int getPhysicsIntersectionMask(int surface) const
	{
		return int(getSurfaceSettings(surface).physics_intersection_mask);
	}
	bool getCollision(int surface) const { return getSurfaceSettings(surface).collision; }
	int getCollisionMask(int surface) const { return int(getSurfaceSettings(surface).collision_mask); }
	int getSoundOcclusionMask(int surface) const { return int(getSurfaceSettings(surface).sound_occlusion_mask); }
	float getMinVisibleDistance(int surface) const { return getSurfaceSettings(surface).min_visible_distance; }
	float getMaxVisibleDistance(int surface) const { return getSurfaceSettings(surface).max_visible_distance; }
	float getMinFadeDistance(int surface) const { return getSurfaceSettings(surface).min_fade_distance; }
	float getMaxFadeDistance(int surface) const { return getSurfaceSettings(surface).max_fade_distance; }
	int getMinParent(int surface) const { return getSurfaceSettings(surface).min_parent; }
	int getMaxParent(int surface) const { return getSurfaceSettings(surface).max_parent; }
	bool getCastShadow(int surface) const { return getSurfaceSettings(surface).cast_shadow; }
	bool getCastWorldShadow(int surface) const { return getSurfaceSettings(surface).cast_world_shadow; }
	bool getCastEnvProbeShadow(int surface) const { return getSurfaceSettings(surface).cast_env_probe_shadow; }
	int getLightingMode(int surface) const { return getSurfaceSettings(surface).lighting_mode; }

	const SurfaceStats &getSurfaceStats(int surface) const;
	void setSurfaceStats(int surface, const SurfaceStats &stats);
	long long getSurfaceStatFrame(int surface) const { return getSurfaceStats(surface).frame; }
	int getSurfaceStatDrawCalls(int surface) const { return getSurfaceStats(surface).draw_calls; }
	int getSurfaceStatDrawCountViewport(int surface) const { return getSurfaceStats(surface).draw_count_viewport; }
	int getSurfaceStatDrawCountShadow(int surface) const { return getSurfaceStats(surface).draw_count_shadow; }
	int getSurfaceStatDrawCountReflection(int surface) const
	{
		return getSurfaceStats(surface).draw_count_reflection;
	}

protected:
	explicit Object(int type);
	// Copies the object's own settings and materials into a copy, sharing its mesh and the renderer's
	// copy of it; not the statistics.
	void copyObjectTo(Object &copy) const;

	Vector<Ptr<Material>> surface_materials_;

private:
	Ptr<const Mesh> mesh_;
	String mesh_error_;
	Ptr<const MeshRender> mesh_render_;
	Vector<SurfaceSettings> settings_;
	Vector<SurfaceStats> stats_;
};

} // namespace Orvanta
