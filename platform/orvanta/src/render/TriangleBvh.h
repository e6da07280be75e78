#pragma once

#include <Orvanta/Math.h>

#include <vector>

namespace Orvanta
{

// A bounding-volume hierarchy over world-space triangles, answering "does this ray hit anything"
// in about log(n) box tests instead of one test per triangle.
class TriangleBvh
{
public:
	void addTriangle(const Math::dvec3 &a, const Math::dvec3 &b, const Math::dvec3 &c);
	// After the last addTriangle; O(n log n).
	void build();

	// Whether the ray from origin along the unit direction hits a triangle farther than min_distance.
	bool occluded(const Math::dvec3 &origin, const Math::dvec3 &direction, double min_distance) const;

	int getNumTriangles() const { return static_cast<int>(triangles_.size()); }
	// The diagonal of the box around every triangle; 0 when empty.
	double getExtent() const;

private:
	struct Triangle
	{
		Math::dvec3 a;
		Math::dvec3 edge1;
		Math::dvec3 edge2;
		Math::dvec3 centre;
	};
	struct Box
	{
		Math::dvec3 min;
		Math::dvec3 max;
	};
	struct NodeRecord
	{
		Box box;
		// Leaves: triangles [first, first + count); inner nodes: count 0, children at first, first + 1.
		int first = 0;
		int count = 0;
	};

	// Fills node index with triangles [begin, end).
	void buildNode(int index, int begin, int end);
	bool hitsBox(const Box &box, const Math::dvec3 &origin, const Math::dvec3 &inverse) const;
	bool hitsTriangle(const Triangle &t, const Math::dvec3 &origin, const Math::dvec3 &direction,
		double min_distance) const;

	std::vector<Triangle> triangles_;
	std::vector<NodeRecord> nodes_;
};

} // namespace Orvanta
