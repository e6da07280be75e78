#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>

namespace Orvanta
{

// Where a mesh clutter or grass scatters over a rectangle of its node's XY plane, centred on the
// node, and the mask that would thin it out. The rectangle, density and seed place the copies; the
// rest is kept and saved with the world but not applied. Flags are 0 or 1.
struct ScatterSettings
{
	int seed = 0;
	// Copies per square unit.
	float density = 1.0f;
	float size_x = 10.0f;
	float size_y = 10.0f;
	float threshold = 0.0f;
	float angle = 0.0f;
	float step = 1.0f;
	int orientation = 0;
	int intersection = 0;

	// The mask is a texture named by path or a picture held in memory (never both: setting one drops
	// the other), and likewise a mesh.
	String mask_image_name;
	Ptr<const Image> mask_image;
	String mask_mesh_name;
	Ptr<const Mesh> mask_mesh;
	int mask_min_value = 0;
	int mask_max_value = 255;
	int mask_flip_x = 0;
	int mask_flip_y = 0;
	int mask_inverse = 0;
	int cutout_inverse = 0;
	int cutout_intersection_mask = 0;

	// How many copies the rectangle and density ask for, at most max; none for a zero, negative or
	// non-finite size or density.
	int getCount(int max) const;

	void setMaskImageName(const char *name);
	// A copy of the picture (null: no picture).
	void setMaskImage(const Ptr<Image> &image);
	void setMaskMeshName(const char *name);
	void setMaskMesh(const Ptr<Mesh> &mesh);
	// The mask into the caller's picture or mesh: the one held in memory, else the file of its name
	// read now. False, leaving it as it was, when there is none or the file cannot be read.
	bool getMaskImage(const Ptr<Image> &image) const;
	bool getMaskMesh(const Ptr<Mesh> &mesh) const;
};

} // namespace Orvanta
