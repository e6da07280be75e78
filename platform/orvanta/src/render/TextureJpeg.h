#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/String.h>

#include <cstddef>
#include <cstdint>

namespace Orvanta
{

// A texture's pixels kept as the JPEG stream they were imported from.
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

} // namespace TextureJpeg

} // namespace Orvanta
