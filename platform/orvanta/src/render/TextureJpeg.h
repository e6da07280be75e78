#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/String.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvanta
{

// A texture's pixels kept as the JPEG stream they were imported from, and the engine's JPEG files.
namespace TextureJpeg
{

// Decodes a baseline or progressive stream of 8-bit YCbCr or greyscale samples into RGBA8 pixels
// (alpha 255), rows bottom to top when `bottom_up`, with libjpeg's defaults (accurate integer
// transform, smooth upsampling). False, with the reason, for a stream that is damaged, of another
// kind or not width x height. The pixels take width x height x 4 bytes, allocated once the stream
// is known to be that size; libjpeg's working memory is capped at twice that and 1 MB.
bool decode(const uint8_t *stream, size_t size, uint32_t width, uint32_t height, bool bottom_up, Image &image,
	String &reason);
// The picture size a stream's header gives, read without decoding any pixels, so a reader can refuse
// a picture too large before paying for it. False, with the reason, when the header is damaged.
bool readSize(const uint8_t *stream, size_t size, uint32_t &width, uint32_t &height, String &reason);
// As decode, rows top to bottom, keeping the stream's channels: R8 for greyscale, RGB8 for colour.
bool decodeAsStored(const uint8_t *stream, size_t size, Image &image, String &reason);

// The quality of the files the engine writes.
const int QUALITY = 95;
// A baseline JPEG file of the picture's first layer: greyscale for one channel (R8, R32F), else RGB
// (alpha dropped; floats clamped to 0..1 and every format turned to 8 bits), colour at full
// resolution (4:4:4), accurate integer transform. False, with the reason, for an empty picture or
// one wider or taller than 65500.
bool encode(const Image &image, std::string &bytes, String &reason);

} // namespace TextureJpeg

} // namespace Orvanta
