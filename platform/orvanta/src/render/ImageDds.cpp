#include "ImageDds.h"

#include "ImageCoding.h"

#include <algorithm>
#include <cstring>

namespace Orvanta
{

namespace ImageDds
{

namespace
{

using ImageFiles::le32;

const size_t HEADER = 128; // the magic and the 124-byte header
const size_t DX10_HEADER = 20;

const uint32_t DDSD_CAPS = 0x1;
const uint32_t DDSD_HEIGHT = 0x2;
const uint32_t DDSD_WIDTH = 0x4;
const uint32_t DDSD_PITCH = 0x8;
const uint32_t DDSD_PIXELFORMAT = 0x1000;
const uint32_t DDSD_MIPMAPCOUNT = 0x20000;
const uint32_t DDSD_DEPTH = 0x800000;

const uint32_t DDPF_ALPHAPIXELS = 0x1;
const uint32_t DDPF_FOURCC = 0x4;
const uint32_t DDPF_RGB = 0x40;
const uint32_t DDPF_LUMINANCE = 0x20000;

const uint32_t DDSCAPS_TEXTURE = 0x1000;
const uint32_t DDSCAPS2_CUBEMAP = 0x200;
const uint32_t DDSCAPS2_VOLUME = 0x200000;

const uint32_t DIMENSION_TEXTURE2D = 3;
const uint32_t MISC_TEXTURECUBE = 0x4;

const uint32_t DXGI_B8G8R8A8_UNORM = 87;
const uint32_t DXGI_B8G8R8X8_UNORM = 88;
const uint32_t DXGI_B8G8R8A8_UNORM_SRGB = 91;
const uint32_t DXGI_B8G8R8X8_UNORM_SRGB = 93;
const uint32_t DXGI_R8G8B8A8_UNORM_SRGB = 29;

const uint32_t D3DFMT_A16B16G16R16F = 113;
const uint32_t D3DFMT_R32F = 114;

constexpr uint32_t fourCC(const char (&code)[5])
{
	return uint32_t(uint8_t(code[0])) | (uint32_t(uint8_t(code[1])) << 8) | (uint32_t(uint8_t(code[2])) << 16)
		| (uint32_t(uint8_t(code[3])) << 24);
}

// How the file's pixels become the picture's.
enum class Source
{
	DIRECT,  // the bytes are the picture's format already
	MASKS,   // a legacy pixel of 1 to 4 bytes whose channels the masks give
	BGRA,    // DXGI B8G8R8A8
	BGRX,    // DXGI B8G8R8X8, to RGB8
	BGR,     // 24-bit pixels, red in the high byte
};

struct Layout
{
	ImageFiles::Info info;
	Source source = Source::DIRECT;
	bool grey = false;
	size_t file_pixel = 0; // bytes per pixel in the file
	uint32_t masks[4] = {}; // red, green, blue, alpha; 0 for a channel the file lacks
	int shifts[4] = {};     // each mask's lowest bit and width, found once for every pixel
	int widths[4] = {};
	size_t offset = 0;      // of the first pixel
	uint64_t layer_bytes = 0; // a layer's whole mip chain
};

bool blockCompressedDxgi(uint32_t dxgi)
{
	return (dxgi >= 70 && dxgi <= 84) || (dxgi >= 94 && dxgi <= 99);
}

bool formatOfDxgi(uint32_t dxgi, Layout &layout, String &reason)
{
	switch (dxgi)
	{
	case DXGI_R8_UNORM: layout.info.format = Image::FORMAT_R8; break;
	case DXGI_R8G8_UNORM: layout.info.format = Image::FORMAT_RG8; break;
	case DXGI_R8G8B8A8_UNORM:
	case DXGI_R8G8B8A8_UNORM_SRGB: layout.info.format = Image::FORMAT_RGBA8; break;
	case DXGI_R32_FLOAT: layout.info.format = Image::FORMAT_R32F; break;
	case DXGI_R16G16B16A16_FLOAT: layout.info.format = Image::FORMAT_RGBA16F; break;
	case DXGI_R10G10B10A2_UNORM: layout.info.format = Image::FORMAT_RGB10A2; break;
	case DXGI_B8G8R8A8_UNORM:
	case DXGI_B8G8R8A8_UNORM_SRGB:
		layout.info.format = Image::FORMAT_RGBA8;
		layout.source = Source::BGRA;
		layout.file_pixel = 4;
		return true;
	case DXGI_B8G8R8X8_UNORM:
	case DXGI_B8G8R8X8_UNORM_SRGB:
		layout.info.format = Image::FORMAT_RGB8;
		layout.source = Source::BGRX;
		layout.file_pixel = 4;
		return true;
	default:
		reason = blockCompressedDxgi(dxgi) ? String::format("block-compressed DDS files (DXGI format %u) are not read", dxgi)
										  : String::format("DDS files of DXGI format %u are not read", dxgi);
		return false;
	}
	layout.file_pixel = static_cast<size_t>(Image::getPixelSize(layout.info.format));
	return true;
}

// A mask's lowest bit and width; false for a mask that is not one run of bits.
bool maskShape(uint32_t mask, int &shift, int &bits)
{
	shift = 0;
	bits = 0;
	if (mask == 0)
		return true;
	while (!(mask & 1u))
	{
		mask >>= 1;
		++shift;
	}
	while (mask & 1u)
	{
		mask >>= 1;
		++bits;
	}
	return mask == 0;
}

bool legacyFormat(const uint8_t *data, Layout &layout, String &reason)
{
	const uint32_t flags = le32(data + 80);
	const uint32_t bits = le32(data + 88);
	for (int c = 0; c < 4; ++c)
		layout.masks[c] = le32(data + 92 + 4 * c);
	if (!(flags & DDPF_ALPHAPIXELS))
		layout.masks[3] = 0;
	if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
	{
		reason = String::format("a DDS pixel of %u bits is not read", bits);
		return false;
	}
	layout.file_pixel = bits / 8;
	const uint64_t limit = bits == 32 ? 0xffffffffull : (1ull << bits) - 1;
	for (int c = 0; c < 4; ++c)
	{
		int shift = 0;
		int width = 0;
		if (layout.masks[c] > limit || !maskShape(layout.masks[c], shift, width) || width > 8)
		{
			// RGB10A2 is the one wider layout read, straight as the picture's own.
			if (bits == 32 && layout.masks[0] == 0x3ff && layout.masks[1] == 0xffc00 && layout.masks[2] == 0x3ff00000
				&& (layout.masks[3] == 0xc0000000u || layout.masks[3] == 0))
			{
				layout.info.format = Image::FORMAT_RGB10A2;
				layout.source = Source::DIRECT;
				return true;
			}
			reason = String::format("the DDS bit mask %08x is not read", layout.masks[c]);
			return false;
		}
	}
	// The writer's own layouts, swizzled without the masks.
	if ((flags & DDPF_RGB) && bits == 32 && layout.masks[0] == 0xff0000 && layout.masks[1] == 0xff00
		&& layout.masks[2] == 0xff && layout.masks[3] == 0xff000000u)
	{
		layout.info.format = Image::FORMAT_RGBA8;
		layout.source = Source::BGRA;
		return true;
	}
	if ((flags & DDPF_RGB) && bits == 24 && layout.masks[0] == 0xff0000 && layout.masks[1] == 0xff00
		&& layout.masks[2] == 0xff && layout.masks[3] == 0)
	{
		layout.info.format = Image::FORMAT_RGB8;
		layout.source = Source::BGR;
		return true;
	}
	if (flags & DDPF_LUMINANCE)
	{
		layout.grey = true;
		layout.masks[1] = layout.masks[3];
		layout.masks[2] = 0;
		layout.masks[3] = 0;
		layout.info.format = layout.masks[1] ? Image::FORMAT_RG8 : Image::FORMAT_R8;
	}
	else if (flags & DDPF_RGB)
		layout.info.format = layout.masks[3] ? Image::FORMAT_RGBA8 : Image::FORMAT_RGB8;
	else
	{
		reason = String::format("a DDS pixel format of flags %08x is not read", flags);
		return false;
	}
	for (int c = 0; c < 4; ++c)
		maskShape(layout.masks[c], layout.shifts[c], layout.widths[c]);
	layout.source = Source::MASKS;
	return true;
}

bool readLayout(const uint8_t *data, size_t size, Layout &layout, String &reason)
{
	if (size < 4 || std::memcmp(data, "DDS ", 4) != 0)
	{
		reason = "not a DDS file";
		return false;
	}
	if (size < HEADER)
	{
		reason = "the DDS header is cut short";
		return false;
	}
	if (le32(data + 4) != 124)
	{
		reason = String::format("a DDS header of %u bytes is not read (124 are)", le32(data + 4));
		return false;
	}
	const uint32_t flags = le32(data + 8);
	layout.info.height = le32(data + 12);
	layout.info.width = le32(data + 16);
	const uint32_t depth = le32(data + 24);
	const uint32_t mips = (flags & DDSD_MIPMAPCOUNT) ? le32(data + 28) : 1;
	const uint32_t pixel_flags = le32(data + 80);
	const uint32_t caps2 = le32(data + 112);
	if (layout.info.width < 1 || layout.info.height < 1)
	{
		reason = "the DDS picture has no pixels";
		return false;
	}
	if ((caps2 & DDSCAPS2_CUBEMAP) != 0)
	{
		reason = "DDS cube maps are not read";
		return false;
	}
	if ((caps2 & DDSCAPS2_VOLUME) != 0 || ((flags & DDSD_DEPTH) && depth > 1))
	{
		reason = "DDS volume textures are not read";
		return false;
	}
	if (mips > 32)
	{
		reason = String::format("%u mip levels are more than a DDS picture holds", mips);
		return false;
	}
	layout.offset = HEADER;
	if (pixel_flags & DDPF_FOURCC)
	{
		const uint32_t code = le32(data + 84);
		if (code == fourCC("DX10"))
		{
			if (size < HEADER + DX10_HEADER)
			{
				reason = "the DDS header is cut short";
				return false;
			}
			const uint8_t *dx10 = data + HEADER;
			layout.offset = HEADER + DX10_HEADER;
			if (le32(dx10 + 4) != DIMENSION_TEXTURE2D)
			{
				reason = String::format("DDS resource dimension %u is not read (2D textures are)", le32(dx10 + 4));
				return false;
			}
			if (le32(dx10 + 8) & MISC_TEXTURECUBE)
			{
				reason = "DDS cube maps are not read";
				return false;
			}
			layout.info.layers = le32(dx10 + 12);
			if (layout.info.layers < 1)
			{
				reason = "a DDS array of no layers";
				return false;
			}
			if (!formatOfDxgi(le32(dx10), layout, reason))
				return false;
		}
		else if (code == D3DFMT_A16B16G16R16F || code == D3DFMT_R32F)
		{
			layout.info.format = code == D3DFMT_R32F ? Image::FORMAT_R32F : Image::FORMAT_RGBA16F;
			layout.file_pixel = static_cast<size_t>(Image::getPixelSize(layout.info.format));
		}
		else
		{
			char name[5] = {};
			for (int i = 0; i < 4; ++i)
			{
				const char c = static_cast<char>((code >> (8 * i)) & 0xff);
				name[i] = c >= 32 && c < 127 ? c : '?';
			}
			reason = String::format("DDS files of four-character code \"%s\" are not read (block-compressed or unknown)",
				name);
			return false;
		}
	}
	else if (!legacyFormat(data, layout, reason))
		return false;
	if (layout.info.format == Image::FORMAT_RGB10A2 && layout.source == Source::DIRECT)
		layout.file_pixel = 4;
	const uint64_t pixels = uint64_t(layout.info.width) * layout.info.height;
	if (pixels > Image::MAX_PIXELS || pixels * layout.info.layers > Image::MAX_PIXELS)
	{
		reason = String::format("%u layers of %ux%u pixels are more than a picture holds", layout.info.layers,
			layout.info.width, layout.info.height);
		return false;
	}
	// Each layer holds its whole mip chain; rows are packed without padding.
	layout.layer_bytes = 0;
	for (uint32_t level = 0; level < std::max<uint32_t>(mips, 1); ++level)
	{
		const uint64_t w = std::max<uint64_t>(1, layout.info.width >> std::min<uint32_t>(level, 31));
		const uint64_t h = std::max<uint64_t>(1, layout.info.height >> std::min<uint32_t>(level, 31));
		layout.layer_bytes += w * h * layout.file_pixel;
	}
	// Refused before anything is allocated: the data cannot fill that many pixels.
	if (layout.layer_bytes * layout.info.layers > size - layout.offset)
	{
		reason = "the DDS file ends before its pixels do";
		return false;
	}
	return true;
}

inline uint8_t maskedChannel(const Layout &layout, uint32_t pixel, size_t c)
{
	const uint32_t mask = layout.masks[c];
	if (mask == 0)
		return 0;
	const int bits = layout.widths[c];
	const uint32_t value = (pixel & mask) >> layout.shifts[c];
	const uint32_t max = (1u << bits) - 1u;
	return static_cast<uint8_t>(bits == 8 ? value : (value * 255u + max / 2) / max);
}

void convertLayer(const Layout &layout, const uint8_t *in, uint8_t *out, size_t count)
{
	switch (layout.source)
	{
	case Source::DIRECT: std::memcpy(out, in, count * layout.file_pixel); break;
	case Source::BGRA: ImageCoding::swapRedBlue(in, 4, out, 4, count, true); break;
	case Source::BGRX: ImageCoding::swapRedBlue(in, 4, out, 3, count, false); break;
	case Source::BGR: ImageCoding::swapRedBlue(in, 3, out, 3, count, false); break;
	case Source::MASKS:
	{
		const size_t channels = static_cast<size_t>(Image::getNumChannels(layout.info.format));
		for (size_t i = 0; i < count; ++i, in += layout.file_pixel, out += channels)
		{
			uint32_t pixel = 0;
			for (size_t b = 0; b < layout.file_pixel; ++b)
				pixel |= uint32_t(in[b]) << (8 * b);
			for (size_t c = 0; c < channels; ++c)
				out[c] = maskedChannel(layout, pixel, c);
		}
		break;
	}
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
	const int layers = static_cast<int>(layout.info.layers);
	Image result;
	if (!(layers == 1 ? result.create2D(width, height, layout.info.format)
					  : result.create2DArray(width, height, layers, layout.info.format)))
	{
		reason = String::format("%d layers of %dx%d pixels are too large", layers, width, height);
		return false;
	}
	for (int layer = 0; layer < layers; ++layer)
		convertLayer(layout, data + layout.offset + layout.layer_bytes * uint64_t(layer), result.getPixels(layer),
			size_t(width) * size_t(height));
	grey = layout.grey;
	image = std::move(result);
	return true;
}

int storedFormat(int format, int layers)
{
	if (format == Image::FORMAT_RGB16F)
		return Image::FORMAT_RGBA16F;
	if (format == Image::FORMAT_RGB8 && layers > 1)
		return Image::FORMAT_RGBA8;
	return format;
}

bool encode(const Image &image, std::string &bytes, String &reason)
{
	if (!ImageCoding::writable(image, nullptr, 0, reason))
		return false;
	const int layers = image.getNumLayers();
	const int format = storedFormat(image.getFormat(), layers);
	Image scratch;
	const Image *source = ImageCoding::converted(image, format, true, scratch, reason);
	if (!source)
		return false;
	const bool legacy = layers == 1
		&& (format == Image::FORMAT_R8 || format == Image::FORMAT_RGB8 || format == Image::FORMAT_RGBA8);
	const size_t pixel = static_cast<size_t>(Image::getPixelSize(format));
	const size_t layer_bytes = source->getLayerSize();
	bytes.clear();
	bytes.reserve(HEADER + DX10_HEADER + layer_bytes * size_t(layers));
	bytes += "DDS ";
	ImageFiles::putLe32(bytes, 124);
	ImageFiles::putLe32(bytes, DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT | DDSD_MIPMAPCOUNT);
	ImageFiles::putLe32(bytes, static_cast<uint32_t>(image.getHeight()));
	ImageFiles::putLe32(bytes, static_cast<uint32_t>(image.getWidth()));
	ImageFiles::putLe32(bytes, static_cast<uint32_t>(size_t(image.getWidth()) * pixel)); // pitch
	ImageFiles::putLe32(bytes, 0);                                                        // depth
	ImageFiles::putLe32(bytes, 1);                                                        // mip levels
	bytes.append(11 * 4, '\0');
	// The pixel format: size, flags, four-character code, bits, red, green, blue and alpha masks.
	ImageFiles::putLe32(bytes, 32);
	if (legacy)
	{
		struct Legacy
		{
			uint32_t flags, bits, r, g, b, a;
		};
		const Legacy known = format == Image::FORMAT_R8 ? Legacy{DDPF_LUMINANCE, 8, 0xff, 0, 0, 0}
			: format == Image::FORMAT_RGB8 ? Legacy{DDPF_RGB, 24, 0xff0000, 0xff00, 0xff, 0}
										  : Legacy{DDPF_RGB | DDPF_ALPHAPIXELS, 32, 0xff0000, 0xff00, 0xff, 0xff000000u};
		ImageFiles::putLe32(bytes, known.flags);
		ImageFiles::putLe32(bytes, 0);
		for (uint32_t value : {known.bits, known.r, known.g, known.b, known.a})
			ImageFiles::putLe32(bytes, value);
	}
	else
	{
		ImageFiles::putLe32(bytes, DDPF_FOURCC);
		ImageFiles::putLe32(bytes, fourCC("DX10"));
		bytes.append(5 * 4, '\0');
	}
	ImageFiles::putLe32(bytes, DDSCAPS_TEXTURE);
	bytes.append(4 * 4, '\0'); // caps 2, 3 and 4, reserved
	if (!legacy)
	{
		uint32_t dxgi = DXGI_R8G8B8A8_UNORM;
		switch (format)
		{
		case Image::FORMAT_R8: dxgi = DXGI_R8_UNORM; break;
		case Image::FORMAT_RG8: dxgi = DXGI_R8G8_UNORM; break;
		case Image::FORMAT_R32F: dxgi = DXGI_R32_FLOAT; break;
		case Image::FORMAT_RGBA16F: dxgi = DXGI_R16G16B16A16_FLOAT; break;
		case Image::FORMAT_RGB10A2: dxgi = DXGI_R10G10B10A2_UNORM; break;
		default: break;
		}
		ImageFiles::putLe32(bytes, dxgi);
		ImageFiles::putLe32(bytes, DIMENSION_TEXTURE2D);
		ImageFiles::putLe32(bytes, 0);
		ImageFiles::putLe32(bytes, static_cast<uint32_t>(layers));
		ImageFiles::putLe32(bytes, 0);
	}
	const size_t start = bytes.size();
	bytes.resize(start + layer_bytes * size_t(layers));
	uint8_t *out = reinterpret_cast<uint8_t *>(&bytes[start]);
	// 24-bit pixels with red in the high byte, and A8R8G8B8, the layout every reader takes: blue,
	// green, red (alpha) in memory.
	if (legacy && (format == Image::FORMAT_RGB8 || format == Image::FORMAT_RGBA8))
		ImageCoding::swapRedBlue(source->getPixels(), pixel, out, pixel, layer_bytes / pixel, pixel == 4);
	else
		std::memcpy(out, source->getPixels(), layer_bytes * size_t(layers));
	return true;
}

} // namespace ImageDds

} // namespace Orvanta
