#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/ObjectScatter.h>

namespace Orvanta
{

// Grass: camera-facing quads scattered over a rectangle of the node's XY plane, centred on the node
// ("grass" in world files). The seed, density and size place the quads as a mesh clutter places its
// copies (at most MAX_QUADS); each stands on the plane, as tall as a value between the min and max
// height means and as wide as its height times the aspect mean (the first of the four values each).
// It has one surface, whose material's albedo is an atlas of views (see the renderer). The mask,
// bends, offsets, rotations and the other settings are kept and saved but not applied; a mask
// picture or mesh held in memory has no name to save and is left out of the file.
class ObjectGrass : public ObjectScatter
{
public:
	// A mean and its spread, per texture (up to four).
	struct Range
	{
		Math::vec4 mean;
		Math::vec4 spread;
	};

	ObjectGrass();
	// A grass node outside every world; World::addNode puts it in.
	static Ptr<ObjectGrass> create();
	Ptr<Node> clone() const override;

	int getNumSurfaces() const override { return 1; }

	int getThinning() const { return thinning_; }
	void setThinning(int thinning) { thinning_ = thinning; }
	int getVariation() const { return variation_; }
	void setVariation(int variation) { variation_ = variation; }
	int getNumTextures() const { return num_textures_; }
	void setNumTextures(int num) { num_textures_ = num; }
	int getSubdivision() const { return subdivision_; }
	void setSubdivision(int subdivision) { subdivision_ = subdivision; }

	// force asks for the grass to be built again at once; nothing is built from the mask, so there is
	// nothing to redo.
	void setMaskImageName(const char *name, int force);
	void setMaskImage(const Ptr<Image> &image, int force);
	void setMaskMeshName(const char *name, int force);
	void setMaskMesh(const Ptr<Mesh> &mesh, int force);

	void setSizeX(float size) { scatter_.size_x = size; }
	void setSizeY(float size) { scatter_.size_y = size; }

	const Range &getMinBend() const { return min_bend_; }
	void setMinBend(const Math::vec4 &mean, const Math::vec4 &spread) { min_bend_ = {mean, spread}; }
	const Range &getMaxBend() const { return max_bend_; }
	void setMaxBend(const Math::vec4 &mean, const Math::vec4 &spread) { max_bend_ = {mean, spread}; }
	const Range &getMinHeight() const { return min_height_; }
	void setMinHeight(const Math::vec4 &mean, const Math::vec4 &spread) { min_height_ = {mean, spread}; }
	const Range &getMaxHeight() const { return max_height_; }
	void setMaxHeight(const Math::vec4 &mean, const Math::vec4 &spread) { max_height_ = {mean, spread}; }
	const Range &getAspect() const { return aspect_; }
	void setAspect(const Math::vec4 &mean, const Math::vec4 &spread) { aspect_ = {mean, spread}; }
	const Range &getOffset() const { return offset_; }
	void setOffset(const Math::vec4 &mean, const Math::vec4 &spread) { offset_ = {mean, spread}; }
	const Range &getRotation() const { return rotation_; }
	void setRotation(const Math::vec4 &mean, const Math::vec4 &spread) { rotation_ = {mean, spread}; }

	// The quads' feet relative to the node (z 0) with their heights and widths, as drawn; none for a
	// zero, negative or non-finite size or density, and none of no height or width.
	struct Blade
	{
		Math::dvec3 position;
		double width = 0.0;
		double height = 0.0;
	};
	Vector<Blade> getBlades() const;
	// Drawing a few thousand quads stays quick on the CPU renderer.
	static constexpr int MAX_QUADS = 10000;

private:
	int thinning_ = 1;
	int variation_ = 0;
	int num_textures_ = 1;
	int subdivision_ = 1;
	Range min_bend_;
	Range max_bend_;
	Range min_height_{Math::vec4(1.0f, 1.0f, 1.0f, 1.0f), Math::vec4()};
	Range max_height_{Math::vec4(1.0f, 1.0f, 1.0f, 1.0f), Math::vec4()};
	Range aspect_{Math::vec4(1.0f, 1.0f, 1.0f, 1.0f), Math::vec4()};
	Range offset_;
	Range rotation_;
};

} // namespace Orvanta
