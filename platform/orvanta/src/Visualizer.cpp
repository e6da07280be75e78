#include <Orvanta/Visualizer.h>

#include "render/OverlayDraw.h"

#include <Orvanta/Camera.h>
#include <Orvanta/Image.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Orvanta
{

namespace
{

const int default_size = 64;

struct Layer
{
	std::string owner;
	Vector<Visualizer::Line> lines;
	Vector<Visualizer::Point> points;
};

struct VisualizerState
{
	std::mutex mutex;
	int size = default_size;
	String texture_name;
	std::vector<Layer> layers;
	long long layers_revision = 0;
};

VisualizerState &state()
{
	static VisualizerState instance;
	return instance;
}

// The part of the segment in front of the camera's near plane, in world space; false when none.
bool clipToFront(const Camera &camera, Math::dvec3 &from, Math::dvec3 &to)
{
	// Just inside the plane, so the projection of a cut end still counts as in front.
	const double near = camera.znear * 1.001;
	const double z0 = camera.toView(from).z;
	const double z1 = camera.toView(to).z;
	if (z0 < near && z1 < near)
		return false;
	if (z0 < near)
		from = from + (to - from) * ((near - z0) / (z1 - z0));
	else if (z1 < near)
		to = to + (from - to) * ((near - z1) / (z0 - z1));
	return true;
}

void drawLayer(const Layer &layer, const Camera &camera, Image &image)
{
	const int width = image.getWidth();
	const int height = image.getHeight();
	for (const Visualizer::Line &line : layer.lines)
	{
		Math::dvec3 from = line.from, to = line.to;
		double x0, y0, x1, y1;
		if (clipToFront(camera, from, to) && camera.project(from, width, height, x0, y0) &&
			camera.project(to, width, height, x1, y1))
			render::drawOverlayLine(image, x0, y0, x1, y1, line.color);
	}
	for (const Visualizer::Point &point : layer.points)
	{
		double x, y;
		if (camera.project(point.at, width, height, x, y))
			render::drawOverlaySquare(image, x, y, point.size, point.color);
	}
}

} // namespace

void Visualizer::setSize(int size)
{
	std::lock_guard<std::mutex> lock(state().mutex);
	state().size = size;
}

int Visualizer::getSize()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	return state().size;
}

void Visualizer::setTextureName(const char *name)
{
	std::lock_guard<std::mutex> lock(state().mutex);
	state().texture_name = String(name);
}

String Visualizer::getTextureName()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	return state().texture_name;
}

void Visualizer::reset()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	state().size = default_size;
	state().texture_name.clear();
	if (!state().layers.empty())
	{
		state().layers.clear();
		++state().layers_revision;
	}
}

void Visualizer::setLayer(const char *owner, const Vector<Line> &lines, const Vector<Point> &points)
{
	if (lines.empty() && points.empty())
	{
		clearLayer(owner);
		return;
	}
	const std::string name(owner ? owner : "");
	std::lock_guard<std::mutex> lock(state().mutex);
	for (Layer &layer : state().layers)
		if (layer.owner == name)
		{
			if (layer.lines == lines && layer.points == points)
				return;
			layer.lines = lines;
			layer.points = points;
			++state().layers_revision;
			return;
		}
	state().layers.push_back(Layer{name, lines, points});
	++state().layers_revision;
}

void Visualizer::clearLayer(const char *owner)
{
	const std::string name(owner ? owner : "");
	std::lock_guard<std::mutex> lock(state().mutex);
	auto &layers = state().layers;
	for (auto it = layers.begin(); it != layers.end(); ++it)
		if (it->owner == name)
		{
			layers.erase(it);
			++state().layers_revision;
			return;
		}
}

long long Visualizer::getLayersRevision()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	return state().layers_revision;
}

bool Visualizer::renderLayers(const Camera &camera, Image &image)
{
	std::vector<Layer> layers;
	{
		std::lock_guard<std::mutex> lock(state().mutex);
		if (state().layers.empty())
			return false;
		layers = state().layers;
	}
	for (const Layer &layer : layers)
		drawLayer(layer, camera, image);
	return true;
}

} // namespace Orvanta
