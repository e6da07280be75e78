#pragma once

#include "ImageFiles.h"

namespace Orvanta
{

// Truevision TGA files: uncompressed (image types 2 and 3) and run-length coded (10 and 11)
// true-colour and greyscale pictures. Colour-mapped files are refused.
namespace ImageTga
{

bool readInfo(const uint8_t *data, size_t size, ImageFiles::Info &info, String &reason);
// 8-bit grey gives R8, grey and alpha RG8, 24-bit RGB8, 32-bit RGBA8, 15- and 16-bit RGB8 (RGBA8
// when the header gives the top bit as alpha); rows top to bottom whatever the file's origin.
bool decode(const uint8_t *data, size_t size, Image &image, bool &grey, String &reason);

// The format a TGA file holds a picture of `format` in: R8 (and R32F) as 8-bit greyscale, RGB8 (and
// RG8, RGB16F) as 24-bit, the rest as 32-bit RGBA; floats clamped to 0..1.
int storedFormat(int format);
// An uncompressed file of the picture's first layer, top-left origin, with the TGA 2.0 footer.
// False, with the reason, for an empty picture or a side above 65535.
bool encode(const Image &image, std::string &bytes, String &reason);

} // namespace ImageTga

} // namespace Orvanta
