#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/ObjectMeshSplineCluster.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using Orvanta::ObjectMeshClutter;
using Orvanta::ObjectMeshSplineCluster;
using Orvanta::Vector;
using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;

namespace
{

const float NAN_F = std::numeric_limits<float>::quiet_NaN();
const float INF_F = std::numeric_limits<float>::infinity();

dvec3 column(const dmat4 &m, int c)
{
	return dvec3(m(0, c), m(1, c), m(2, c));
}

double determinant3(const dmat4 &m)
{
	return Orvanta::Math::dot(column(m, 0), Orvanta::Math::cross(column(m, 1), column(m, 2)));
}

// Rotation columns of unit length at right angles, turning without mirroring.
void expectRigid(const dmat4 &m, const char *name, int index)
{
	for (int c = 0; c < 3; ++c)
	{
		EXPECT_NEAR(Orvanta::Math::dot(column(m, c), column(m, c)), 1.0, 1e-9) << name << " #" << index;
		EXPECT_NEAR(Orvanta::Math::dot(column(m, c), column(m, (c + 1) % 3)), 0.0, 1e-9) << name << " #" << index;
	}
	EXPECT_NEAR(determinant3(m), 1.0, 1e-9) << name << " #" << index;
}

ObjectMeshClutter clutter(int seed, float density, float x, float y)
{
	ObjectMeshClutter node;
	node.setSeed(seed);
	node.setDensity(density);
	node.setSize(x, y);
	return node;
}

} // namespace

TEST(MeshPlacementTest, ClutterCountFollowsDensityTimesAreaWithinBounds)
{
	struct Case
	{
		const char *name;
		float density;
		float x;
		float y;
		int count;
	};
	const Case cases[] = {
		{"one per square unit", 1.0f, 10.0f, 10.0f, 100},
		{"rounded to the nearest", 0.5f, 3.0f, 3.0f, 5},
		{"less than half an instance", 2.0f, 0.1f, 0.1f, 0},
		{"capped", 1000.0f, 100.0f, 100.0f, ObjectMeshClutter::MAX_INSTANCES},
		{"the largest floats", std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 1.0f,
			ObjectMeshClutter::MAX_INSTANCES},
		{"zero density", 0.0f, 10.0f, 10.0f, 0},
		{"negative density", -1.0f, 10.0f, 10.0f, 0},
		{"density not a number", NAN_F, 10.0f, 10.0f, 0},
		{"infinite density", INF_F, 10.0f, 10.0f, 0},
		{"zero width", 1.0f, 0.0f, 10.0f, 0},
		{"negative depth", 1.0f, 10.0f, -10.0f, 0},
		{"width not a number", 1.0f, NAN_F, 10.0f, 0},
		{"infinite depth", 1.0f, 10.0f, INF_F, 0},
	};
	for (const Case &c : cases)
		EXPECT_EQ(clutter(5, c.density, c.x, c.y).getInstanceTransforms().size(), c.count) << c.name;
}

TEST(MeshPlacementTest, ClutterScattersTheSameWayForTheSameSeedInsideItsRectangle)
{
	const Vector<dmat4> first = clutter(42, 2.0f, 8.0f, 4.0f).getInstanceTransforms();
	const Vector<dmat4> again = clutter(42, 2.0f, 8.0f, 4.0f).getInstanceTransforms();
	const Vector<dmat4> other = clutter(43, 2.0f, 8.0f, 4.0f).getInstanceTransforms();
	ASSERT_EQ(first.size(), 64);
	EXPECT_EQ(first, again);
	ASSERT_EQ(other.size(), 64);
	EXPECT_NE(first, other) << "another seed, other places";
	EXPECT_EQ(clutter(-42, 2.0f, 8.0f, 4.0f).getInstanceTransforms().size(), 64) << "negative seeds work too";

	int quadrants[4] = {0, 0, 0, 0};
	std::vector<double> angles;
	for (int i = 0; i < first.size(); ++i)
	{
		const dvec3 p = first[i].getTranslate();
		EXPECT_LE(std::fabs(p.x), 4.0) << i;
		EXPECT_LE(std::fabs(p.y), 2.0) << i;
		EXPECT_EQ(p.z, 0.0) << i;
		EXPECT_EQ(column(first[i], 2), dvec3(0, 0, 1)) << i << ": turned about Z only";
		expectRigid(first[i], "clutter", i);
		++quadrants[(p.x < 0 ? 0 : 1) + (p.y < 0 ? 0 : 2)];
		angles.push_back(std::atan2(first[i](1, 0), first[i](0, 0)));
	}
	for (int count : quadrants)
		EXPECT_GT(count, 4) << "spread over the whole rectangle";
	EXPECT_NE(*std::min_element(angles.begin(), angles.end()), *std::max_element(angles.begin(), angles.end()));
}

TEST(MeshPlacementTest, SplineCopiesFollowThePolylineAtTheSpacing)
{
	struct Case
	{
		const char *name;
		std::vector<dvec3> points;
		double spacing;
		std::vector<dvec3> positions;
		std::vector<dvec3> directions;
	};
	const dvec3 X(1, 0, 0);
	const dvec3 Y(0, 1, 0);
	const dvec3 Z(0, 0, 1);
	const Case cases[] = {
		{"both ends of a segment", {dvec3(0, 0, 0), dvec3(2, 0, 0)}, 1.0,
			{dvec3(0, 0, 0), dvec3(1, 0, 0), dvec3(2, 0, 0)}, {X, X, X}},
		{"round the corner", {dvec3(0, 0, 0), dvec3(3, 0, 0), dvec3(3, 4, 0)}, 2.0,
			{dvec3(0, 0, 0), dvec3(2, 0, 0), dvec3(3, 1, 0), dvec3(3, 3, 0)}, {X, X, Y, Y}},
		{"a length not quite whole in floating point", {dvec3(0, 0, 0), dvec3(0.7, 0, 0)}, 0.1,
			{dvec3(0, 0, 0), dvec3(0.1, 0, 0), dvec3(0.2, 0, 0), dvec3(0.3, 0, 0), dvec3(0.4, 0, 0),
				dvec3(0.5, 0, 0), dvec3(0.6, 0, 0), dvec3(0.7, 0, 0)},
			{X, X, X, X, X, X, X, X}},
		{"a repeated point", {dvec3(0, 0, 0), dvec3(0, 0, 0), dvec3(0, 1, 0)}, 1.0, {dvec3(0, 0, 0), dvec3(0, 1, 0)},
			{Y, Y}},
		{"straight up", {dvec3(0, 0, 0), dvec3(0, 0, 1)}, 1.0, {dvec3(0, 0, 0), dvec3(0, 0, 1)}, {Z, Z}},
		{"one point", {dvec3(0, 0, 0)}, 1.0, {}, {}},
		{"one point twice", {dvec3(1, 1, 1), dvec3(1, 1, 1)}, 1.0, {}, {}},
		{"no spacing", {dvec3(0, 0, 0), dvec3(2, 0, 0)}, 0.0, {}, {}},
		{"a negative spacing", {dvec3(0, 0, 0), dvec3(2, 0, 0)}, -1.0, {}, {}},
		{"a spacing not a number", {dvec3(0, 0, 0), dvec3(2, 0, 0)}, std::nan(""), {}, {}},
		{"a point not a number", {dvec3(0, 0, 0), dvec3(std::nan(""), 0, 0)}, 1.0, {}, {}},
	};
	for (const Case &c : cases)
	{
		ObjectMeshSplineCluster node;
		Vector<dvec3> points;
		for (const dvec3 &p : c.points)
			points.append(p);
		node.setPoints(points);
		node.setSpacing(c.spacing);
		const Vector<dmat4> transforms = node.getInstanceTransforms();
		ASSERT_EQ(transforms.size(), static_cast<int>(c.positions.size())) << c.name;
		for (int i = 0; i < transforms.size(); ++i)
		{
			const dvec3 p = transforms[i].getTranslate();
			for (int axis = 0; axis < 3; ++axis)
				EXPECT_NEAR(p[axis], c.positions[static_cast<size_t>(i)][axis], 1e-9) << c.name << " #" << i;
			for (int axis = 0; axis < 3; ++axis)
				EXPECT_NEAR(column(transforms[i], 0)[axis], c.directions[static_cast<size_t>(i)][axis], 1e-12)
					<< c.name << " #" << i << ": along its segment";
			expectRigid(transforms[i], c.name, i);
		}
	}
}

TEST(MeshPlacementTest, SplineCopiesAreCapped)
{
	ObjectMeshSplineCluster node;
	node.setPoints({dvec3(0, 0, 0), dvec3(1e9, 0, 0)});
	node.setSpacing(1.0);
	EXPECT_EQ(node.getInstanceTransforms().size(), ObjectMeshSplineCluster::MAX_INSTANCES);
	node.setSpacing(1e-300);
	EXPECT_EQ(node.getInstanceTransforms().size(), ObjectMeshSplineCluster::MAX_INSTANCES) << "no overflow";
}
