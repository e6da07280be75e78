#pragma once

#include "render/ImageFiles.h"

namespace Orvanta
{

// OpenEXR files through the OpenEXR library, read and written in memory: half-float RGBA scan lines.
namespace ImageExr
{

bool readInfo(const uint8_t *data, size_t size, ImageFiles::Info &info, String &reason);
// Any picture the library reads as RGBA (missing channels as it fills them: alpha 1), as RGBA16F of
// its data window.
bool decode(const uint8_t *data, size_t size, Image &image, bool &grey, String &reason);

// Every format is held as RGBA16F (8-bit channels divided by 255, R32F clamped to a half's range).
int storedFormat(int format);
// A scan-line file of the picture's first layer, half-float R, G, B and A, ZIP compression.
bool encode(const Image &image, std::string &bytes, String &reason);

} // namespace ImageExr

} // namespace Orvanta
