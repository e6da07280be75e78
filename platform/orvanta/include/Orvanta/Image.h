#pragma once

#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>

#include <cstdint>
#include <vector>

namespace Orvanta
{

// A picture of 8-bit channels, rows top to bottom, pixels packed without padding. Its format gives
// the channels per pixel: R, RG, RGB or RGBA (in that byte order). A new picture is RGBA.
class Image
{
public:
	enum FORMAT
	{
		FORMAT_R8 = 0,
		FORMAT_RG8 = 1,
		FORMAT_RGB8 = 2,
		FORMAT_RGBA8 = 3,
	};
	// The type of the channels; the engine keeps 8-bit integers only.
	enum TYPE
	{
		TYPE_UCHAR = 0,
	};

	// One pixel as integer channels; channels the format lacks read as 0 (green, blue) and 255 (alpha).
	struct Pixel
	{
		int r = 0;
		int g = 0;
		int b = 0;
		int a = 255;
	};

	Image() = default;
	Image(int width, int height) { resize(width, height); }
	Image(int width, int height, int format);

	// An empty picture, and the picture of a file: a ".texture" runtime or an ordinary image file
	// (PNG, JPEG), told apart by their first bytes, by any engine path (virtual, absolute, GUID), as
	// RGBA8. A file that cannot be read, is damaged, or whose header claims more pixel bytes than a
	// texture may take (ReadLimits::TEXTURE, checked before decoding) gives an empty RGBA8 picture;
	// load then says why: "Can't read image \"<path>\": <reason>". Safe on any thread.
	static Ptr<Image> create();
	static Ptr<Image> create(const char *path);
	bool load(const char *path, String *error = nullptr);

	// The most pixels a picture holds, those of the largest texture (32768 x 32768): a size from a
	// command line or a file must not ask for more memory than any picture needs.
	static constexpr uint64_t MAX_PIXELS = uint64_t(1) << 30;

	// Sizes below 0 count as 0; the pixels are cleared to transparent black; the format stays. A size
	// of more than MAX_PIXELS is refused: false, and the picture is left empty.
	bool resize(int width, int height);
	void fill(uint32_t rgba);

	int getFormat() const { return format_; }
	static int getNumChannels(int format);
	int getNumChannels() const { return getNumChannels(format_); }
	// To another of the four formats: dropped channels are lost, added ones are 0 (alpha 255). False
	// for an unknown format, which leaves the picture as it is.
	bool convertToFormat(int format);
	// Channels are 8-bit integers already: true for TYPE_UCHAR, false (nothing done) for another type.
	bool convertToType(int type);

	int getWidth() const { return width_; }
	int getHeight() const { return height_; }
	// The size of a mip level; the picture is level 0 and holds no other (0 for them).
	int getWidth(int mip) const { return mip == 0 ? width_ : 0; }
	int getHeight(int mip) const { return mip == 0 ? height_ : 0; }
	bool isEmpty() const { return width_ == 0 || height_ == 0; }

	// (x, y) must lie inside.
	Pixel get2D(int x, int y) const;
	// 0xRRGGBBAA packed, of any format (missing channels as in Pixel).
	uint32_t getPixel(int x, int y) const;
	void setPixel(int x, int y, uint32_t rgba);

	uint8_t *getPixels() { return pixels_.data(); }
	const uint8_t *getPixels() const { return pixels_.data(); }
	int getStride() const { return width_ * getNumChannels(); }

	static uint32_t pack(int r, int g, int b, int a = 255);
	static int red(uint32_t rgba) { return (rgba >> 24) & 0xff; }
	static int green(uint32_t rgba) { return (rgba >> 16) & 0xff; }
	static int blue(uint32_t rgba) { return (rgba >> 8) & 0xff; }
	static int alpha(uint32_t rgba) { return rgba & 0xff; }

private:
	int width_ = 0;
	int height_ = 0;
	int format_ = FORMAT_RGBA8;
	std::vector<uint8_t> pixels_;
};

} // namespace Orvanta
