#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/String.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvanta
{

// PNG files read into pictures, and written from them.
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
// As decode, keeping the file's channels: grey gives R8, grey and alpha RG8, RGB (and a palette
// without transparency) RGB8, the rest RGBA8. grey tells whether the file was greyscale.
bool decodeAsStored(const uint8_t *data, size_t size, Image &image, bool &grey, String &reason);

// The format a PNG file holds a picture of `format` in: 8 bits a channel, the channels kept (R32F as
// R8, RGB16F as RGB8, RGBA16F and RGB10A2 as RGBA8; floats clamped to 0..1).
int storedFormat(int format);
// A PNG file of the picture's first layer in storedFormat (grey, grey and alpha, RGB or RGBA), zlib's
// default level, libpng's adaptive row filters. False, with the reason, for an empty picture.
bool encode(const Image &image, std::string &bytes, String &reason);

} // namespace ImagePng

} // namespace Orvanta
