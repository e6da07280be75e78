#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/String.h>

#include <cstddef>
#include <cstdint>

namespace Orvanta
{

// PNG files read into RGBA8 pictures.
namespace ImagePng
{

// True when the bytes start with the PNG signature.
bool isPng(const uint8_t *data, size_t size);
// The picture size of the leading IHDR chunk, read without libpng, so that a reader can refuse a
// picture too large before anything is allocated for it. False, with the reason, when there is none.
bool readSize(const uint8_t *data, size_t size, uint32_t &width, uint32_t &height, String &reason);
// Any colour type and bit depth (palette, grey, grey and alpha, RGB, RGBA; 1 to 16 bits, interlaced
// or not) as RGBA8 pixels, rows top to bottom, alpha 255 where the file has none. 16-bit channels are
// scaled to 8 bits. False, with the reason, for a damaged or truncated file; the image is then empty.
bool decode(const uint8_t *data, size_t size, Image &image, String &reason);

} // namespace ImagePng

} // namespace Orvanta
