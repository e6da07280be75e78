#include "render/TriangleBvh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using Orvanta::TriangleBvh;
using Orvanta::Math::dvec3;

namespace
{

struct Triangle
{
	dvec3 a, b, c;
};

// Every triangle tested: the answer the hierarchy must give.
bool bruteForce(const std::vector<Triangle> &triangles, const dvec3 &origin, const dvec3 &direction, double min_distance)
{
	for (const Triangle &t : triangles)
	{
		const dvec3 e1 = t.b - t.a;
		const dvec3 e2 = t.c - t.a;
		const dvec3 normal = cross(e1, e2);
		const double along = dot(normal, direction);
		if (std::fabs(along) < 1e-12)
			continue;
		const double distance = dot(normal, t.a - origin) / along;
		if (distance <= min_distance)
			continue;
		const dvec3 p = origin + direction * distance;
		// Inside when p lies on the inner side of all three edges.
		const bool inside = dot(cross(t.b - t.a, p - t.a), normal) >= 0 && dot(cross(t.c - t.b, p - t.b), normal) >= 0
			&& dot(cross(t.a - t.c, p - t.c), normal) >= 0;
		if (inside)
			return true;
	}
	return false;
}

} // namespace

TEST(TriangleBvhTest, AnswersAsTestingEveryTriangle)
{
	std::mt19937 random(7);
	std::uniform_real_distribution<double> place(-10.0, 10.0);
	std::uniform_real_distribution<double> size(-1.5, 1.5);
	std::vector<Triangle> triangles;
	TriangleBvh bvh;
	for (int i = 0; i < 300; ++i)
	{
		const dvec3 centre(place(random), place(random), place(random));
		const Triangle t{centre + dvec3(size(random), size(random), size(random)),
			centre + dvec3(size(random), size(random), size(random)), centre + dvec3(size(random), size(random), size(random))};
		triangles.push_back(t);
		bvh.addTriangle(t.a, t.b, t.c);
	}
	bvh.build();
	EXPECT_EQ(bvh.getNumTriangles(), 300);
	EXPECT_GT(bvh.getExtent(), 20.0);

	int hits = 0;
	for (int i = 0; i < 2000; ++i)
	{
		const dvec3 origin(place(random), place(random), place(random));
		const dvec3 direction = normalize(dvec3(size(random), size(random), size(random)));
		const bool expected = bruteForce(triangles, origin, direction, 1e-9);
		EXPECT_EQ(bvh.occluded(origin, direction, 1e-9), expected) << i;
		hits += expected;
	}
	EXPECT_GT(hits, 100) << "the rays must hit often enough to test anything";
	EXPECT_LT(hits, 1900);
}

TEST(TriangleBvhTest, EdgeCases)
{
	TriangleBvh empty;
	empty.build();
	EXPECT_FALSE(empty.occluded(dvec3(), dvec3(0, 0, 1), 0.0));
	EXPECT_EQ(empty.getExtent(), 0.0);

	TriangleBvh bvh;
	bvh.addTriangle(dvec3(0, 0, 0), dvec3(1, 1, 1), dvec3(2, 2, 2)); // no area: hides nothing
	bvh.addTriangle(dvec3(-1, -1, 2), dvec3(1, -1, 2), dvec3(0, 1, 2));
	bvh.build();
	EXPECT_EQ(bvh.getNumTriangles(), 1);
	EXPECT_TRUE(bvh.occluded(dvec3(0, 0, 0), dvec3(0, 0, 1), 0.0));
	EXPECT_FALSE(bvh.occluded(dvec3(0, 0, 0), dvec3(0, 0, -1), 0.0)) << "behind the ray";
	EXPECT_FALSE(bvh.occluded(dvec3(0, 0, 0), dvec3(0, 0, 1), 2.5)) << "nearer than the minimum distance";
	EXPECT_FALSE(bvh.occluded(dvec3(0, 0, 0), dvec3(1, 0, 0), 0.0)) << "parallel to its plane";
}
