#include <Orvanta/Image.h>

#include <algorithm>

namespace Orvanta
{

bool Image::resize(int width, int height)
{
	const uint64_t w = static_cast<uint64_t>(std::max(width, 0));
	const uint64_t h = static_cast<uint64_t>(std::max(height, 0));
	// Both sides are below 2^31, so the product cannot overflow 64 bits.
	if (w * h > MAX_PIXELS)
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

bool Image::load(const char *path, String *error)
{
	// TODO(image): .texture and image files.
	(void)path;
	if (error)
		*error = "not implemented";
	*this = Image();
	return false;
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
