#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstdint>

namespace Orvanta
{

class Camera;
class Image;

class Visualizer
{
public:
	static void setSize(int size);
	static int getSize();
	static void setTextureName(const char *name);
	static String getTextureName();
	// Back to the start-up values (engine shutdown); the layers go too.
	static void reset();

	// Helpers a tool shows in the editor's scene viewports, in world space, drawn over the picture
	// without depth so they are never hidden (a track's path and keys). Colours are 0xRRGGBBAA.
	struct Line
	{
		Math::dvec3 from;
		Math::dvec3 to;
		uint32_t color = 0xffffffffu;
		friend bool operator==(const Line &a, const Line &b)
		{
			return a.from == b.from && a.to == b.to && a.color == b.color;
		}
	};
	// A square of size pixels a side, outlined in black.
	struct Point
	{
		Math::dvec3 at;
		int size = 7;
		uint32_t color = 0xffffffffu;
		friend bool operator==(const Point &a, const Point &b)
		{
			return a.at == b.at && a.size == b.size && a.color == b.color;
		}
	};
	// Each owner sets its whole layer at once; an empty layer is removed. Layers draw in the order
	// they were first set.
	static void setLayer(const char *owner, const Vector<Line> &lines, const Vector<Point> &points);
	static void clearLayer(const char *owner);
	// Counts the changes of the layers' content, so a view draws again only when they changed.
	static long long getLayersRevision();
	// Draws every layer into an RGBA8 picture seen from the camera (lines clipped to the view; what
	// lies behind the camera is left out). Other formats are left as they are. True when there was a
	// layer to draw: the picture is then no longer the world's alone.
	static bool renderLayers(const Camera &camera, Image &image);
};

} // namespace Orvanta
