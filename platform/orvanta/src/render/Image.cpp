#include <Orvanta/Image.h>

#include <Orvanta/ReadLimits.h>
#include <Orvanta/TextureFile.h>

#include "ImagePng.h"
#include "TextureJpeg.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace Orvanta
{

bool Image::resize(int width, int height)
{
	const uint64_t w = static_cast<uint64_t>(std::max(width, 0));
	const uint64_t h = static_cast<uint64_t>(std::max(height, 0));
	// Both sides are below 2^31, so the product cannot overflow 64 bits.
	// A row's bytes must fit the int the stride is.
	if (w * h > MAX_PIXELS || w * 4 > static_cast<uint64_t>(INT32_MAX))
	{
		width_ = 0;
		height_ = 0;
		pixels_.clear();
		pixels_.shrink_to_fit();
		return false;
	}
	width_ = static_cast<int>(w);
	height_ = static_cast<int>(h);
	pixels_.assign(static_cast<size_t>(w * h) * static_cast<size_t>(getNumChannels()), 0);
	return true;
}

Image::Image(int width, int height, int format)
{
	if (format >= FORMAT_R8 && format <= FORMAT_RGBA8)
		format_ = format;
	resize(width, height);
}

Ptr<Image> Image::create()
{
	return std::make_shared<Image>();
}

Ptr<Image> Image::create(const char *path)
{
	Ptr<Image> image = create();
	image->load(path);
	return image;
}

namespace
{

enum class FileKind
{
	UNKNOWN,
	TEXTURE,
	PNG,
	JPEG,
};

FileKind kindOf(const std::string &bytes)
{
	const uint8_t *data = reinterpret_cast<const uint8_t *>(bytes.data());
	if (bytes.size() >= 4 && std::memcmp(data, "OTEX", 4) == 0)
		return FileKind::TEXTURE;
	if (ImagePng::isPng(data, bytes.size()))
		return FileKind::PNG;
	if (bytes.size() >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff)
		return FileKind::JPEG;
	return FileKind::UNKNOWN;
}

// The bytes of RGBA8 pixels the file's header claims, read without decoding; false with the reason
// when even the header cannot be read.
bool claimedPixelBytes(FileKind kind, const std::string &bytes, uint64_t &pixel_bytes, String &reason)
{
	const uint8_t *data = reinterpret_cast<const uint8_t *>(bytes.data());
	uint32_t width = 0;
	uint32_t height = 0;
	switch (kind)
	{
	case FileKind::TEXTURE: pixel_bytes = TextureFile::claimedPixelBytes(data, bytes.size()); return true;
	case FileKind::PNG:
		if (!ImagePng::readSize(data, bytes.size(), width, height, reason))
			return false;
		break;
	case FileKind::JPEG:
		if (!TextureJpeg::readSize(data, bytes.size(), width, height, reason))
			return false;
		break;
	case FileKind::UNKNOWN: reason = "not a texture file, PNG or JPEG image"; return false;
	}
	pixel_bytes = uint64_t(width) * height * 4;
	return true;
}

bool decode(FileKind kind, const std::string &bytes, Image &image, String &reason)
{
	const uint8_t *data = reinterpret_cast<const uint8_t *>(bytes.data());
	switch (kind)
	{
	case FileKind::TEXTURE:
	{
		TextureFile::Header header;
		return TextureFile::read(data, bytes.size(), header, image, &reason);
	}
	case FileKind::PNG: return ImagePng::decode(data, bytes.size(), image, reason);
	case FileKind::JPEG:
	{
		uint32_t width = 0;
		uint32_t height = 0;
		return TextureJpeg::readSize(data, bytes.size(), width, height, reason)
			&& TextureJpeg::decode(data, bytes.size(), width, height, false, image, reason);
	}
	case FileKind::UNKNOWN: break;
	}
	return false;
}

} // namespace

bool Image::load(const char *path, String *error)
{
	*this = Image();
	const char *name = path ? path : "";
	String reason;
	auto fail = [&]() {
		*this = Image();
		if (error)
			*error = String::format("Can't read image \"%s\": %s", name, reason.get());
		return false;
	};
	std::string bytes;
	if (!ReadLimits::readFile(name, ReadLimits::TEXTURE, bytes, &reason))
		return fail();
	if (bytes.empty())
	{
		reason = "the file is empty";
		return fail();
	}
	const FileKind kind = kindOf(bytes);
	// A few hundred bytes can claim a 32768 x 32768 picture: the pixels are held to the file's budget.
	uint64_t pixel_bytes = 0;
	if (!claimedPixelBytes(kind, bytes, pixel_bytes, reason))
		return fail();
	if (pixel_bytes > ReadLimits::TEXTURE || pixel_bytes / 4 > MAX_PIXELS)
	{
		reason = String::format("its picture would take %s, more than the %s allowed", String::memory(pixel_bytes).get(),
			String::memory(ReadLimits::TEXTURE).get());
		return fail();
	}
	if (!decode(kind, bytes, *this, reason))
		return fail();
	return true;
}

int Image::getNumChannels(int format)
{
	return format >= FORMAT_R8 && format <= FORMAT_RGBA8 ? format + 1 : 4;
}

bool Image::convertToFormat(int format)
{
	if (format < FORMAT_R8 || format > FORMAT_RGBA8)
		return false;
	if (format == format_)
		return true;
	Image converted(width_, height_, format);
	for (int y = 0; y < height_; ++y)
		for (int x = 0; x < width_; ++x)
			converted.setPixel(x, y, getPixel(x, y));
	*this = std::move(converted);
	return true;
}

bool Image::convertToType(int type)
{
	return type == TYPE_UCHAR;
}

Image::Pixel Image::get2D(int x, int y) const
{
	const int channels = getNumChannels();
	const uint8_t *p = pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * static_cast<size_t>(channels);
	Pixel pixel;
	pixel.r = p[0];
	if (channels > 1)
		pixel.g = p[1];
	if (channels > 2)
		pixel.b = p[2];
	if (channels > 3)
		pixel.a = p[3];
	return pixel;
}

void Image::fill(uint32_t rgba)
{
	const uint8_t bytes[4] = {static_cast<uint8_t>(red(rgba)), static_cast<uint8_t>(green(rgba)),
		static_cast<uint8_t>(blue(rgba)), static_cast<uint8_t>(alpha(rgba))};
	const size_t channels = static_cast<size_t>(getNumChannels());
	for (size_t i = 0; i < pixels_.size(); i += channels)
		std::copy(bytes, bytes + channels, pixels_.begin() + static_cast<std::ptrdiff_t>(i));
}

uint32_t Image::getPixel(int x, int y) const
{
	const Pixel p = get2D(x, y);
	return pack(p.r, p.g, p.b, p.a);
}

void Image::setPixel(int x, int y, uint32_t rgba)
{
	const int channels = getNumChannels();
	uint8_t *p = pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * static_cast<size_t>(channels);
	const uint8_t bytes[4] = {static_cast<uint8_t>(red(rgba)), static_cast<uint8_t>(green(rgba)),
		static_cast<uint8_t>(blue(rgba)), static_cast<uint8_t>(alpha(rgba))};
	std::copy(bytes, bytes + channels, p);
}

uint32_t Image::pack(int r, int g, int b, int a)
{
	auto c = [](int v) { return static_cast<uint32_t>(std::min(std::max(v, 0), 255)); };
	return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

} // namespace Orvanta
