#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/Ptr.h>

// Hand-made silhouette pictures: R8, covered (255) inside the rectangle x0..x1, y0..y1 (inclusive),
// empty elsewhere; a rectangle with x1 < x0 covers nothing.
struct CoveredRect
{
	int x0 = 0;
	int y0 = 0;
	int x1 = -1;
	int y1 = -1;
};

inline Orvanta::Ptr<Orvanta::Image> makeSilhouette(int width, int height, const CoveredRect &rect)
{
	auto image = Orvanta::Image::create();
	image->create2D(width, height, Orvanta::Image::FORMAT_R8);
	for (int y = rect.y0; y <= rect.y1; ++y)
		for (int x = rect.x0; x <= rect.x1; ++x)
			image->setPixel(x, y, Orvanta::Image::pack(255, 0, 0));
	return image;
}
