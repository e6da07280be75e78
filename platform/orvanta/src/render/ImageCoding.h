#pragma once

#include "ImageFiles.h"

namespace Orvanta
{

// The steps every picture-file reader and writer takes alike, so that each file kind says only what
// is its own and all of them refuse a picture with the same words.
namespace ImageCoding
{

// The header's picture as a kind's readLayout finds it; its Layout keeps it as `info`.
template <class Layout>
bool readInfo(bool (*readLayout)(const uint8_t *, size_t, Layout &, String &), const uint8_t *data, size_t size,
	ImageFiles::Info &info, String &reason)
{
	Layout layout;
	if (!readLayout(data, size, layout, reason))
		return false;
	info = layout.info;
	return true;
}

// The 2D picture a reader decodes into; false, with the reason, when it is too large.
inline bool create2D(Image &result, uint32_t width, uint32_t height, int format, String &reason)
{
	if (result.create2D(static_cast<int>(width), static_cast<int>(height), format))
		return true;
	reason = String::format("a %ux%u picture is too large", width, height);
	return false;
}

// False, with the reason, for an empty picture or one wider or taller than max_side (0: no limit)
// that a file of the kind named cannot hold.
inline bool writable(const Image &image, const char *kind, uint32_t max_side, String &reason)
{
	if (image.isEmpty())
	{
		reason = "the picture is empty";
		return false;
	}
	if (max_side && (uint32_t(image.getWidth()) > max_side || uint32_t(image.getHeight()) > max_side))
	{
		reason = String::format("a %s file holds at most %u pixels a side, not %dx%d", kind, max_side,
			image.getWidth(), image.getHeight());
		return false;
	}
	return true;
}

// The pixels a writer writes, as ImageFiles::converted; null, with the reason, when it fails.
inline const Image *converted(const Image &image, int format, bool all_layers, Image &scratch, String &reason)
{
	const Image *source = ImageFiles::converted(image, format, all_layers, scratch);
	if (!source)
		reason = "no memory for the converted pixels";
	return source;
}

// `count` pixels between blue-green-red(-alpha) and red-green-blue(-alpha) order, either way: pixels
// in_step and out_step bytes apart, alpha copied when `alpha`. TGA and DDS files keep blue first.
inline void swapRedBlue(const uint8_t *in, size_t in_step, uint8_t *out, size_t out_step, size_t count, bool alpha)
{
	for (size_t i = 0; i < count; ++i, in += in_step, out += out_step)
	{
		out[0] = in[2];
		out[1] = in[1];
		out[2] = in[0];
		if (alpha)
			out[3] = in[3];
	}
}

// The 8-bit format a picture of `format` is written in: one channel (R8, R32F) as R8, two as RG8
// when the kind keeps them (else RGB8), RGB8 and RGB16F as RGB8, the rest as RGBA8.
inline int stored8Bit(int format, bool keeps_two_channels)
{
	switch (format)
	{
	case Image::FORMAT_R8:
	case Image::FORMAT_R32F: return Image::FORMAT_R8;
	case Image::FORMAT_RG8: return keeps_two_channels ? Image::FORMAT_RG8 : Image::FORMAT_RGB8;
	case Image::FORMAT_RGB8:
	case Image::FORMAT_RGB16F: return Image::FORMAT_RGB8;
	default: return Image::FORMAT_RGBA8;
	}
}

} // namespace ImageCoding

} // namespace Orvanta
