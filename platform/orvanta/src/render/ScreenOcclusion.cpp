#include "ScreenOcclusion.h"

#include <algorithm>
#include <cmath>

namespace Orvanta
{

namespace
{

using Math::dvec3;

// Up to this size every pixel gets its own estimate.
constexpr int DIRECT_SIZE = 512;
constexpr int DIRECTIONS[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
constexpr int NUM_SAMPLES = 16;

dvec3 normalAt(const GBuffer &g, size_t i)
{
	return dvec3(g.normal[i].x, g.normal[i].y, g.normal[i].z);
}

} // namespace

ScreenOcclusion::ScreenOcclusion(const Math::mat4 &projection, float intensity, const GBuffer &gbuffer)
	: projection_(projection)
	, intensity_(intensity)
	, width_(gbuffer.width)
	, height_(gbuffer.height)
{
	const int side = std::max(1, std::min(width_, height_));
	block_ = std::max(1, side / DIRECT_SIZE);
	// The radius grows with the picture, so a supersampled render sees the same neighbourhood.
	radius_ = std::max(2, side / 32);
	const Math::mat4 &p = projection_;
	det_ = double(p(0, 0)) * p(1, 1) - double(p(0, 1)) * p(1, 0);
	solvable_ = p(3, 0) == 0.0f && p(3, 1) == 0.0f && det_ != 0.0;
}

dvec3 ScreenOcclusion::viewPoint(double x, double y, double depth) const
{
	// x and y solved from the projection's first two rows at the depth's z and w.
	const Math::mat4 &p = projection_;
	const double z = -depth;
	const double w = p(3, 2) * z + p(3, 3);
	const double ndc_x = x / width_ * 2.0 - 1.0;
	const double ndc_y = 1.0 - y / height_ * 2.0;
	const double rx = ndc_x * w - p(0, 2) * z - p(0, 3);
	const double ry = ndc_y * w - p(1, 2) * z - p(1, 3);
	return dvec3((rx * p(1, 1) - ry * p(0, 1)) / det_, (ry * p(0, 0) - rx * p(1, 0)) / det_, z);
}

float ScreenOcclusion::occlusionAt(const GBuffer &g, int x, int y) const
{
	const size_t i = g.index(x, y);
	const dvec3 centre = viewPoint(x + 0.5, y + 0.5, g.depth[i]);
	const dvec3 beside = viewPoint(x + 1.5, y + 0.5, g.depth[i]) - centre;
	const double reach = radius_ * std::sqrt(dot(beside, beside));
	const double reach2 = reach * reach;
	const dvec3 n = normalAt(g, i);
	double occlusion = 0.0;
	for (const auto &direction : DIRECTIONS)
		for (int step = 1; step <= 2; ++step)
		{
			const int sx = x + direction[0] * radius_ * step / 2;
			const int sy = y + direction[1] * radius_ * step / 2;
			if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_)
				continue;
			const size_t j = g.index(sx, sy);
			if (!g.coverage[j])
				continue;
			const dvec3 offset = viewPoint(sx + 0.5, sy + 0.5, g.depth[j]) - centre;
			const double length2 = dot(offset, offset);
			if (!(length2 > 0.0))
				continue;
			// Points above the surface's plane occlude, the nearer the more; a small bias keeps a
			// flat surface's own rounding from darkening it.
			const double rise = dot(n, offset) / std::sqrt(length2) - 0.1;
			if (rise > 0.0)
				occlusion += rise * reach2 / (reach2 + length2);
		}
	// A surface can only be overhung from one side of its plane: half the samples at most.
	return static_cast<float>(std::max(0.0, std::min(1.0, 1.0 - intensity_ * occlusion / (0.5 * NUM_SAMPLES))));
}

void ScreenOcclusion::fill(int begin, int end, GBuffer &g) const
{
	const bool open = !solvable_ || !(intensity_ > 0.0f);
	for (int by = begin; by < end; by += block_)
		for (int bx = 0; bx < width_; bx += block_)
		{
			const int y_end = std::min(by + block_, end);
			const int x_end = std::min(bx + block_, width_);
			// The block's middle pixel stands for the pixels on its surface.
			const int ax = std::min(bx + block_ / 2, width_ - 1);
			const int ay = std::min(by + block_ / 2, height_ - 1);
			const size_t a = g.index(ax, ay);
			const bool anchored = !open && block_ > 1 && g.coverage[a];
			float anchor_value = 1.0f;
			double tolerance = 0.0;
			if (anchored)
			{
				anchor_value = occlusionAt(g, ax, ay);
				const dvec3 beside = viewPoint(ax + 1.5, ay + 0.5, g.depth[a]) - viewPoint(ax + 0.5, ay + 0.5, g.depth[a]);
				tolerance = 2.0 * block_ * std::sqrt(dot(beside, beside));
			}
			for (int y = by; y < y_end; ++y)
				for (int x = bx; x < x_end; ++x)
				{
					const size_t i = g.index(x, y);
					if (!g.coverage[i])
						continue;
					if (open)
						g.ssao[i] = 1.0f;
					else if (anchored && dot(normalAt(g, i), normalAt(g, a)) > 0.98 &&
						std::fabs(g.depth[i] - g.depth[a]) <= tolerance)
						g.ssao[i] = anchor_value;
					else
						g.ssao[i] = occlusionAt(g, x, y);
				}
		}
}

} // namespace Orvanta
