#pragma once

#include <Orvanta/Material.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/MeshRender.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/RenderStats.h>
#include <Orvanta/Renderer.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Orvanta
{

class DecalMesh;
class FacingQuads;
class Node;
class Object;

// What the renderer draws of the loaded world: the enabled mesh objects of every class, grass,
// billboards and the mesh decals, with the content of node references under the reference's
// transform; disabled surfaces are left out. A node drawn once (static, skinned, dynamic mesh, decal,
// grass, billboards) gives one item, an instanced one (cluster, clutter, spline cluster) one item per
// instance; each item carries its world transform, the base colours and texel scales of its
// materials, its baked sky light and where its surfaces are visible. A decal draws its mesh's first
// surface with its own material. Grass and billboards give their quads (RenderItem::facing) with
// their material's atlas grid and albedo texture, around a mesh of their bounds.
//
// An object draws its own mesh; one without (made before its mesh was read) gets the mesh of its
// path. Meshes are read once per path and kept until clearCache(); each mesh gets one renderer's copy
// (MeshRender), handed to the nodes that draw it. Materials are loaded through Materials, which
// prepares them on its worker: an item draws the default grey (and no texel scale) for a material
// until it is prepared, and refreshColors() then gives it its colour and texel scale. GUI thread (it
// reads the World); the items it hands out may be drawn from any thread.
class RenderScene
{
public:
	// Reads the loaded world's nodes again (none without a world). A mesh that cannot be read leaves
	// its node out and logs one warning per path.
	void update();
	// Reads chosen node hierarchies instead of the loaded world (what a Viewport renders): each root
	// with its children and the content of node references, each node once, enabled or not. A
	// surface takes the object's own material (Object::setMaterial) before its path's, and a prepared
	// material with an albedo texture gives the item that texture, its albedo tint as the colour.
	// visit, when given, sees every node read, lights included.
	void updateNodes(const Vector<Ptr<Node>> &roots, const std::function<void(const Ptr<Node> &)> &visit = nullptr);
	// Forgets the cached meshes and their renderer's copies; the materials of the next update() are
	// prepared again (their files may have changed).
	void clearCache();
	// Takes the colours and texel scales of materials prepared since the last look; true when an
	// item's changed (draw again). Cheap when nothing was prepared: polled every frame.
	bool refreshColors();
	// Materials of the drawn nodes still waiting for their preparation.
	int getNumUnprepared() const;
	void clear();

	const Vector<RenderItem> &getItems() const { return items_; }
	// Marks the items of these node ids; every other item loses its mark.
	void setHighlighted(const Vector<int> &ids);

	// Writes what a render of getItems() drew into the drawn nodes' statistics (Object's surface
	// stats, DecalMesh's stats): a surface that reached the picture in at least one of its node's
	// items gets the frame, one draw call (a node's instances share one) and, as its viewport draw
	// count, how many of the node's items drew it. Other surfaces keep their last statistics.
	// Statistics of a render of another item list (a different count) change nothing. The textures
	// of the materials of those surfaces are in video memory from then on (TextureRegistry::setDrawn).
	void recordStats(const RenderStats &stats, long long frame);

	// The picture of a ".texture" runtime (Image::load, which reads image files as well); false, with
	// the reason, when the file cannot be read, is too large or is damaged. A direct load: the
	// texture is known to TextureRegistry, with its system memory once decoded.
	static bool decodeTexture(const String &path, Image &image, String *error = nullptr);
	// The average colour of a ".texture" runtime; false when the file cannot be read or is damaged.
	static bool averageTextureColor(const String &path, uint32_t &rgba, String *error = nullptr);

	static constexpr uint32_t DEFAULT_COLOR = Material::DEFAULT_COLOR;

private:
	// A node that gave items: items_[first_item, first_item + num_items), contiguous.
	struct Drawn
	{
		enum Kind
		{
			// Drawn without statistics of its own (a mesh node that is not an Object).
			PLAIN,
			OBJECT,
			DECAL,
		};
		std::weak_ptr<Node> node;
		Kind kind = PLAIN;
		// Surfaces whose statistics count (the mesh's; a decal's first only).
		int num_surfaces = 0;
		int first_item = 0;
		int num_items = 0;
		// The item's materials, surface by surface.
		std::vector<Ptr<Material>> materials;
		// The items carry their materials' albedo textures.
		bool textured = false;
		// Grass and billboards: the quads the items share, whose atlas grid follows the material.
		Ptr<const FacingQuads> facing;
	};
	// What addItems draws of a node.
	struct Source;

	void markTexturesDrawn(const Drawn &drawn, const std::vector<int> &counts, std::unordered_set<std::string> &seen,
		std::vector<String> &textures);
	// include_disabled: a disabled object is read too (updateNodes).
	void addNode(const Ptr<Node> &node, bool include_disabled);
	void addReferenceContents(const Ptr<Node> &reference, bool include_disabled,
		const std::function<void(const Ptr<Node> &)> &visit);
	void addItems(const Ptr<Node> &node, const Source &source);
	// The surface's colour, texel scale and (when textured) albedo texture from its material.
	static void lookOf(const Ptr<Material> &material, bool textured, uint32_t &color, double &texel_scale,
		Ptr<const RenderItem::Mips> &texture);
	// Follows a change of the atlas grid of a grass or billboards node's material; true when it changed.
	bool refreshAtlas(Drawn &drawn);
	Ptr<const Mesh> meshOf(const Node &node, const Ptr<const Mesh> &own, const String &error);
	Ptr<const MeshRender> meshRenderOf(const Ptr<const Mesh> &mesh);
	Ptr<Material> getMaterial(const String &path);
	// None until the material is prepared.
	static double texelScaleOf(const Ptr<Material> &material);

	Vector<RenderItem> items_;
	// Beside items_: which entry of drawn_ each item belongs to.
	std::vector<int> item_drawn_;
	std::vector<Drawn> drawn_;
	std::unordered_set<int> highlighted_;
	std::unordered_map<String, Ptr<const Mesh>> meshes_;
	std::unordered_map<Ptr<const Mesh>, Ptr<const MeshRender>> mesh_renders_;
	std::unordered_map<String, Ptr<Material>> materials_;
	uint64_t seen_generation_ = 0;
	bool reload_materials_ = false;
	// Items carry their albedo textures (updateNodes); the world's items keep their flat colours, but
	// for grass and billboards, whose quads show a cell of their atlas.
	bool textured_ = false;
};

} // namespace Orvanta
