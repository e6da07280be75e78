#pragma once

#include <Orvanta/GBuffer.h>
#include <Orvanta/Math.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/Ptr.h>

#include <QByteArray>

// What the G-buffer tests look through and at.
namespace gbuffer_fixtures
{

constexpr double PI = 3.14159265358979323846;

// An orthographic projection of half-width w between the near and far distances.
Orvanta::Math::mat4 ortho(float w, float near_distance, float far_distance);
Orvanta::Math::mat4 perspective(double fov_degrees, double near_distance, double far_distance);
// The modelview of a camera at y = -distance looking along +Y, the world's +Z up on the screen.
Orvanta::Math::dmat4 frontView(double distance);
// A unit quad in the XZ plane at y = 0, u along +X and v along -Z (v = 0 at the top edge).
Orvanta::Ptr<const Orvanta::Mesh> makeQuad();
// Two quads meeting along the Z axis at x = 0, y = 0, their outer edges at y = depth: seen from -Y,
// a valley (depth < 0, the edges nearer the camera) or a ridge (depth > 0).
Orvanta::Ptr<const Orvanta::Mesh> makeFold(double depth);
// A ".texture" runtime of raw RGBA8 pixels (version 1), rows top to bottom.
QByteArray textureFile(int width, int height, const QByteArray &rgba);

struct Extent
{
	int count = 0;
	int min_x = 1 << 30;
	int max_x = -1;
	int min_y = 1 << 30;
	int max_y = -1;
};
// The covered pixels: how many, and their bounds.
Extent covered(const Orvanta::GBuffer &gbuffer);

} // namespace gbuffer_fixtures
