#include "FacingQuads.h"

#include <Orvanta/Camera.h>
#include <Orvanta/Material.h>
#include <Orvanta/ObjectBillboards.h>
#include <Orvanta/ObjectGrass.h>

#include <algorithm>
#include <cmath>

namespace Orvanta
{

namespace
{

const double PI = 3.14159265358979323846;

Math::dvec3 turned(const Math::dmat4 &m, const Math::dvec3 &d)
{
	return Math::dvec3(m(0, 0) * d.x + m(0, 1) * d.y + m(0, 2) * d.z, m(1, 0) * d.x + m(1, 1) * d.y + m(1, 2) * d.z,
		m(2, 0) * d.x + m(2, 1) * d.y + m(2, 2) * d.z);
}

double largestScale(const Math::dmat4 &m)
{
	const Math::dvec3 scale = Math::getScale(m);
	return std::max(scale.x, std::max(scale.y, scale.z));
}

int gridCount(float value)
{
	if (!(value >= 1.0f))
		return 1;
	return static_cast<int>(std::min<double>(std::round(value), FacingQuads::MAX_CELLS));
}

// An impostor material's "size" is the world width of the views its atlas holds: a unit billboard
// shows the thing at its own size. 1 for any other material.
double viewSize(const Material *material)
{
	const float size = material ? material->getParameterFloat("size") : 0.0f;
	return size > 0.0f && std::isfinite(size) ? size : 1.0;
}

bool drawable(double width, double height)
{
	return width > 0.0 && height > 0.0 && std::isfinite(width) && std::isfinite(height);
}

} // namespace

FacingView FacingView::of(const Camera &camera)
{
	FacingView view;
	view.eye = camera.position;
	view.right = camera.getRight();
	view.up = camera.getUp();
	view.forward = camera.getForward();
	return view;
}

FacingView FacingView::of(const Math::dmat4 &modelview, bool orthographic)
{
	const Math::dmat4 world = Math::inverse(modelview);
	FacingView view;
	view.eye = world.getTranslate();
	view.right = Math::normalize(Math::getColumn(world, 0));
	view.up = Math::normalize(Math::getColumn(world, 1));
	view.forward = Math::normalize(Math::getColumn(world, 2)) * -1.0;
	view.orthographic = orthographic;
	return view;
}

FacingQuads::FacingQuads(Kind kind, const Math::dmat4 &transform, std::vector<Quad> quads)
	: kind_(kind)
	, transform_(transform)
	, quads_(std::make_shared<const std::vector<Quad>>(std::move(quads)))
{
}

Ptr<FacingQuads> FacingQuads::of(const Node &node)
{
	std::vector<Quad> quads;
	if (const auto *billboards = dynamic_cast<const ObjectBillboards *>(&node))
	{
		const double size = viewSize(billboards->getMaterial(0).get());
		for (int i = 0; i < billboards->getNumBillboards(); ++i)
		{
			Quad quad;
			quad.width = billboards->getWidth(i) * size;
			quad.height = billboards->getHeight(i) * size;
			if (drawable(quad.width, quad.height))
				quads.push_back(quad);
		}
		return std::make_shared<FacingQuads>(BILLBOARDS, node.getWorldTransform(), std::move(quads));
	}
	if (const auto *grass = dynamic_cast<const ObjectGrass *>(&node))
	{
		for (const ObjectGrass::Blade &blade : grass->getBlades())
			quads.push_back({blade.position, blade.width, blade.height});
		return std::make_shared<FacingQuads>(GRASS, node.getWorldTransform(), std::move(quads));
	}
	return nullptr;
}

void FacingQuads::setAtlas(const Material *material)
{
	if (!material)
		setAtlas(1, 1);
	else
		setAtlas(gridCount(material->getParameterFloat("phi")), gridCount(material->getParameterFloat("theta")));
}

void FacingQuads::setAtlas(int columns, int rows)
{
	columns_ = std::max(1, std::min(columns, MAX_CELLS));
	rows_ = std::max(1, std::min(rows, MAX_CELLS));
}

Math::WorldBoundBox FacingQuads::getBounds() const
{
	Math::WorldBoundBox box;
	if (kind_ == BILLBOARDS)
	{
		// Turned any way, a quad stays inside the sphere of its half diagonal.
		const double scale = largestScale(transform_);
		for (const Quad &quad : *quads_)
		{
			const Math::dvec3 centre = transform_ * quad.position;
			const double radius = scale * 0.5 * std::sqrt(quad.width * quad.width + quad.height * quad.height);
			box.expand(centre - Math::dvec3(radius, radius, radius));
			box.expand(centre + Math::dvec3(radius, radius, radius));
		}
		return box;
	}
	// Grass turns about the node's Z axis: bounded in the node's frame, then taken to the world.
	Math::WorldBoundBox local;
	for (const Quad &quad : *quads_)
	{
		const double half = 0.5 * quad.width;
		local.expand(quad.position - Math::dvec3(half, half, 0.0));
		local.expand(quad.position + Math::dvec3(half, half, quad.height));
	}
	if (!local.isValid())
		return box;
	for (int corner = 0; corner < 8; ++corner)
		box.expand(transform_
			* Math::dvec3((corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
				(corner & 4) ? local.max.z : local.min.z));
	return box;
}

Ptr<const Mesh> FacingQuads::makeBoundsMesh(Math::dvec3 &centre) const
{
	const Math::WorldBoundBox box = getBounds();
	if (!box.isValid())
		return nullptr;
	// Around the centre: a mesh holds floats, too coarse for world positions far from the origin.
	centre = (box.min + box.max) * 0.5;
	const Math::dvec3 half = (box.max - box.min) * 0.5;
	Vector<float> positions;
	for (int corner = 0; corner < 8; ++corner)
	{
		positions.append(static_cast<float>((corner & 1) ? half.x : -half.x));
		positions.append(static_cast<float>((corner & 2) ? half.y : -half.y));
		positions.append(static_cast<float>((corner & 4) ? half.z : -half.z));
	}
	Mesh::Surface quads;
	quads.name = "quads";
	auto mesh = std::make_shared<Mesh>();
	if (!mesh->create(positions, {}, {quads}))
		return nullptr;
	return mesh;
}

FacingQuads::Cell FacingQuads::cell(const FacingView &view) const
{
	Math::dvec3 towards = view.orthographic ? view.forward * -1.0 : view.eye - transform_.getTranslate();
	if (!(Math::dot(towards, towards) > 0.0))
		towards = view.forward * -1.0;
	// Into the node's frame by its rotation alone: the atlas' views ignore the node's scale.
	const Math::dmat4 rotation = Math::rotationOf(transform_);
	const Math::dvec3 local(Math::dot(Math::getColumn(rotation, 0), towards),
		Math::dot(Math::getColumn(rotation, 1), towards), Math::dot(Math::getColumn(rotation, 2), towards));
	return cellOf(local, columns_, rows_);
}

FacingQuads::Cell FacingQuads::cellOf(const Math::dvec3 &direction, int columns, int rows)
{
	columns = std::max(1, columns);
	rows = std::max(1, rows);
	Cell result;
	// 0 towards -Y, pi / 2 towards +X, pi towards +Y.
	const double azimuth = std::atan2(direction.x, -direction.y);
	const double column = std::round((PI - azimuth) * columns / (2.0 * PI));
	if (std::isfinite(column))
		result.column = ((static_cast<int>(column) % columns) + columns) % columns;
	const double elevation = std::atan2(direction.z, std::sqrt(direction.x * direction.x + direction.y * direction.y));
	const double row = std::round(elevation * 180.0 / PI * rows / 90.0);
	if (std::isfinite(row))
		result.row = static_cast<int>(std::max(0.0, std::min(row, static_cast<double>(rows - 1))));
	return result;
}

FacingQuads::Axes FacingQuads::axesFor(const FacingView &view) const
{
	Axes axes;
	if (kind_ == BILLBOARDS)
	{
		const double scale = largestScale(transform_);
		axes.across = view.right * scale;
		axes.up = view.up * scale;
		axes.centred = true;
		return axes;
	}
	// The view's right taken into the node's frame and laid flat: the blade turns about Z only.
	Math::dvec3 side = turned(Math::inverse(transform_), view.right);
	side.z = 0.0;
	side = Math::normalize(side);
	if (!(Math::dot(side, side) > 0.5))
		side = Math::dvec3(1.0, 0.0, 0.0);
	axes.across = turned(transform_, side);
	axes.up = Math::getColumn(transform_, 2);
	return axes;
}

} // namespace Orvanta
