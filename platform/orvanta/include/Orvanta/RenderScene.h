#pragma once

#include <Orvanta/Mesh.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Renderer.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstdint>
#include <unordered_map>

namespace Orvanta
{

// What the renderer draws of the loaded world: one item per mesh node, with its world transform,
// the base colours and texel scales of its materials and its baked sky light. Meshes and colours are read once per path and kept until
// clearCache(). GUI thread (it reads the World); the items it hands out may be drawn from any thread.
class RenderScene
{
public:
	// Reads the loaded world's mesh nodes again (none without a world). A mesh that cannot be read
	// leaves its node out and logs one warning per path.
	void update();
	// Forgets the cached meshes and colours (their files may have changed).
	void clearCache();
	void clear();

	const Vector<RenderItem> &getItems() const { return items_; }
	// Marks the items of these node ids; every other item loses its mark.
	void setHighlighted(const Vector<int> &ids);

	// A material's base colour: its "albedo_color" (inherited through "parent" when unset, white by
	// default) times the average colour of its "albedo" texture when it has one. Grey for a file
	// that cannot be read.
	uint32_t getMaterialColor(const String &path);
	// The average colour of a ".texture" runtime; false when the file cannot be read or is damaged.
	static bool averageTextureColor(const String &path, uint32_t &rgba, String *error = nullptr);

	static const uint32_t DEFAULT_COLOR = 0x9a9a9aff;

private:
	Ptr<const Mesh> getMesh(const String &path);
	bool materialColor(const String &path, int depth, double rgba[4]);
	double getTexelScale(const String &path);

	Vector<RenderItem> items_;
	Vector<int> highlighted_;
	std::unordered_map<String, Ptr<const Mesh>> meshes_;
	std::unordered_map<String, uint32_t> colors_;
	std::unordered_map<String, double> texel_scales_;
};

} // namespace Orvanta
