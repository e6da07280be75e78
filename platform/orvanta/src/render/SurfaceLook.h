#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/Renderer.h>

#include <cstddef>
#include <cstdint>

namespace Orvanta
{

// How a render item's surface is drawn, shared by the viewport's renderer and the G-buffer
// rasteriser so both show the same surfaces in the same colours and texels.
class SurfaceLook
{
public:
	// The surface's base colour (0xRRGGBBAA): its entry, the last one past the list, grey without any.
	static uint32_t color(const RenderItem &item, int surface);
	// The surface's albedo mips; null without UVs (camera-facing quads have theirs) or a non-empty
	// texture.
	static const RenderItem::Mips *texture(const RenderItem &item, int surface);
	// Where a repeating coordinate falls on a side of that many texels.
	static int wrapTexel(float coordinate, int size);
	// The level whose texels are about one pixel of a triangle, from its area in UV units and on the
	// screen (both doubled or not, alike): the sharper one when in between.
	static size_t mipLevel(double uv_area, double screen_area, const RenderItem::Mips &mips);
	// The distance from a point to the centre of the item's world bounds; 0 without bounds.
	static double distance(const Math::dvec3 &eye, const RenderItem &item);
	// Whether the surface is drawn at that distance (its SurfaceVisibility).
	static bool shown(const RenderItem &item, int surface, double distance);
};

} // namespace Orvanta
