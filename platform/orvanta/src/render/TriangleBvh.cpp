#include "TriangleBvh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvanta
{

using Math::dvec3;

namespace
{

const int LEAF_SIZE = 4;

void grow(dvec3 &min, dvec3 &max, const dvec3 &p)
{
	for (int axis = 0; axis < 3; ++axis)
	{
		min[axis] = std::min(min[axis], p[axis]);
		max[axis] = std::max(max[axis], p[axis]);
	}
}

} // namespace

void TriangleBvh::addTriangle(const dvec3 &a, const dvec3 &b, const dvec3 &c)
{
	const dvec3 edge1 = b - a;
	const dvec3 edge2 = c - a;
	// Degenerate triangles can hide nothing.
	if (dot(cross(edge1, edge2), cross(edge1, edge2)) == 0.0)
		return;
	triangles_.push_back({a, edge1, edge2, (a + b + c) * (1.0 / 3.0)});
}

void TriangleBvh::build()
{
	nodes_.clear();
	if (triangles_.empty())
		return;
	nodes_.reserve(triangles_.size() * 2 / LEAF_SIZE + 2);
	nodes_.emplace_back();
	buildNode(0, 0, static_cast<int>(triangles_.size()));
}

void TriangleBvh::buildNode(int index, int begin, int end)
{
	const double big = std::numeric_limits<double>::max();
	Box box{dvec3(big, big, big), dvec3(-big, -big, -big)};
	Box centres = box;
	for (int i = begin; i < end; ++i)
	{
		const Triangle &t = triangles_[static_cast<size_t>(i)];
		grow(box.min, box.max, t.a);
		grow(box.min, box.max, t.a + t.edge1);
		grow(box.min, box.max, t.a + t.edge2);
		grow(centres.min, centres.max, t.centre);
	}
	nodes_[static_cast<size_t>(index)].box = box;
	if (end - begin <= LEAF_SIZE)
	{
		nodes_[static_cast<size_t>(index)].first = begin;
		nodes_[static_cast<size_t>(index)].count = end - begin;
		return;
	}
	int axis = 0;
	const dvec3 size = centres.max - centres.min;
	if (size.y > size[axis])
		axis = 1;
	if (size.z > size[axis])
		axis = 2;
	const int middle = begin + (end - begin) / 2;
	std::nth_element(triangles_.begin() + begin, triangles_.begin() + middle, triangles_.begin() + end,
		[axis](const Triangle &l, const Triangle &r) { return l.centre[axis] < r.centre[axis]; });

	// Both children side by side, so an inner node needs only the first one's index.
	const int children = static_cast<int>(nodes_.size());
	nodes_[static_cast<size_t>(index)].first = children;
	nodes_[static_cast<size_t>(index)].count = 0;
	nodes_.resize(nodes_.size() + 2);
	buildNode(children, begin, middle);
	buildNode(children + 1, middle, end);
}

double TriangleBvh::getExtent() const
{
	if (nodes_.empty())
		return 0.0;
	const dvec3 diagonal = nodes_[0].box.max - nodes_[0].box.min;
	return std::sqrt(dot(diagonal, diagonal));
}

bool TriangleBvh::hitsBox(const Box &box, const dvec3 &origin, const dvec3 &inverse) const
{
	double near_t = 0.0;
	double far_t = std::numeric_limits<double>::max();
	for (int axis = 0; axis < 3; ++axis)
	{
		double t1 = (box.min[axis] - origin[axis]) * inverse[axis];
		double t2 = (box.max[axis] - origin[axis]) * inverse[axis];
		if (t1 > t2)
			std::swap(t1, t2);
		// NaN from 0 * infinity (a ray in the box's plane) leaves the bounds as they were.
		near_t = t1 > near_t ? t1 : near_t;
		far_t = t2 < far_t ? t2 : far_t;
		if (near_t > far_t)
			return false;
	}
	return true;
}

bool TriangleBvh::hitsTriangle(const Triangle &t, const dvec3 &origin, const dvec3 &direction, double min_distance) const
{
	const dvec3 p = cross(direction, t.edge2);
	const double det = dot(t.edge1, p);
	if (std::fabs(det) < 1e-14)
		return false;
	const double inv = 1.0 / det;
	const dvec3 s = origin - t.a;
	const double u = dot(s, p) * inv;
	if (u < 0.0 || u > 1.0)
		return false;
	const dvec3 q = cross(s, t.edge1);
	const double v = dot(direction, q) * inv;
	if (v < 0.0 || u + v > 1.0)
		return false;
	return dot(t.edge2, q) * inv > min_distance;
}

bool TriangleBvh::occluded(const dvec3 &origin, const dvec3 &direction, double min_distance) const
{
	if (nodes_.empty())
		return false;
	const double inf = std::numeric_limits<double>::infinity();
	const dvec3 inverse(direction.x != 0.0 ? 1.0 / direction.x : inf, direction.y != 0.0 ? 1.0 / direction.y : inf,
		direction.z != 0.0 ? 1.0 / direction.z : inf);
	// Depth is about log2(n / LEAF_SIZE) for the median split, far below this.
	int stack[128];
	int top = 0;
	stack[top++] = 0;
	while (top > 0)
	{
		const NodeRecord &node = nodes_[static_cast<size_t>(stack[--top])];
		if (!hitsBox(node.box, origin, inverse))
			continue;
		if (node.count > 0)
		{
			for (int i = node.first; i < node.first + node.count; ++i)
				if (hitsTriangle(triangles_[static_cast<size_t>(i)], origin, direction, min_distance))
					return true;
			continue;
		}
		stack[top++] = node.first;
		stack[top++] = node.first + 1;
	}
	return false;
}

} // namespace Orvanta
