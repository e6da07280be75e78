#pragma once

#include <Orvanta/Material.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Renderer.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Orvanta
{

// What the renderer draws of the loaded world: one item per mesh node, with its world transform,
// the base colours and texel scales of its materials and its baked sky light. Meshes are read once
// per path and kept until clearCache(); materials are loaded through Materials, which prepares them
// on its worker: an item draws the default grey (and no texel scale) for a material until it is
// prepared, and refreshColors() then gives it its colour and texel scale. GUI thread (it reads the World); the items it hands out
// may be drawn from any thread.
class RenderScene
{
public:
	// Reads the loaded world's mesh nodes again (none without a world). A mesh that cannot be read
	// leaves its node out and logs one warning per path.
	void update();
	// Forgets the cached meshes; the materials of the next update() are prepared again (their files
	// may have changed).
	void clearCache();
	// Takes the colours and texel scales of materials prepared since the last look; true when an
	// item's changed (draw again). Cheap when nothing was prepared: polled every frame.
	bool refreshColors();
	// Materials of the items still waiting for their preparation.
	int getNumUnprepared() const;
	void clear();

	const Vector<RenderItem> &getItems() const { return items_; }
	// Marks the items of these node ids; every other item loses its mark.
	void setHighlighted(const Vector<int> &ids);

	// The picture of a ".texture" runtime (Image::load, which reads image files as well); false, with
	// the reason, when the file cannot be read, is too large or is damaged.
	static bool decodeTexture(const String &path, Image &image, String *error = nullptr);
	// The average colour of a ".texture" runtime; false when the file cannot be read or is damaged.
	static bool averageTextureColor(const String &path, uint32_t &rgba, String *error = nullptr);

	static constexpr uint32_t DEFAULT_COLOR = Material::DEFAULT_COLOR;

private:
	Ptr<Material> getMaterial(const String &path);
	// None until the material is prepared.
	static double texelScaleOf(const Ptr<Material> &material);

	Vector<RenderItem> items_;
	// The materials of each item, surface by surface, beside items_.
	std::vector<std::vector<Ptr<Material>>> item_materials_;
	Vector<int> highlighted_;
	std::unordered_map<String, Ptr<const Mesh>> meshes_;
	std::unordered_map<String, Ptr<Material>> materials_;
	uint64_t seen_generation_ = 0;
	bool reload_materials_ = false;
};

} // namespace Orvanta
