#include <Orvanta/Decal.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/ObjectMeshCluster.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/ObjectMeshDynamic.h>
#include <Orvanta/ObjectMeshSkinned.h>
#include <Orvanta/ObjectMeshSplineCluster.h>

#include "../NodeFile.h"
#include "Scatter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Orvanta
{

ObjectMeshCluster::ObjectMeshCluster() : Object(OBJECT_MESH_CLUSTER) {}

Ptr<Node> ObjectMeshCluster::clone() const
{
	auto copy = std::make_shared<ObjectMeshCluster>();
	copyObjectTo(*copy);
	copy->instances_ = instances_;
	return copy;
}

ObjectMeshClutter::ObjectMeshClutter() : ObjectScatter(OBJECT_MESH_CLUTTER) {}

Ptr<Node> ObjectMeshClutter::clone() const
{
	auto copy = std::make_shared<ObjectMeshClutter>();
	copyObjectTo(*copy);
	copy->scatter_ = scatter_;
	copy->min_scale_mean_ = min_scale_mean_;
	copy->min_scale_spread_ = min_scale_spread_;
	copy->max_scale_mean_ = max_scale_mean_;
	copy->max_scale_spread_ = max_scale_spread_;
	copy->offset_mean_ = offset_mean_;
	copy->offset_spread_ = offset_spread_;
	copy->rotation_mean_ = rotation_mean_;
	copy->rotation_spread_ = rotation_spread_;
	return copy;
}

namespace
{

const double TWO_PI = 6.283185307179586;

// Turned by angle (radians) about Z, then moved to position.
Math::dmat4 turnedAboutZ(double angle, const Math::dvec3 &position)
{
	Math::dmat4 m = Math::dmat4::translation(position);
	m(0, 0) = m(1, 1) = std::cos(angle);
	m(1, 0) = std::sin(angle);
	m(0, 1) = -m(1, 0);
	return m;
}

} // namespace

Vector<Math::dmat4> ObjectMeshClutter::getInstanceTransforms() const
{
	const int count = scatter_.getCount(MAX_INSTANCES);
	const double size_x = scatter_.size_x;
	const double size_y = scatter_.size_y;
	Vector<Math::dmat4> transforms;
	transforms.reserve(count);
	Scatter scatter(scatter_.seed);
	for (int i = 0; i < count; ++i)
	{
		const double x = (scatter.unit() - 0.5) * size_x;
		const double y = (scatter.unit() - 0.5) * size_y;
		transforms.append(turnedAboutZ(scatter.unit() * TWO_PI, Math::dvec3(x, y, 0.0)));
	}
	return transforms;
}

ObjectMeshSkinned::ObjectMeshSkinned() : Object(OBJECT_MESH_SKINNED) {}

Ptr<Node> ObjectMeshSkinned::clone() const
{
	auto copy = std::make_shared<ObjectMeshSkinned>();
	copyObjectTo(*copy);
	return copy;
}

ObjectMeshDynamic::ObjectMeshDynamic() : Object(OBJECT_MESH_DYNAMIC) {}

Ptr<Node> ObjectMeshDynamic::clone() const
{
	auto copy = std::make_shared<ObjectMeshDynamic>();
	copyObjectTo(*copy);
	copy->mesh_name_ = mesh_name_;
	return copy;
}

ObjectMeshSplineCluster::ObjectMeshSplineCluster() : Object(OBJECT_MESH_SPLINE_CLUSTER) {}

Ptr<Node> ObjectMeshSplineCluster::clone() const
{
	auto copy = std::make_shared<ObjectMeshSplineCluster>();
	copyObjectTo(*copy);
	copy->points_ = points_;
	copy->spacing_ = spacing_;
	return copy;
}

namespace
{

// X along the direction (unit length), Z as near to up as that allows, at the position.
Math::dmat4 following(const Math::dvec3 &direction, const Math::dvec3 &position)
{
	Math::dvec3 side = Math::normalize(Math::cross(Math::dvec3(0.0, 0.0, 1.0), direction));
	// A vertical segment has no side of its own.
	if (!(Math::dot(side, side) > 0.5))
		side = Math::dvec3(0.0, 1.0, 0.0);
	const Math::dvec3 up = Math::cross(direction, side);
	Math::dmat4 m = Math::dmat4::translation(position);
	for (int row = 0; row < 3; ++row)
	{
		m(row, 0) = direction[row];
		m(row, 1) = side[row];
		m(row, 2) = up[row];
	}
	return m;
}

} // namespace

Vector<Math::dmat4> ObjectMeshSplineCluster::getInstanceTransforms() const
{
	if (!(spacing_ > 0.0))
		return {};
	// Repeated points make segments of no length and no direction: they are skipped.
	std::vector<Math::dvec3> points;
	for (const Math::dvec3 &p : points_)
	{
		if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
			return {};
		if (points.empty() || p != points.back())
			points.push_back(p);
	}
	if (points.size() < 2)
		return {};
	// ends[i]: the length along the line to the end of segment i.
	std::vector<double> ends;
	double total = 0.0;
	for (size_t i = 1; i < points.size(); ++i)
	{
		const Math::dvec3 d = points[i] - points[i - 1];
		total += std::sqrt(Math::dot(d, d));
		ends.push_back(total);
	}
	if (!std::isfinite(total))
		return {};
	// A hair over the quotient, so a length that is a whole number of spacings keeps its last copy
	// despite rounding (0.7 / 0.1 is 6.999...).
	const double copies = std::floor(total / spacing_ * (1.0 + 1e-12) + 1e-9) + 1.0;
	const int count = static_cast<int>(std::min(copies, static_cast<double>(MAX_INSTANCES)));
	Vector<Math::dmat4> transforms;
	transforms.reserve(count);
	size_t segment = 0;
	for (int k = 0; k < count; ++k)
	{
		const double along = k * spacing_;
		while (segment + 1 < ends.size() && along > ends[segment])
			++segment;
		const double start = segment == 0 ? 0.0 : ends[segment - 1];
		const Math::dvec3 direction = Math::normalize(points[segment + 1] - points[segment]);
		const double into = std::min(along - start, ends[segment] - start);
		transforms.append(following(direction, points[segment] + direction * into));
	}
	return transforms;
}

OGUID Decal::getMaterialGUID() const
{
	return material_.empty() ? OGUID() : FileSystem::getGUID(material_.get());
}

void Decal::copyDecalTo(Decal &copy) const
{
	copyBaseTo(copy);
	copy.material_ = material_;
	copy.viewport_mask_ = viewport_mask_;
	copy.min_visible_ = min_visible_;
	copy.max_visible_ = max_visible_;
	copy.min_fade_ = min_fade_;
	copy.max_fade_ = max_fade_;
}

DecalMesh::DecalMesh() : Decal(DECAL_MESH) {}

Ptr<Node> DecalMesh::clone() const
{
	auto copy = std::make_shared<DecalMesh>();
	copyDecalTo(*copy);
	copy->mesh_ = mesh_;
	copy->mesh_error_ = mesh_error_;
	copy->mesh_render_ = mesh_render_;
	return copy;
}

NodeReference::NodeReference() : Node(NODE_REFERENCE) {}

Ptr<NodeReference> NodeReference::create(const char *path, String *error)
{
	Vector<Ptr<Node>> roots;
	String reason;
	if (!NodeFile::read(path, true, roots, reason))
	{
		const String message =
			String::format("Can't load node reference \"%s\": %s", path ? path : "", reason.get());
		Log::warning("%s\n", message.get());
		if (error)
			*error = message;
		return nullptr;
	}
	auto reference = std::make_shared<NodeReference>();
	reference->setNodePath(path);
	reference->setContents(roots);
	return reference;
}

Ptr<Node> NodeReference::clone() const
{
	auto copy = std::make_shared<NodeReference>();
	copyBaseTo(*copy);
	copy->path_ = path_;
	return copy;
}

} // namespace Orvanta
