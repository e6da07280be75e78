#pragma once

#include <algorithm>

namespace Orvanta
{

// Calls visit(x, y, w0, w1, w2) for each pixel whose centre lies in the screen triangle t (corners
// t.x, t.y; bounds t.min_x..t.max_x, t.min_y..t.max_y) within rows [row_begin, row_end), with the
// barycentric weights of corners 0, 1, 2, signed by the winding so both windings fill.
template <class Triangle, class Visit>
void fillTriangleRows(const Triangle &t, int row_begin, int row_end, Visit &&visit)
{
	const int y0 = std::max(t.min_y, row_begin);
	const int y1 = std::min(t.max_y, row_end - 1);
	if (y0 > y1)
		return;
	const float area = (t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - (t.x[2] - t.x[0]) * (t.y[1] - t.y[0]);
	if (area == 0.0f)
		return;
	const float inv_area = 1.0f / area;
	for (int y = y0; y <= y1; ++y)
	{
		const float py = y + 0.5f;
		for (int x = t.min_x; x <= t.max_x; ++x)
		{
			const float px = x + 0.5f;
			const float w0 = ((t.x[1] - px) * (t.y[2] - py) - (t.x[2] - px) * (t.y[1] - py)) * inv_area;
			const float w1 = ((t.x[2] - px) * (t.y[0] - py) - (t.x[0] - px) * (t.y[2] - py)) * inv_area;
			const float w2 = 1.0f - w0 - w1;
			if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f)
				continue;
			visit(x, y, w0, w1, w2);
		}
	}
}

} // namespace Orvanta
