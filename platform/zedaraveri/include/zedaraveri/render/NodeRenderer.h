#pragma once

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Texture.h>
#include <Orvanta/Vector.h>

#include <memory>

// Renders a few nodes, alone, into a texture: the previews of materials and meshes. The camera looks
// at the nodes' bounding sphere from a fixed direction, lit by one fixed light. Mesh objects draw
// with their materials' base colour and albedo texture (a surface's custom texture where the
// material has none). GUI thread; renderTexture only records what to draw, the rasterising happens
// when the texture is read back (TextureTransfer), on that worker thread.
class NodeRenderer
{
public:
	NodeRenderer();

	// The camera's distance from the centre of the nodes' bounding sphere, in radii of the sphere;
	// the field of view just takes the sphere in. 1 or less (inside the sphere) counts as just outside.
	double distance = 1.4;

	// A square target of that side (at least 1); mipmaps is the number of levels, 1 for the picture alone.
	static Orvanta::Ptr<Orvanta::Texture> createTexture2D(int resolution, int mipmaps);

	// saveNodes puts the current list of nodes aside and starts an empty one; restoreNodes brings the
	// saved list back. They nest.
	void saveNodes();
	void addNode(const Orvanta::Ptr<Orvanta::Node> &node);
	void restoreNodes();
	const Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> &getNodes() const { return nodes_; }

	// Records a drawing of the current nodes into the target: a snapshot of their meshes, materials,
	// transforms and the camera, so later changes to the nodes do not reach it. Disabled objects draw
	// too (a preview object is kept disabled so the world never shows it). False without a target or
	// without anything to draw.
	bool renderTexture(const Orvanta::Ptr<Orvanta::Texture> &target);

private:
	struct CustomTextures;

	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes_;
	Orvanta::Vector<Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>>> saved_;
	// Shared with the drawings still to be carried out, which read each picture once.
	std::shared_ptr<CustomTextures> custom_textures_;
};
