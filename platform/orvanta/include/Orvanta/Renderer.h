#pragma once

#include <Orvanta/Camera.h>
#include <Orvanta/Image.h>
#include <Orvanta/Math.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

#include <cstdint>

namespace Orvanta
{

// One mesh to draw: its world transform, a base colour per surface (0xRRGGBBAA; surfaces past the
// list use the last colour, or grey when the list is empty) and the node it stands for.
struct RenderItem
{
	Ptr<const Mesh> mesh;
	Math::dmat4 transform;
	Vector<uint32_t> colors;
	int id = -1;
	bool highlighted = false;
};

struct RenderSettings
{
	uint32_t background = 0x30343aff;
	// The direction the light travels, in world space (need not be unit length).
	Math::dvec3 light_direction = Math::dvec3(-0.4, -0.3, -1.0);
	// Share of the base colour that faces turned away from the light keep.
	double ambient = 0.25;
	// Highlighted items are blended half way to this colour.
	uint32_t highlight = 0xffa028ff;
	// Rows are split over this many threads; 0 picks one per hardware thread.
	int threads = 0;
};

// The engine's CPU renderer: triangles with a depth buffer and Lambert shading from one directional
// light, flat per triangle. Needs no GPU; each call is independent, so several may run at once.
class Renderer
{
public:
	// Draws the items into the image at its current size (nothing when it is empty).
	static void render(const Camera &camera, const Vector<RenderItem> &items, Image &image,
		const RenderSettings &settings = RenderSettings());

	// The id of the nearest item whose world bounds the ray through pixel (x, y) of a width x height
	// picture hits; -1 when none. distance gets the hit distance along the ray.
	static int pick(const Camera &camera, const Vector<RenderItem> &items, double x, double y, int width,
		int height, double *distance = nullptr);

	// The item's mesh bounds taken to world space (the box around the eight moved corners).
	static bool getWorldBounds(const RenderItem &item, Math::dvec3 &min, Math::dvec3 &max);
	// The distance along a ray to an axis-aligned box; false when it misses or lies behind.
	static bool intersectBox(const Math::dvec3 &origin, const Math::dvec3 &direction, const Math::dvec3 &min,
		const Math::dvec3 &max, double &distance);
};

} // namespace Orvanta
