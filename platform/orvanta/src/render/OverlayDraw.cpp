#include "OverlayDraw.h"

#include <algorithm>
#include <cmath>

namespace Orvanta
{
namespace render
{

namespace
{

// Handles, not areas: a larger square is drawn at this size.
const int max_square = 64;

void blendPixel(Image &image, int x, int y, uint32_t color)
{
	if (x < 0 || y < 0 || x >= image.getWidth() || y >= image.getHeight())
		return;
	uint8_t *pixel = image.getPixels() + static_cast<size_t>(y) * image.getStride() + static_cast<size_t>(x) * 4;
	const int alpha = color & 0xff;
	for (int channel = 0; channel < 3; ++channel)
	{
		const int source = (color >> (24 - 8 * channel)) & 0xff;
		pixel[channel] = static_cast<uint8_t>((source * alpha + pixel[channel] * (255 - alpha) + 127) / 255);
	}
	pixel[3] = static_cast<uint8_t>(std::max<int>(pixel[3], alpha));
}

// Liang-Barsky: cuts the segment to the box; false when nothing of it is inside.
bool clipToBox(double &x0, double &y0, double &x1, double &y1, double min_x, double min_y, double max_x, double max_y)
{
	const double dx = x1 - x0, dy = y1 - y0;
	double t0 = 0.0, t1 = 1.0;
	const double p[4] = {-dx, dx, -dy, dy};
	const double q[4] = {x0 - min_x, max_x - x0, y0 - min_y, max_y - y0};
	for (int i = 0; i < 4; ++i)
	{
		if (p[i] == 0.0)
		{
			if (q[i] < 0.0)
				return false;
			continue;
		}
		const double t = q[i] / p[i];
		if (p[i] < 0.0)
			t0 = std::max(t0, t);
		else
			t1 = std::min(t1, t);
		if (t0 > t1)
			return false;
	}
	const double sx = x0, sy = y0;
	x0 = sx + dx * t0;
	y0 = sy + dy * t0;
	x1 = sx + dx * t1;
	y1 = sy + dy * t1;
	return true;
}

bool usable(const Image &image)
{
	return image.getFormat() == Image::FORMAT_RGBA8 && image.getWidth() > 0 && image.getHeight() > 0 &&
		!image.isArray();
}

} // namespace

void drawOverlayLine(Image &image, double x0, double y0, double x1, double y1, uint32_t color)
{
	if (!usable(image) || !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
		return;
	if (!clipToBox(x0, y0, x1, y1, -1.0, -1.0, image.getWidth(), image.getHeight()))
		return;
	// After the clip the segment spans at most the picture's diagonal, so the steps are bounded.
	const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))));
	const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
	for (int i = 0; i <= steps; ++i)
	{
		const double t = static_cast<double>(i) / steps;
		const int x = static_cast<int>(std::floor(x0 + (x1 - x0) * t));
		const int y = static_cast<int>(std::floor(y0 + (y1 - y0) * t));
		blendPixel(image, x, y, color);
		blendPixel(image, steep ? x + 1 : x, steep ? y : y + 1, color);
	}
}

void drawOverlaySquare(Image &image, double x, double y, int size, uint32_t color)
{
	if (!usable(image) || !std::isfinite(x) || !std::isfinite(y) || size < 1)
		return;
	size = std::min(size, max_square);
	const double half = size * 0.5;
	if (x + half < 0.0 || y + half < 0.0 || x - half > image.getWidth() || y - half > image.getHeight())
		return;
	const int left = static_cast<int>(std::floor(x - half));
	const int top = static_cast<int>(std::floor(y - half));
	for (int row = -1; row <= size; ++row)
		for (int column = -1; column <= size; ++column)
		{
			const bool edge = row < 0 || column < 0 || row == size || column == size;
			blendPixel(image, left + column, top + row, edge ? 0x000000ffu : color);
		}
}

} // namespace render
} // namespace Orvanta
