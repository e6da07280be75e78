#include <Orvanta/Image.h>

#include "Half.h"
#include "ImageFiles.h"
#include "ImageRows.h"
#include "Texels.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace Orvanta
{

namespace
{

bool is8Bit(int format)
{
	return format >= Image::FORMAT_R8 && format <= Image::FORMAT_RGBA8;
}

// 0..1 to 0..max, rounded; NaN and below 0 give 0.
inline uint32_t toUnsigned(float value, float max)
{
	if (!(value > 0.0f))
		return 0;
	if (value >= 1.0f)
		return static_cast<uint32_t>(max);
	return static_cast<uint32_t>(value * max + 0.5f);
}

inline uint16_t toHalf(float value)
{
	// Clamped to what a half holds, NaN kept.
	if (value > Half::MAX)
		value = Half::MAX;
	else if (value < -Half::MAX)
		value = -Half::MAX;
	return Half::fromFloat(value);
}

inline float fromHalf(const uint8_t *p)
{
	return Half::toFloat(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

inline void putHalf(uint8_t *p, float value)
{
	const uint16_t half = toHalf(value);
	p[0] = static_cast<uint8_t>(half & 0xff);
	p[1] = static_cast<uint8_t>(half >> 8);
}

inline uint32_t getWord(const uint8_t *p)
{
	return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline void putWord(uint8_t *p, uint32_t word)
{
	p[0] = static_cast<uint8_t>(word & 0xff);
	p[1] = static_cast<uint8_t>((word >> 8) & 0xff);
	p[2] = static_cast<uint8_t>((word >> 16) & 0xff);
	p[3] = static_cast<uint8_t>(word >> 24);
}

} // namespace

namespace ImageRows
{

void decodeRow(int format, const uint8_t *src, size_t count, Image::PixelF *out)
{
	const float k = 1.0f / 255.0f;
	switch (format)
	{
	case Image::FORMAT_R8:
		for (size_t i = 0; i < count; ++i, src += 1)
			out[i] = {src[0] * k, 0.0f, 0.0f, 1.0f};
		break;
	case Image::FORMAT_RG8:
		for (size_t i = 0; i < count; ++i, src += 2)
			out[i] = {src[0] * k, src[1] * k, 0.0f, 1.0f};
		break;
	case Image::FORMAT_RGB8:
		for (size_t i = 0; i < count; ++i, src += 3)
			out[i] = {src[0] * k, src[1] * k, src[2] * k, 1.0f};
		break;
	case Image::FORMAT_RGBA8:
		for (size_t i = 0; i < count; ++i, src += 4)
			out[i] = {src[0] * k, src[1] * k, src[2] * k, src[3] * k};
		break;
	case Image::FORMAT_R32F:
		for (size_t i = 0; i < count; ++i, src += 4)
		{
			float value;
			std::memcpy(&value, src, sizeof(value));
			out[i] = {value, 0.0f, 0.0f, 1.0f};
		}
		break;
	case Image::FORMAT_RGB16F:
		for (size_t i = 0; i < count; ++i, src += 6)
			out[i] = {fromHalf(src), fromHalf(src + 2), fromHalf(src + 4), 1.0f};
		break;
	case Image::FORMAT_RGBA16F:
		for (size_t i = 0; i < count; ++i, src += 8)
			out[i] = {fromHalf(src), fromHalf(src + 2), fromHalf(src + 4), fromHalf(src + 6)};
		break;
	case Image::FORMAT_RGB10A2:
		for (size_t i = 0; i < count; ++i, src += 4)
		{
			const uint32_t word = getWord(src);
			out[i] = {(word & 0x3ff) / 1023.0f, ((word >> 10) & 0x3ff) / 1023.0f, ((word >> 20) & 0x3ff) / 1023.0f,
				(word >> 30) / 3.0f};
		}
		break;
	default: break;
	}
}

void encodeRow(int format, const Image::PixelF *in, size_t count, uint8_t *dst)
{
	switch (format)
	{
	case Image::FORMAT_R8:
		for (size_t i = 0; i < count; ++i, dst += 1)
			dst[0] = static_cast<uint8_t>(toUnsigned(in[i].r, 255.0f));
		break;
	case Image::FORMAT_RG8:
		for (size_t i = 0; i < count; ++i, dst += 2)
		{
			dst[0] = static_cast<uint8_t>(toUnsigned(in[i].r, 255.0f));
			dst[1] = static_cast<uint8_t>(toUnsigned(in[i].g, 255.0f));
		}
		break;
	case Image::FORMAT_RGB8:
		for (size_t i = 0; i < count; ++i, dst += 3)
		{
			dst[0] = static_cast<uint8_t>(toUnsigned(in[i].r, 255.0f));
			dst[1] = static_cast<uint8_t>(toUnsigned(in[i].g, 255.0f));
			dst[2] = static_cast<uint8_t>(toUnsigned(in[i].b, 255.0f));
		}
		break;
	case Image::FORMAT_RGBA8:
		for (size_t i = 0; i < count; ++i, dst += 4)
		{
			dst[0] = static_cast<uint8_t>(toUnsigned(in[i].r, 255.0f));
			dst[1] = static_cast<uint8_t>(toUnsigned(in[i].g, 255.0f));
			dst[2] = static_cast<uint8_t>(toUnsigned(in[i].b, 255.0f));
			dst[3] = static_cast<uint8_t>(toUnsigned(in[i].a, 255.0f));
		}
		break;
	case Image::FORMAT_R32F:
		for (size_t i = 0; i < count; ++i, dst += 4)
			std::memcpy(dst, &in[i].r, sizeof(float));
		break;
	case Image::FORMAT_RGB16F:
		for (size_t i = 0; i < count; ++i, dst += 6)
		{
			putHalf(dst, in[i].r);
			putHalf(dst + 2, in[i].g);
			putHalf(dst + 4, in[i].b);
		}
		break;
	case Image::FORMAT_RGBA16F:
		for (size_t i = 0; i < count; ++i, dst += 8)
		{
			putHalf(dst, in[i].r);
			putHalf(dst + 2, in[i].g);
			putHalf(dst + 4, in[i].b);
			putHalf(dst + 6, in[i].a);
		}
		break;
	case Image::FORMAT_RGB10A2:
		for (size_t i = 0; i < count; ++i, dst += 4)
			putWord(dst, toUnsigned(in[i].r, 1023.0f) | (toUnsigned(in[i].g, 1023.0f) << 10)
					| (toUnsigned(in[i].b, 1023.0f) << 20) | (toUnsigned(in[i].a, 3.0f) << 30));
		break;
	default: break;
	}
}

} // namespace ImageRows

namespace
{

using ImageRows::decodeRow;
using ImageRows::encodeRow;

// Between 8-bit formats the bytes are kept: dropped channels are lost, added ones are 0 (alpha 255).
void convert8Bit(int from, const uint8_t *src, int to, uint8_t *dst, size_t count)
{
	const size_t in = static_cast<size_t>(from + 1);
	const size_t out = static_cast<size_t>(to + 1);
	for (size_t i = 0; i < count; ++i, src += in, dst += out)
	{
		const uint8_t rgba[4] = {src[0], in > 1 ? src[1] : uint8_t(0), in > 2 ? src[2] : uint8_t(0),
			in > 3 ? src[3] : uint8_t(255)};
		std::memcpy(dst, rgba, out);
	}
}

// Converts `count` pixels between any two known formats; src and dst do not overlap.
void convertPixels(int from, const uint8_t *src, int to, uint8_t *dst, size_t count)
{
	if (from == to)
	{
		std::memcpy(dst, src, count * static_cast<size_t>(Image::getPixelSize(from)));
		return;
	}
	if (is8Bit(from) && is8Bit(to))
		return convert8Bit(from, src, to, dst, count);
	const size_t chunk = 256;
	Image::PixelF buffer[chunk];
	const size_t in = static_cast<size_t>(Image::getPixelSize(from));
	const size_t out = static_cast<size_t>(Image::getPixelSize(to));
	for (size_t done = 0; done < count; done += chunk)
	{
		const size_t n = std::min(chunk, count - done);
		decodeRow(from, src + done * in, n, buffer);
		encodeRow(to, buffer, n, dst + done * out);
	}
}

// A float truncated toward zero, held to an int; NaN gives 0.
inline int truncated(float value)
{
	if (!(value == value))
		return 0;
	if (value >= 2147483520.0f)
		return INT_MAX;
	if (value <= -2147483648.0f)
		return INT_MIN;
	return static_cast<int>(value);
}

} // namespace

Image::Image(int width, int height, int format)
{
	if (isFormat(format))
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

Ptr<Image> Image::create(const Image &other)
{
	return std::make_shared<Image>(other);
}

bool Image::isFormat(int format)
{
	switch (format)
	{
	case FORMAT_R8:
	case FORMAT_RG8:
	case FORMAT_RGB8:
	case FORMAT_RGBA8:
	case FORMAT_R32F:
	case FORMAT_RGB16F:
	case FORMAT_RGBA16F:
	case FORMAT_RGB10A2: return true;
	default: return false;
	}
}

bool Image::isFloatFormat(int format)
{
	return format == FORMAT_R32F || format == FORMAT_RGB16F || format == FORMAT_RGBA16F;
}

int Image::getNumChannels(int format)
{
	switch (format)
	{
	case FORMAT_R8:
	case FORMAT_R32F: return 1;
	case FORMAT_RG8: return 2;
	case FORMAT_RGB8:
	case FORMAT_RGB16F: return 3;
	case FORMAT_RGBA8:
	case FORMAT_RGBA16F:
	case FORMAT_RGB10A2: return 4;
	default: return 0;
	}
}

int Image::getPixelSize(int format)
{
	switch (format)
	{
	case FORMAT_R8: return 1;
	case FORMAT_RG8: return 2;
	case FORMAT_RGB8: return 3;
	case FORMAT_RGBA8:
	case FORMAT_R32F:
	case FORMAT_RGB10A2: return 4;
	case FORMAT_RGB16F: return 6;
	case FORMAT_RGBA16F: return 8;
	default: return 0;
	}
}

const char *Image::getFormatName(int format)
{
	switch (format)
	{
	case FORMAT_R8: return "R8";
	case FORMAT_RG8: return "RG8";
	case FORMAT_RGB8: return "RGB8";
	case FORMAT_RGBA8: return "RGBA8";
	case FORMAT_R32F: return "R32F";
	case FORMAT_RGB16F: return "RGB16F";
	case FORMAT_RGBA16F: return "RGBA16F";
	case FORMAT_RGB10A2: return "RGB10A2";
	default: return "unknown";
	}
}

bool Image::allocate(int width, int height, int layers, int format, bool array)
{
	const uint64_t w = static_cast<uint64_t>(std::max(width, 0));
	const uint64_t h = static_cast<uint64_t>(std::max(height, 0));
	const uint64_t l = static_cast<uint64_t>(std::max(layers, 1));
	const uint64_t pixel = static_cast<uint64_t>(getPixelSize(format));
	// Each factor is below 2^31 and the first product is checked before the next: no overflow.
	// A row's bytes must fit the int the stride is.
	bool fits = pixel > 0 && w * h <= MAX_PIXELS && w * h * l <= MAX_PIXELS
		&& w * pixel <= static_cast<uint64_t>(INT32_MAX);
	if (fits)
	{
		try
		{
			std::vector<uint8_t> pixels(static_cast<size_t>(w * h * l * pixel), 0);
			pixels_.swap(pixels);
		}
		catch (const std::bad_alloc &)
		{
			fits = false;
		}
	}
	if (!fits)
	{
		clear();
		return false;
	}
	width_ = static_cast<int>(w);
	height_ = static_cast<int>(h);
	layers_ = static_cast<int>(l);
	format_ = format;
	array_ = array;
	return true;
}

bool Image::resize(int width, int height)
{
	return allocate(width, height, 1, format_, false);
}

bool Image::create2D(int width, int height, int format, int, bool, bool)
{
	if (!isFormat(format) || width < 1 || height < 1)
	{
		clear();
		return false;
	}
	return allocate(width, height, 1, format, false);
}

bool Image::create2DArray(int width, int height, int layers, int format, int, bool, bool)
{
	if (!isFormat(format) || width < 1 || height < 1 || layers < 1)
	{
		clear();
		return false;
	}
	return allocate(width, height, layers, format, true);
}

void Image::clear()
{
	width_ = 0;
	height_ = 0;
	layers_ = 1;
	array_ = false;
	std::vector<uint8_t>().swap(pixels_);
}

void Image::assignFrom(const Image &other)
{
	if (this != &other)
		*this = other;
}

size_t Image::getLayerSize() const
{
	return static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(getPixelSize(format_));
}

uint8_t *Image::getPixels(int layer)
{
	return layer >= 0 && layer < layers_ && !pixels_.empty() ? pixels_.data() + getLayerSize() * static_cast<size_t>(layer)
															 : nullptr;
}

const uint8_t *Image::getPixels(int layer) const
{
	return layer >= 0 && layer < layers_ && !pixels_.empty() ? pixels_.data() + getLayerSize() * static_cast<size_t>(layer)
															 : nullptr;
}

bool Image::copy(const Image &source, int x, int y, int source_x, int source_y, int width, int height, bool)
{
	if (isEmpty() || source.isEmpty() || width <= 0 || height <= 0)
		return false;
	// In 64 bits: a block far outside must not overflow while it is cut.
	int64_t dx = x, dy = y, sx = source_x, sy = source_y, w = width, h = height;
	if (dx < 0)
	{
		sx -= dx;
		w += dx;
		dx = 0;
	}
	if (dy < 0)
	{
		sy -= dy;
		h += dy;
		dy = 0;
	}
	if (sx < 0)
	{
		dx -= sx;
		w += sx;
		sx = 0;
	}
	if (sy < 0)
	{
		dy -= sy;
		h += sy;
		sy = 0;
	}
	w = std::min({w, int64_t(width_) - dx, int64_t(source.width_) - sx});
	h = std::min({h, int64_t(height_) - dy, int64_t(source.height_) - sy});
	if (w <= 0 || h <= 0)
		return false;
	const size_t in = static_cast<size_t>(getPixelSize(source.format_));
	const size_t out = static_cast<size_t>(getPixelSize(format_));
	const uint8_t *from = source.pixels_.data();
	uint8_t *to = pixels_.data();
	for (int64_t row = 0; row < h; ++row)
	{
		const uint8_t *src = from + (static_cast<size_t>(sy + row) * static_cast<size_t>(source.width_) + static_cast<size_t>(sx)) * in;
		uint8_t *dst = to + (static_cast<size_t>(dy + row) * static_cast<size_t>(width_) + static_cast<size_t>(dx)) * out;
		convertPixels(source.format_, src, format_, dst, static_cast<size_t>(w));
	}
	return true;
}

bool Image::copy(const Image &source, int layer)
{
	if (!array_ || layer < 0 || layer >= layers_ || isEmpty() || source.width_ != width_ || source.height_ != height_)
		return false;
	convertPixels(source.format_, source.pixels_.data(), format_, getPixels(layer),
		static_cast<size_t>(width_) * static_cast<size_t>(height_));
	return true;
}

void Image::flipY()
{
	const size_t row = static_cast<size_t>(getStride());
	std::vector<uint8_t> scratch(row);
	for (int layer = 0; layer < layers_ && !isEmpty(); ++layer)
	{
		uint8_t *pixels = getPixels(layer);
		for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
		{
			uint8_t *a = pixels + static_cast<size_t>(top) * row;
			uint8_t *b = pixels + static_cast<size_t>(bottom) * row;
			std::memcpy(scratch.data(), a, row);
			std::memcpy(a, b, row);
			std::memcpy(b, scratch.data(), row);
		}
	}
}

bool Image::convertToFormat(int format)
{
	if (!isFormat(format))
		return false;
	if (format == format_)
		return true;
	const size_t pixels = static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(layers_);
	// A row of the new format must still fit the stride's int.
	if (static_cast<uint64_t>(width_) * static_cast<uint64_t>(getPixelSize(format)) > static_cast<uint64_t>(INT32_MAX))
		return false;
	std::vector<uint8_t> converted;
	try
	{
		converted.resize(pixels * static_cast<size_t>(getPixelSize(format)));
	}
	catch (const std::bad_alloc &)
	{
		return false;
	}
	convertPixels(format_, pixels_.data(), format, converted.data(), pixels);
	pixels_.swap(converted);
	format_ = format;
	return true;
}

bool Image::convertGreyToFormat(int format)
{
	if (!isFormat(format))
		return false;
	const bool grey = format_ == FORMAT_R8 || format_ == FORMAT_RG8;
	if (!grey || getNumChannels(format) < 3)
		return convertToFormat(format);
	// Grey (and alpha) spread over red, green and blue (and alpha) first, as 8-bit RGBA.
	const size_t pixels = static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(layers_);
	std::vector<uint8_t> rgba;
	try
	{
		rgba.resize(pixels * 4);
	}
	catch (const std::bad_alloc &)
	{
		return false;
	}
	const size_t in = static_cast<size_t>(getPixelSize(format_));
	const uint8_t *src = pixels_.data();
	for (size_t i = 0; i < pixels; ++i, src += in)
	{
		uint8_t *dst = rgba.data() + i * 4;
		dst[0] = dst[1] = dst[2] = src[0];
		dst[3] = in > 1 ? src[1] : 255;
	}
	pixels_.swap(rgba);
	format_ = FORMAT_RGBA8;
	return convertToFormat(format);
}

bool Image::convertToType(int type)
{
	return type == TYPE_UCHAR;
}

Image::Pixel Image::get2D(int x, int y) const
{
	const size_t size = static_cast<size_t>(getPixelSize(format_));
	const uint8_t *p = pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * size;
	Pixel pixel;
	if (is8Bit(format_))
	{
		pixel.r = p[0];
		if (size > 1)
			pixel.g = p[1];
		if (size > 2)
			pixel.b = p[2];
		if (size > 3)
			pixel.a = p[3];
		return pixel;
	}
	if (format_ == FORMAT_RGB10A2)
	{
		const uint32_t word = getWord(p);
		pixel.r = static_cast<int>(word & 0x3ff);
		pixel.g = static_cast<int>((word >> 10) & 0x3ff);
		pixel.b = static_cast<int>((word >> 20) & 0x3ff);
		pixel.a = static_cast<int>(word >> 30);
		return pixel;
	}
	PixelF value;
	decodeRow(format_, p, 1, &value);
	const int channels = getNumChannels(format_);
	pixel.r = truncated(value.r);
	if (channels > 1)
		pixel.g = truncated(value.g);
	if (channels > 2)
		pixel.b = truncated(value.b);
	if (channels > 3)
		pixel.a = truncated(value.a);
	return pixel;
}

Image::PixelF Image::get2DF(int x, int y, int layer) const
{
	const size_t size = static_cast<size_t>(getPixelSize(format_));
	const uint8_t *p = pixels_.data() + getLayerSize() * static_cast<size_t>(layer)
		+ (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * size;
	PixelF pixel;
	decodeRow(format_, p, 1, &pixel);
	return pixel;
}

void Image::set2DF(int x, int y, const PixelF &pixel, int layer)
{
	const size_t size = static_cast<size_t>(getPixelSize(format_));
	uint8_t *p = pixels_.data() + getLayerSize() * static_cast<size_t>(layer)
		+ (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * size;
	encodeRow(format_, &pixel, 1, p);
}

void Image::encodePacked(uint32_t rgba, uint8_t *p) const
{
	const int r = red(rgba), g = green(rgba), b = blue(rgba), a = alpha(rgba);
	if (is8Bit(format_))
	{
		const uint8_t bytes[4] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
			static_cast<uint8_t>(a)};
		std::memcpy(p, bytes, static_cast<size_t>(format_ + 1));
		return;
	}
	if (format_ == FORMAT_RGB10A2)
	{
		putWord(p, uint32_t(r) | (uint32_t(g) << 10) | (uint32_t(b) << 20) | (uint32_t(std::min(a, 3)) << 30));
		return;
	}
	// Float formats hold the numbers themselves, as get2D gives them back.
	const PixelF value = {float(r), float(g), float(b), float(a)};
	encodeRow(format_, &value, 1, p);
}

void Image::fill(uint32_t rgba)
{
	const size_t size = static_cast<size_t>(getPixelSize(format_));
	if (pixels_.empty() || size == 0)
		return;
	encodePacked(rgba, pixels_.data());
	Texels::repeatFirstTexel(pixels_.data(), size, pixels_.size() / size * size);
}

uint32_t Image::getPixel(int x, int y) const
{
	const Pixel p = get2D(x, y);
	return pack(p.r, p.g, p.b, p.a);
}

void Image::setPixel(int x, int y, uint32_t rgba)
{
	const size_t size = static_cast<size_t>(getPixelSize(format_));
	encodePacked(rgba, pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * size);
}

uint32_t Image::pack(int r, int g, int b, int a)
{
	auto c = [](int v) { return static_cast<uint32_t>(std::min(std::max(v, 0), 255)); };
	return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

} // namespace Orvanta
