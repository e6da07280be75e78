#pragma once

#include "../Texels.h"

#include <Orvanta/GBuffer.h>
#include <Orvanta/Material.h>
#include <Orvanta/Texture.h>

namespace Orvanta
{

// What every pass function checks before it draws: the textures it is given and the G-buffer. Each
// failed check logs an error naming the pass and what it lacks; the pass then draws nothing.
namespace PassSupport
{

// The first count inputs (or outputs) are bound and have a size.
bool hasInputs(const Material &material, const PassIO &io, int count);
bool hasOutputs(const Material &material, const PassIO &io, int count);
// The render's G-buffer is there, with a size and its coverage.
bool hasGBuffer(const Material &material, const PassIO &io);
// The inputs have the size of output 0.
bool sameSizeAsOutput(const Material &material, const PassIO &io, int inputs);

// The G-buffer entry under texel (x, y) of a width x height output: the one at the same place
// when the sizes match, the nearest one otherwise.
inline size_t gbufferIndex(const GBuffer &gbuffer, int x, int y, int width, int height)
{
	if (gbuffer.width == width && gbuffer.height == height)
		return gbuffer.index(x, y);
	return gbuffer.index(Texels::nearest(x, width, gbuffer.width), Texels::nearest(y, height, gbuffer.height));
}

// A plane's entry; zero for a plane the render left unfilled (shorter than the G-buffer).
template <class T>
inline T planeAt(const std::vector<T> &plane, size_t index)
{
	return index < plane.size() ? plane[index] : T();
}

inline float luminance(const Math::vec4 &color)
{
	return 0.2126f * color.x + 0.7152f * color.y + 0.0722f * color.z;
}

} // namespace PassSupport

} // namespace Orvanta
