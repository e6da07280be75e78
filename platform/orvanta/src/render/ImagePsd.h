#pragma once

#include "ImageFiles.h"

namespace Orvanta
{

// Photoshop documents (PSD), flat: only the composite picture that follows the layers is read or
// written, 8 bits a channel, greyscale or RGB, raw or PackBits (RLE) compressed.
namespace ImagePsd
{

bool readInfo(const uint8_t *data, size_t size, ImageFiles::Info &info, String &reason);
// Greyscale gives R8 (grey and a second channel RG8, the second channel as alpha), RGB gives RGB8
// (RGBA8 with a fourth channel, taken as alpha); further channels are ignored.
bool decode(const uint8_t *data, size_t size, Image &image, bool &grey, String &reason);

// The format a PSD file holds a picture of `format` in: R8 (and R32F) as greyscale, RGB8 (and RG8,
// RGB16F) as three RGB channels, the rest as four; floats clamped to 0..1.
int storedFormat(int format);
// A flat file of the picture's first layer: no colour-mode data or resources, one layer holding the
// picture (its transparency as the layer's alpha channel, so that readers show it), raw data, and
// the same pixels as the raw composite picture. False, with the reason, for an empty picture or a
// side above 30000.
bool encode(const Image &image, std::string &bytes, String &reason);

} // namespace ImagePsd

} // namespace Orvanta
