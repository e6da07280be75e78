#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/Math.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Orvanta
{

// Texel reads and writes as 0..1 floats for the renderer's own loops over textures. The 8-bit formats
// are read straight from the bytes (the loops run per texel over whole render targets); the float
// formats go through the Image's own conversion.
namespace Texels
{

inline bool is8Bit(int format)
{
	return format >= Image::FORMAT_R8 && format <= Image::FORMAT_RGBA8;
}

// Channels of an 8-bit format, which are also its bytes per texel.
inline int channels8(int format)
{
	return format + 1;
}

inline uint8_t toByte(float value)
{
	if (!(value > 0.0f))
		return 0;
	if (value >= 1.0f)
		return 255;
	return static_cast<uint8_t>(value * 255.0f + 0.5f);
}

// Channels the format lacks read as 0, alpha as 1 (Image's rule).
inline Math::vec4 read(const Image &image, int x, int y)
{
	const int format = image.getFormat();
	if (!is8Bit(format))
	{
		const Image::PixelF p = image.get2DF(x, y);
		return Math::vec4(p.r, p.g, p.b, p.a);
	}
	const int channels = channels8(format);
	const uint8_t *p = image.getPixels() + (static_cast<size_t>(y) * static_cast<size_t>(image.getWidth()) + static_cast<size_t>(x)) * static_cast<size_t>(channels);
	const float k = 1.0f / 255.0f;
	Math::vec4 v(p[0] * k, 0.0f, 0.0f, 1.0f);
	if (channels > 1)
		v.y = p[1] * k;
	if (channels > 2)
		v.z = p[2] * k;
	if (channels > 3)
		v.w = p[3] * k;
	return v;
}

// Stores the channels the format has; 8-bit formats clamp to 0..1.
inline void write(Image &image, int x, int y, const Math::vec4 &v)
{
	const int format = image.getFormat();
	if (!is8Bit(format))
	{
		Image::PixelF p;
		p.r = v.x;
		p.g = v.y;
		p.b = v.z;
		p.a = v.w;
		image.set2DF(x, y, p);
		return;
	}
	const int channels = channels8(format);
	uint8_t *p = image.getPixels() + (static_cast<size_t>(y) * static_cast<size_t>(image.getWidth()) + static_cast<size_t>(x)) * static_cast<size_t>(channels);
	for (int c = 0; c < channels; ++c)
		p[c] = toByte(v[c]);
}

// Fills bytes with copies of the first texel_size bytes (one encoded texel), at the speed of a
// memory copy: each copy doubles the part already filled. A whole render target is filled per frame.
inline void repeatFirstTexel(uint8_t *pixels, size_t texel_size, size_t bytes)
{
	if (texel_size == 0)
		return;
	for (size_t filled = std::min(texel_size, bytes); filled < bytes;)
	{
		const size_t count = std::min(filled, bytes - filled);
		std::memcpy(pixels + filled, pixels, count);
		filled += count;
	}
}

// The source texel nearest the centre of texel i of target_size texels, for a side of source_size.
inline int nearest(int i, int target_size, int source_size)
{
	return static_cast<int>((2LL * i + 1) * source_size / (2LL * target_size));
}

// The alpha a texel counts as covered by: the alpha channel, or the only channel of a one-channel
// format (an R8 mask keeps coverage in red).
inline float coverageOf(const Image &image, int x, int y)
{
	const Math::vec4 v = read(image, x, y);
	return image.getNumChannels() == 1 ? v.x : v.w;
}

} // namespace Texels

} // namespace Orvanta
