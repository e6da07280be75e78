#pragma once

#include <Orvanta/Image.h>

#include <cstdint>

namespace Orvanta
{
namespace render
{

// Drawing over a finished RGBA8 picture (y down), colours 0xRRGGBBAA blended by their alpha. Both
// clip to the picture, so any finite coordinates are safe and cost only the pixels they cover.
// A line two pixels wide from (x0, y0) to (x1, y1).
void drawOverlayLine(Image &image, double x0, double y0, double x1, double y1, uint32_t color);
// A filled square of size pixels a side (at most 64) centred on (x, y), with a one-pixel black outline.
void drawOverlaySquare(Image &image, double x, double y, int size, uint32_t color);

} // namespace render
} // namespace Orvanta
