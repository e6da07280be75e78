#include "ImagePsd.h"

#include "ImageCoding.h"

#include <cstring>
#include <vector>

namespace Orvanta
{

namespace ImagePsd
{

namespace
{

using ImageFiles::be16;
using ImageFiles::be32;

const size_t HEADER = 26;
const uint32_t MAX_SIDE = 30000;
const uint32_t MODE_GREY = 1;
const uint32_t MODE_RGB = 3;
const uint32_t COMPRESSION_RAW = 0;
const uint32_t COMPRESSION_RLE = 1;

struct Layout
{
	ImageFiles::Info info;
	uint32_t channels = 0; // in the file
	uint32_t used = 0;     // of them, read
	uint32_t compression = 0;
	size_t offset = 0; // of the compression field's end
};

bool readLayout(const uint8_t *data, size_t size, Layout &layout, String &reason)
{
	if (size < HEADER || std::memcmp(data, "8BPS", 4) != 0)
	{
		reason = size < HEADER ? "the PSD header is cut short" : "not a PSD file";
		return false;
	}
	const uint32_t version = be16(data + 4);
	layout.channels = be16(data + 12);
	layout.info.height = be32(data + 14);
	layout.info.width = be32(data + 18);
	const uint32_t depth = be16(data + 22);
	const uint32_t mode = be16(data + 24);
	if (version != 1)
	{
		reason = version == 2 ? "large Photoshop documents (PSB) are not read"
							  : String::format("unknown PSD version %u", version);
		return false;
	}
	if (layout.info.width < 1 || layout.info.width > MAX_SIDE || layout.info.height < 1 || layout.info.height > MAX_SIDE)
	{
		reason = String::format("a %ux%u PSD picture is out of range", layout.info.width, layout.info.height);
		return false;
	}
	if (depth != 8)
	{
		reason = String::format("a PSD file of %u bits a channel is not read (8 bits are)", depth);
		return false;
	}
	if (mode == MODE_GREY && layout.channels >= 1)
	{
		layout.used = layout.channels >= 2 ? 2 : 1;
		layout.info.format = layout.used == 1 ? Image::FORMAT_R8 : Image::FORMAT_RG8;
	}
	else if (mode == MODE_RGB && layout.channels >= 3)
	{
		layout.used = layout.channels >= 4 ? 4 : 3;
		layout.info.format = layout.used == 3 ? Image::FORMAT_RGB8 : Image::FORMAT_RGBA8;
	}
	else
	{
		reason = String::format("a PSD file of colour mode %u with %u channels is not read (greyscale and RGB are)",
			mode, layout.channels);
		return false;
	}
	// Colour-mode data, image resources, layers and masks: each a length and its bytes.
	size_t offset = HEADER;
	for (const char *section : {"colour-mode data", "image resources", "layer and mask information"})
	{
		if (size - offset < 4 || be32(data + offset) > size - offset - 4)
		{
			reason = String::format("the PSD file ends inside its %s", section);
			return false;
		}
		offset += 4 + be32(data + offset);
	}
	if (size - offset < 2)
	{
		reason = "the PSD file ends before its picture";
		return false;
	}
	layout.compression = be16(data + offset);
	layout.offset = offset + 2;
	if (layout.compression != COMPRESSION_RAW && layout.compression != COMPRESSION_RLE)
	{
		reason = String::format("PSD compression %u is not read (raw and RLE are)", layout.compression);
		return false;
	}
	const uint64_t plane = uint64_t(layout.info.width) * layout.info.height;
	const uint64_t available = size - layout.offset;
	// Refused before anything is allocated: the data cannot give that many pixels. Two bytes of
	// PackBits give at most 128.
	if (layout.compression == COMPRESSION_RAW ? plane * layout.used > available
											  : plane * layout.used > available * 64 + 128)
	{
		reason = "the PSD file ends before its pixels do";
		return false;
	}
	return true;
}

// One row of PackBits into `out`; false when it does not give exactly `width` bytes.
bool unpackRow(const uint8_t *in, size_t count, uint8_t *out, size_t stride, size_t width)
{
	size_t done = 0;
	size_t i = 0;
	while (i < count)
	{
		const int header = static_cast<int8_t>(in[i++]);
		if (header >= 0)
		{
			const size_t n = size_t(header) + 1;
			if (n > count - i || n > width - done)
				return false;
			for (size_t k = 0; k < n; ++k)
				out[(done + k) * stride] = in[i + k];
			i += n;
			done += n;
		}
		else if (header != -128)
		{
			const size_t n = size_t(1 - header);
			if (i >= count || n > width - done)
				return false;
			for (size_t k = 0; k < n; ++k)
				out[(done + k) * stride] = in[i];
			++i;
			done += n;
		}
	}
	return done == width;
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
	const size_t width = layout.info.width;
	const size_t height = layout.info.height;
	Image result;
	if (!ImageCoding::create2D(result, layout.info.width, layout.info.height, layout.info.format, reason))
		return false;
	const size_t used = layout.used;
	uint8_t *pixels = result.getPixels();
	const uint8_t *in = data + layout.offset;
	if (layout.compression == COMPRESSION_RAW)
	{
		// Planes one after the other.
		for (size_t c = 0; c < used; ++c)
		{
			const uint8_t *plane = in + c * width * height;
			for (size_t i = 0; i < width * height; ++i)
				pixels[i * used + c] = plane[i];
		}
	}
	else
	{
		// The byte counts of every row of every channel, then the rows.
		const size_t available = size - layout.offset;
		const size_t table = size_t(layout.channels) * height * 2;
		if (table > available)
		{
			reason = "the PSD file ends inside its row byte counts";
			return false;
		}
		size_t offset = table;
		for (size_t c = 0; c < used; ++c)
			for (size_t y = 0; y < height; ++y)
			{
				const size_t count = be16(in + (c * height + y) * 2);
				if (count > available - offset)
				{
					reason = "the PSD file ends before its pixels do";
					return false;
				}
				if (!unpackRow(in + offset, count, pixels + y * width * used + c, used, width))
				{
					reason = String::format("row %zu of channel %zu does not unpack to %zu pixels", y, c, width);
					return false;
				}
				offset += count;
			}
	}
	grey = layout.info.format == Image::FORMAT_R8 || layout.info.format == Image::FORMAT_RG8;
	image = std::move(result);
	return true;
}

int storedFormat(int format)
{
	return ImageCoding::stored8Bit(format, false);
}

bool encode(const Image &image, std::string &bytes, String &reason)
{
	if (!ImageCoding::writable(image, "PSD", MAX_SIDE, reason))
		return false;
	const int format = storedFormat(image.getFormat());
	Image scratch;
	const Image *source = ImageCoding::converted(image, format, false, scratch, reason);
	if (!source)
		return false;
	const size_t channels = static_cast<size_t>(Image::getNumChannels(format));
	const size_t count = size_t(image.getWidth()) * size_t(image.getHeight());
	bytes.clear();
	bytes.reserve(HEADER + 128 + 2 * count * channels);
	bytes += "8BPS";
	ImageFiles::putBe16(bytes, 1);
	bytes.append(6, '\0');
	ImageFiles::putBe16(bytes, static_cast<uint32_t>(channels));
	ImageFiles::putBe32(bytes, static_cast<uint32_t>(image.getHeight()));
	ImageFiles::putBe32(bytes, static_cast<uint32_t>(image.getWidth()));
	ImageFiles::putBe16(bytes, 8);
	ImageFiles::putBe16(bytes, format == Image::FORMAT_R8 ? MODE_GREY : MODE_RGB);
	ImageFiles::putBe32(bytes, 0); // colour-mode data
	ImageFiles::putBe32(bytes, 0); // image resources
	// One layer holding the picture, so that readers see its transparency: channel -1 is the
	// layer's alpha, 0, 1 and 2 its colour (0 its grey).
	const size_t colours = format == Image::FORMAT_R8 ? 1 : 3;
	const bool alpha = channels == 4;
	const size_t name_bytes = 4; // an empty Pascal string, padded to four bytes
	const size_t record = 16 + 2 + channels * 6 + 4 + 4 + 4 + 4 + 4 + 4 + name_bytes;
	const size_t layer_info = 2 + record + channels * (2 + count);
	const size_t padded = layer_info + (layer_info & 1);
	ImageFiles::putBe32(bytes, static_cast<uint32_t>(4 + padded + 4));
	ImageFiles::putBe32(bytes, static_cast<uint32_t>(padded));
	// A negative count: the composite's first extra channel is its transparency.
	ImageFiles::putBe16(bytes, alpha ? 0xffff : 1);
	ImageFiles::putBe32(bytes, 0); // top
	ImageFiles::putBe32(bytes, 0); // left
	ImageFiles::putBe32(bytes, static_cast<uint32_t>(image.getHeight()));
	ImageFiles::putBe32(bytes, static_cast<uint32_t>(image.getWidth()));
	ImageFiles::putBe16(bytes, static_cast<uint32_t>(channels));
	// The layer's channels in the order their data follow: alpha first.
	std::vector<size_t> order;
	if (alpha)
		order.push_back(3);
	for (size_t c = 0; c < colours; ++c)
		order.push_back(c);
	for (size_t c : order)
	{
		ImageFiles::putBe16(bytes, c == 3 ? 0xffff : static_cast<uint32_t>(c));
		ImageFiles::putBe32(bytes, static_cast<uint32_t>(2 + count));
	}
	bytes += "8BIMnorm";
	bytes += static_cast<char>(255); // opacity
	bytes += '\0';                   // clipping: base
	bytes += '\0';                   // flags: visible
	bytes += '\0';                   // filler
	ImageFiles::putBe32(bytes, static_cast<uint32_t>(4 + 4 + name_bytes));
	ImageFiles::putBe32(bytes, 0); // no layer mask
	ImageFiles::putBe32(bytes, 0); // no blending ranges
	bytes.append(name_bytes, '\0');
	// The layer's planes, each led by its compression, then the composite's, in one pass over the
	// pixels: plane c of the layer and of the composite start at these offsets.
	size_t layer_plane[4] = {};
	size_t offset = bytes.size();
	for (size_t i = 0; i < order.size(); ++i)
	{
		layer_plane[order[i]] = offset + 2;
		offset += 2 + count;
	}
	const size_t composite = offset + (layer_info & 1) + 4 + 2;
	bytes.resize(composite + channels * count, '\0'); // compressions 0 (raw), padding, no global mask
	uint8_t *out = reinterpret_cast<uint8_t *>(&bytes[0]);
	const uint8_t *in = source->getPixels();
	// One pass over the pixels; each of the planes is written in order.
	uint8_t *layer[4] = {};
	uint8_t *flat[4] = {};
	for (size_t c = 0; c < channels; ++c)
	{
		layer[c] = out + layer_plane[c];
		flat[c] = out + composite + c * count;
	}
	switch (channels)
	{
	case 1:
		std::memcpy(layer[0], in, count);
		std::memcpy(flat[0], in, count);
		break;
	case 3:
		for (size_t i = 0; i < count; ++i, in += 3)
		{
			layer[0][i] = flat[0][i] = in[0];
			layer[1][i] = flat[1][i] = in[1];
			layer[2][i] = flat[2][i] = in[2];
		}
		break;
	default:
		for (size_t i = 0; i < count; ++i, in += 4)
		{
			layer[0][i] = flat[0][i] = in[0];
			layer[1][i] = flat[1][i] = in[1];
			layer[2][i] = flat[2][i] = in[2];
			layer[3][i] = flat[3][i] = in[3];
		}
		break;
	}
	return true;
}

} // namespace ImagePsd

} // namespace Orvanta
