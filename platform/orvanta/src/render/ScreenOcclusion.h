#pragma once

#include <Orvanta/GBuffer.h>
#include <Orvanta/Math.h>

namespace Orvanta
{

// The SSAO plane of a G-buffer whose depth and normals are filled: for each covered pixel, how much
// of the surface's open side the neighbours a few pixels away rise into (1 open, 0 closed in). A big
// picture is estimated once per block of pixels lying on one surface, so its cost stays about that of
// a 512-pixel picture (a supersampled render is halved to about that size anyway).
class ScreenOcclusion
{
public:
	ScreenOcclusion(const Math::mat4 &projection, float intensity, const GBuffer &gbuffer);

	// The side of the square blocks rows are handed out in.
	int getBlockSize() const { return block_; }
	// Fills the plane for rows [begin, end), which start on a block's edge; other rows are not read
	// from the plane, so bands of blocks may be filled at once.
	void fill(int begin, int end, GBuffer &gbuffer) const;

private:
	// The view-space point under a pixel's centre at a depth.
	Math::dvec3 viewPoint(double x, double y, double depth) const;
	// The plane's value at a covered pixel.
	float occlusionAt(const GBuffer &gbuffer, int x, int y) const;

	const Math::mat4 &projection_;
	float intensity_;
	int width_;
	int height_;
	int block_;
	// Neighbours are looked for this many pixels away (and half as far).
	int radius_;
	double det_;
	// Points can be found from depths: the projection's w depends on z alone.
	bool solvable_;
};

} // namespace Orvanta
