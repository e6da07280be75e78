#pragma once

#include "render/ImageFiles.h"

namespace Orvanta
{

// TIFF files through libtiff, read and written in memory (the first picture of a file only).
namespace ImageTiff
{

bool readInfo(const uint8_t *data, size_t size, ImageFiles::Info &info, String &reason);
// 8-bit greyscale gives R8 (with an extra sample RG8, both grey), 8-bit RGB RGB8 (with an extra
// sample RGBA8), 32-bit float greyscale R32F, all in strips of contiguous samples; any other picture
// libtiff can turn into RGBA (palette, 16 bits, YCbCr, CMYK, tiles, separate planes) gives RGBA8.
bool decode(const uint8_t *data, size_t size, Image &image, bool &grey, String &reason);

// The format a TIFF file holds a picture of `format` in: R8, RG8 (as grey and alpha), RGB8 and RGBA8
// as they are, R32F as 32-bit IEEE floats, RGB16F as RGB8, RGBA16F and RGB10A2 as RGBA8 (clamped).
int storedFormat(int format);
// An uncompressed, top-left, contiguous file of the picture's first layer.
bool encode(const Image &image, std::string &bytes, String &reason);
// The same into an open file from its start, each strip written as it is made: no copy of the whole
// file in memory.
bool encodeToFile(const Image &image, int fd, String &reason);

} // namespace ImageTiff

} // namespace Orvanta
