#include "tools/impostor_grabber/model/ImpostorGrabberCameraSetup.h"

#include <cmath>

#include <gtest/gtest.h>

namespace
{

using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;
using CameraSetup = Impostors::ImpostorGrabberCameraSetup;

constexpr double PI = 3.14159265358979323846;
constexpr double TOLERANCE = 1e-5;

dvec3 cameraPosition(const Impostors::CameraView &view)
{
	return Orvanta::Math::inverse(view.modelview).getTranslate();
}

void expectNear(const dvec3 &actual, const dvec3 &expected, const char *what)
{
	EXPECT_NEAR(actual.x, expected.x, TOLERANCE) << what;
	EXPECT_NEAR(actual.y, expected.y, TOLERANCE) << what;
	EXPECT_NEAR(actual.z, expected.z, TOLERANCE) << what;
}

TEST(CameraViews, FourColumnsGoAroundFromPlusY)
{
	// Azimuths pi, pi/2, 0 and -pi/2: the camera stands at (d sin a, -d cos a) around the centre.
	const dvec3 center(10.0, -4.0, 2.0);
	const float distance = 6.0f;
	const auto views = CameraSetup::build_views(center, dmat4(), distance, 4, 1);
	ASSERT_EQ(views.size(), 4);
	const double azimuths[] = {PI, PI / 2.0, 0.0, -PI / 2.0};
	for (int column = 0; column < 4; ++column)
	{
		SCOPED_TRACE(column);
		const double a = azimuths[column];
		expectNear(cameraPosition(views[column]) - center, dvec3(distance * std::sin(a), -distance * std::cos(a), 0.0),
			"position");
	}
	expectNear(cameraPosition(views[0]) - center, dvec3(0.0, distance, 0.0), "column 0 on the +Y side");
}

TEST(CameraViews, EveryViewLooksAtTheCentreFromTheDistanceWithYUp)
{
	struct Case
	{
		const char *name;
		dmat4 rotation;
		int phi;
		int theta;
	};
	const Case cases[] = {
		{"upright", dmat4(), 8, 4},
		{"turned and tilted", Orvanta::Math::rotateZ(0.7) * Orvanta::Math::rotateX(-0.3), 5, 3},
		{"one view", dmat4(), 1, 1},
	};
	const dvec3 center(1.5, 2.0, -3.0);
	const float distance = 4.5f;
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		const auto views = CameraSetup::build_views(center, c.rotation, distance, c.phi, c.theta);
		ASSERT_EQ(views.size(), c.phi * c.theta);
		const dvec3 up = Orvanta::Math::getColumn(c.rotation, 2);
		for (int i = 0; i < views.size(); ++i)
		{
			SCOPED_TRACE(i);
			expectNear(views[i].modelview * center, dvec3(0.0, 0.0, -distance), "centre in view space");
			// The screen's up never points below the node's horizontal plane.
			const dvec3 camera_y = Orvanta::Math::getColumn(Orvanta::Math::inverse(views[i].modelview), 1);
			EXPECT_GT(Orvanta::Math::dot(camera_y, up), -TOLERANCE);
		}
	}
}

TEST(CameraViews, RowsLookDownByEqualSteps)
{
	const dvec3 center;
	const float distance = 2.0f;
	const int phi = 3;
	const int theta = 3;
	const auto views = CameraSetup::build_views(center, dmat4(), distance, phi, theta);
	ASSERT_EQ(views.size(), phi * theta);
	for (int row = 0; row < theta; ++row)
		for (int column = 0; column < phi; ++column)
		{
			SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
			const double elevation = row * (PI / 2.0) / theta;
			EXPECT_NEAR(cameraPosition(views[row * phi + column]).z, distance * std::sin(elevation), TOLERANCE);
		}
}

TEST(CameraViews, OneRowIsHorizontal)
{
	const dvec3 center(0.0, 0.0, 5.0);
	const auto views = CameraSetup::build_views(center, dmat4(), 3.0f, 6, 1);
	ASSERT_EQ(views.size(), 6);
	for (const Impostors::CameraView &view : views)
	{
		EXPECT_NEAR(cameraPosition(view).z, 5.0, TOLERANCE);
		// Looking along -Z of the view means a horizontal view direction.
		const dvec3 forward = Orvanta::Math::getColumn(Orvanta::Math::inverse(view.modelview), 2);
		EXPECT_NEAR(forward.z, 0.0, TOLERANCE);
	}
}

TEST(CameraViews, FollowTheNodesRotation)
{
	// A node turned a quarter about Z has its +Y along world -X: column 0 stands there.
	const dvec3 center(1.0, 1.0, 1.0);
	const auto views = CameraSetup::build_views(center, Orvanta::Math::rotateZ(PI / 2.0), 2.0f, 4, 1);
	ASSERT_EQ(views.size(), 4);
	expectNear(cameraPosition(views[0]) - center, dvec3(-2.0, 0.0, 0.0), "column 0");
	expectNear(cameraPosition(views[1]) - center, dvec3(0.0, 2.0, 0.0), "column 1");
}

TEST(CameraViews, NoViewsWithoutAGrid)
{
	EXPECT_EQ(CameraSetup::build_views(dvec3(), dmat4(), 1.0f, 0, 4).size(), 0);
	EXPECT_EQ(CameraSetup::build_views(dvec3(), dmat4(), 1.0f, 4, 0).size(), 0);
}

TEST(CameraViews, NoViewsForAGridTooLargeOrPastInt)
{
	// 65536 x 65537 wraps to 65536 in int: the product must be taken wider.
	EXPECT_EQ(CameraSetup::build_views(dvec3(), dmat4(), 1.0f, 65536, 65537).size(), 0);
	EXPECT_EQ(CameraSetup::build_views(dvec3(), dmat4(), 1.0f, 1 << 30, 1 << 30).size(), 0);
	EXPECT_EQ(CameraSetup::build_views(dvec3(), dmat4(), 1.0f, CameraSetup::MAX_VIEWS + 1, 1).size(), 0);
	EXPECT_EQ(CameraSetup::build_views(dvec3(), dmat4(), 1.0f, CameraSetup::MAX_VIEWS, 1).size(),
		CameraSetup::MAX_VIEWS);
}

} // namespace
