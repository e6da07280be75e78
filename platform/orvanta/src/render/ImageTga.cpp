#include "ImageTga.h"

#include "ImageCoding.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Orvanta
{

namespace ImageTga
{

namespace
{

using ImageFiles::le16;

const size_t HEADER = 18;
const char FOOTER_SIGNATURE[] = "TRUEVISION-XFILE.";

enum Type
{
	TYPE_COLOUR_MAPPED = 1,
	TYPE_TRUE_COLOUR = 2,
	TYPE_GREY = 3,
	TYPE_RLE_COLOUR_MAPPED = 9,
	TYPE_RLE_TRUE_COLOUR = 10,
	TYPE_RLE_GREY = 11,
};

const uint8_t DESCRIPTOR_RIGHT_TO_LEFT = 0x10;
const uint8_t DESCRIPTOR_TOP_TO_BOTTOM = 0x20;

struct Layout
{
	ImageFiles::Info info;
	bool rle = false;
	bool grey = false;
	int depth = 0;     // bits per pixel in the file
	size_t bytes = 0;  // bytes per pixel in the file
	size_t offset = 0; // of the first pixel byte
	uint8_t descriptor = 0;
};

bool readLayout(const uint8_t *data, size_t size, Layout &layout, String &reason)
{
	if (size < HEADER)
	{
		reason = "the TGA header is cut short";
		return false;
	}
	const uint8_t id_length = data[0];
	const uint8_t map_type = data[1];
	const uint8_t type = data[2];
	const uint32_t map_length = le16(data + 5);
	const uint8_t map_entry_bits = data[7];
	layout.info.width = le16(data + 12);
	layout.info.height = le16(data + 14);
	layout.depth = data[16];
	layout.descriptor = data[17];
	if (type == TYPE_COLOUR_MAPPED || type == TYPE_RLE_COLOUR_MAPPED)
	{
		reason = "colour-mapped TGA files are not read";
		return false;
	}
	if (type != TYPE_TRUE_COLOUR && type != TYPE_GREY && type != TYPE_RLE_TRUE_COLOUR && type != TYPE_RLE_GREY)
	{
		reason = String::format("TGA image type %u is not read (types 2, 3, 10 and 11 are)", type);
		return false;
	}
	if (map_type > 1)
	{
		reason = String::format("unknown TGA colour map type %u", map_type);
		return false;
	}
	if (layout.info.width == 0 || layout.info.height == 0)
	{
		reason = "the TGA picture has no pixels";
		return false;
	}
	layout.rle = type == TYPE_RLE_TRUE_COLOUR || type == TYPE_RLE_GREY;
	layout.grey = type == TYPE_GREY || type == TYPE_RLE_GREY;
	const int alpha_bits = layout.descriptor & 0x0f;
	if (layout.grey)
	{
		if (layout.depth != 8 && layout.depth != 16)
		{
			reason = String::format("a greyscale TGA file of %d bits a pixel is not read", layout.depth);
			return false;
		}
		layout.info.format = layout.depth == 8 ? Image::FORMAT_R8 : Image::FORMAT_RG8;
	}
	else
	{
		switch (layout.depth)
		{
		case 15:
		case 16:
			layout.info.format = layout.depth == 16 && alpha_bits > 0 ? Image::FORMAT_RGBA8 : Image::FORMAT_RGB8;
			break;
		case 24: layout.info.format = Image::FORMAT_RGB8; break;
		case 32: layout.info.format = Image::FORMAT_RGBA8; break;
		default:
			reason = String::format("a true-colour TGA file of %d bits a pixel is not read", layout.depth);
			return false;
		}
	}
	layout.bytes = static_cast<size_t>((layout.depth + 7) / 8);
	// A colour map before true-colour pixels is skipped.
	const size_t map_bytes = map_type == 1 ? size_t(map_length) * size_t((map_entry_bits + 7) / 8) : 0;
	layout.offset = HEADER + id_length + map_bytes;
	if (layout.offset > size)
	{
		reason = "the TGA file ends before its pixels start";
		return false;
	}
	// Refused before anything is allocated: the data cannot give that many pixels. A run packet of
	// 1 + bytes gives at most 128 pixels.
	const uint64_t pixels = uint64_t(layout.info.width) * layout.info.height;
	const uint64_t available = size - layout.offset;
	if (layout.rle ? pixels > (available / (1 + layout.bytes) + 1) * 128 : pixels * layout.bytes > available)
	{
		reason = "the TGA file ends before its pixels do";
		return false;
	}
	return true;
}

// One pixel of the file (blue, green, red, alpha order; grey first) to the picture's format.
inline void convertPixel(const Layout &layout, const uint8_t *in, uint8_t *out)
{
	switch (layout.depth)
	{
	case 8: out[0] = in[0]; break;
	case 15:
	case 16:
		if (layout.grey)
		{
			out[0] = in[0];
			out[1] = in[1];
		}
		else
		{
			const uint32_t word = le16(in);
			const auto expand = [](uint32_t v) { return static_cast<uint8_t>((v << 3) | (v >> 2)); };
			out[0] = expand((word >> 10) & 31);
			out[1] = expand((word >> 5) & 31);
			out[2] = expand(word & 31);
			if (layout.info.format == Image::FORMAT_RGBA8)
				out[3] = (word & 0x8000) ? 255 : 0;
		}
		break;
	default: ImageCoding::swapRedBlue(in, 0, out, 0, 1, layout.depth == 32); break;
	}
}

} // namespace

bool readInfo(const uint8_t *data, size_t size, ImageFiles::Info &info, String &reason)
{
	return ImageCoding::readInfo(readLayout, data, size, info, reason);
}

bool decode(const uint8_t *data, size_t size, Image &image, bool &grey, String &reason)
{
	Layout layout;
	if (!readLayout(data, size, layout, reason))
		return false;
	const int width = static_cast<int>(layout.info.width);
	const int height = static_cast<int>(layout.info.height);
	Image result;
	if (!ImageCoding::create2D(result, layout.info.width, layout.info.height, layout.info.format, reason))
		return false;
	const size_t out_size = static_cast<size_t>(Image::getPixelSize(layout.info.format));
	const size_t count = size_t(width) * size_t(height);
	const bool top_down = (layout.descriptor & DESCRIPTOR_TOP_TO_BOTTOM) != 0;
	const bool right_to_left = (layout.descriptor & DESCRIPTOR_RIGHT_TO_LEFT) != 0;
	// Where the n-th pixel of the file lands.
	const auto target = [&](size_t n) {
		const size_t file_row = n / size_t(width);
		const size_t file_column = n % size_t(width);
		const size_t y = top_down ? file_row : size_t(height) - 1 - file_row;
		const size_t x = right_to_left ? size_t(width) - 1 - file_column : file_column;
		return result.getPixels() + (y * size_t(width) + x) * out_size;
	};
	const uint8_t *in = data + layout.offset;
	const uint8_t *end = data + size;
	if (!layout.rle)
	{
		for (size_t n = 0; n < count; ++n, in += layout.bytes)
			convertPixel(layout, in, target(n));
	}
	else
	{
		size_t n = 0;
		while (n < count)
		{
			if (in >= end)
			{
				reason = "the TGA file ends before its pixels do";
				return false;
			}
			const uint8_t packet = *in++;
			const size_t run = (packet & 0x7f) + 1u;
			if (run > count - n)
			{
				reason = String::format("a run-length packet runs past the picture's end (pixel %zu)", n);
				return false;
			}
			const size_t needed = (packet & 0x80) ? layout.bytes : run * layout.bytes;
			if (needed > static_cast<size_t>(end - in))
			{
				reason = "the TGA file ends before its pixels do";
				return false;
			}
			for (size_t i = 0; i < run; ++i, ++n)
				convertPixel(layout, (packet & 0x80) ? in : in + i * layout.bytes, target(n));
			in += needed;
		}
	}
	grey = layout.grey;
	image = std::move(result);
	return true;
}

int storedFormat(int format)
{
	return ImageCoding::stored8Bit(format, false);
}

bool encode(const Image &image, std::string &bytes, String &reason)
{
	if (!ImageCoding::writable(image, "TGA", 65535, reason))
		return false;
	const int format = storedFormat(image.getFormat());
	Image scratch;
	const Image *source = ImageCoding::converted(image, format, false, scratch, reason);
	if (!source)
		return false;
	const size_t channels = static_cast<size_t>(Image::getNumChannels(format));
	const size_t count = size_t(image.getWidth()) * size_t(image.getHeight());
	const char footer_zeros[8] = {};
	bytes.clear();
	bytes.reserve(HEADER + count * channels + sizeof(footer_zeros) + sizeof(FOOTER_SIGNATURE));
	uint8_t header[HEADER] = {};
	header[2] = format == Image::FORMAT_R8 ? TYPE_GREY : TYPE_TRUE_COLOUR;
	header[12] = static_cast<uint8_t>(image.getWidth() & 0xff);
	header[13] = static_cast<uint8_t>(image.getWidth() >> 8);
	header[14] = static_cast<uint8_t>(image.getHeight() & 0xff);
	header[15] = static_cast<uint8_t>(image.getHeight() >> 8);
	header[16] = static_cast<uint8_t>(channels * 8);
	header[17] = static_cast<uint8_t>((channels == 4 ? 8 : 0) | DESCRIPTOR_TOP_TO_BOTTOM);
	bytes.append(reinterpret_cast<const char *>(header), HEADER);
	const size_t start = bytes.size();
	bytes.resize(start + count * channels);
	const uint8_t *in = source->getPixels();
	uint8_t *out = reinterpret_cast<uint8_t *>(&bytes[start]);
	if (channels == 1)
		std::memcpy(out, in, count);
	else
		ImageCoding::swapRedBlue(in, channels, out, channels, count, channels == 4);
	// TGA 2.0: no extension area, no developer directory, then the signature with its zero byte.
	bytes.append(footer_zeros, sizeof(footer_zeros));
	bytes.append(FOOTER_SIGNATURE, sizeof(FOOTER_SIGNATURE));
	return true;
}

} // namespace ImageTga

} // namespace Orvanta
