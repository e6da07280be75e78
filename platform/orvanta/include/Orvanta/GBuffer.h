#pragma once

#include <Orvanta/Math.h>

#include <cstdint>
#include <vector>

namespace Orvanta
{

// What one render of a Viewport wrote per pixel, read by the pass materials at the render's events.
// Rows top to bottom; every plane has width x height entries, zero where nothing was drawn.
struct GBuffer
{
	int width = 0;
	int height = 0;

	// 1 where a surface passed the depth and alpha tests, 0 elsewhere.
	std::vector<uint8_t> coverage;
	// The distance in front of the camera along its view axis.
	std::vector<float> depth;
	// Unit normal in view space (x right, y up, z towards the camera), turned to face the camera.
	std::vector<Math::vec4> normal;
	// Albedo: the material's colour times its albedo texel, 0..1; alpha its alpha (alpha-tested: below
	// 0.5 is not drawn).
	std::vector<Math::vec4> albedo;
	// Shading parameters: metalness, roughness, specular, microfiber.
	std::vector<Math::vec4> shading;
	// The baked sky light (BakeLighting), 1 under an open sky.
	std::vector<float> baked_ao;
	// Screen-space ambient occlusion from the depth plane, 1 unoccluded.
	std::vector<float> ssao;
	// How much light passes through the surface (0 for the opaque materials the engine knows).
	std::vector<float> translucence;
	// The lit colour: Lambert over the lights plus the environment's mean colour; alpha the coverage.
	// Filled in render modes 0 and 2 only.
	std::vector<Math::vec4> lit;

	// Sizes every plane to width x height, all at zero; a smaller size gives back the memory of a larger.
	void resize(int width, int height);
	// Zeroes entries [first, last) of every plane (whole rows, for a render that keeps the size).
	void clear(size_t first, size_t last);
	size_t index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x); }

private:
	// The one list of planes that resize and clear walk, so a new plane cannot be left out of either.
	template <class Visit>
	void forEachPlane(Visit &&visit)
	{
		visit(coverage);
		visit(depth);
		visit(normal);
		visit(albedo);
		visit(shading);
		visit(baked_ao);
		visit(ssao);
		visit(translucence);
		visit(lit);
	}
};

} // namespace Orvanta
