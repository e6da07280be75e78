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
	pixels_.assign(static_cast<size_t>(w * h * 4), 0);
	return true;
}

void Image::fill(uint32_t rgba)
{
	const uint8_t bytes[4] = {static_cast<uint8_t>(red(rgba)), static_cast<uint8_t>(green(rgba)),
		static_cast<uint8_t>(blue(rgba)), static_cast<uint8_t>(alpha(rgba))};
	for (size_t i = 0; i < pixels_.size(); i += 4)
		std::copy(bytes, bytes + 4, pixels_.begin() + static_cast<std::ptrdiff_t>(i));
}

uint32_t Image::getPixel(int x, int y) const
{
	const uint8_t *p = pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
	return pack(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, uint32_t rgba)
{
	uint8_t *p = pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
	p[0] = static_cast<uint8_t>(red(rgba));
	p[1] = static_cast<uint8_t>(green(rgba));
	p[2] = static_cast<uint8_t>(blue(rgba));
	p[3] = static_cast<uint8_t>(alpha(rgba));
}

uint32_t Image::pack(int r, int g, int b, int a)
{
	auto c = [](int v) { return static_cast<uint32_t>(std::min(std::max(v, 0), 255)); };
	return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

} // namespace Orvanta
