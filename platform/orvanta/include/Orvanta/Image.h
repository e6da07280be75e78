#pragma once

#include <cstdint>
#include <vector>

namespace Orvanta
{

// An RGBA8 picture, rows top to bottom, four bytes per pixel in R, G, B, A order.
class Image
{
public:
	Image() = default;
	Image(int width, int height) { resize(width, height); }

	// The most pixels a picture holds, those of the largest texture (32768 x 32768): a size from a
	// command line or a file must not ask for more memory than any picture needs.
	static constexpr uint64_t MAX_PIXELS = uint64_t(1) << 30;

	// Sizes below 0 count as 0; the pixels are cleared to transparent black. A size of more than
	// MAX_PIXELS is refused: false, and the picture is left empty.
	bool resize(int width, int height);
	void fill(uint32_t rgba);

	int getWidth() const { return width_; }
	int getHeight() const { return height_; }
	bool isEmpty() const { return width_ == 0 || height_ == 0; }

	// 0xRRGGBBAA packed; (x, y) must lie inside.
	uint32_t getPixel(int x, int y) const;
	void setPixel(int x, int y, uint32_t rgba);

	uint8_t *getPixels() { return pixels_.data(); }
	const uint8_t *getPixels() const { return pixels_.data(); }
	int getStride() const { return width_ * 4; }

	static uint32_t pack(int r, int g, int b, int a = 255);
	static int red(uint32_t rgba) { return (rgba >> 24) & 0xff; }
	static int green(uint32_t rgba) { return (rgba >> 16) & 0xff; }
	static int blue(uint32_t rgba) { return (rgba >> 8) & 0xff; }
	static int alpha(uint32_t rgba) { return rgba & 0xff; }

private:
	int width_ = 0;
	int height_ = 0;
	std::vector<uint8_t> pixels_;
};

} // namespace Orvanta
