#pragma once

#include <Orvanta/Image.h>

#include <cstddef>
#include <cstdint>

namespace Orvanta
{

// Rows of packed pixels of any known format to floats and back, for the Image's own loops over
// whole pictures (conversion, scaling). Pure functions: safe on any thread.
namespace ImageRows
{

// `count` pixels of a format as floats (Image::PixelF's rule).
void decodeRow(int format, const uint8_t *src, size_t count, Image::PixelF *out);
// The inverse: the format's channels of each pixel, clamped to what the format holds (8-bit and
// RGB10A2 channels rounded from 0..1).
void encodeRow(int format, const Image::PixelF *in, size_t count, uint8_t *dst);

} // namespace ImageRows

} // namespace Orvanta
