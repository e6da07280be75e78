#include <Orvanta/Camera.h>

#include <gtest/gtest.h>

#include <cmath>

using Orvanta::Camera;
using Orvanta::Math::dvec3;

namespace
{

void expectNear(const dvec3 &actual, const dvec3 &expected)
{
	EXPECT_NEAR(actual.x, expected.x, 1e-9);
	EXPECT_NEAR(actual.y, expected.y, 1e-9);
	EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

} // namespace

TEST(CameraTest, AnglesGiveTheViewDirections)
{
	const double h = std::sqrt(0.5);
	struct Row
	{
		double yaw, pitch;
		dvec3 forward, right, up;
	};
	const Row rows[] = {
		{0, 0, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
		{90, 0, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
		{180, 0, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
		{0, 45, {h, 0, h}, {0, -1, 0}, {-h, 0, h}},
		{0, -45, {h, 0, -h}, {0, -1, 0}, {h, 0, h}},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(testing::Message() << "yaw " << row.yaw << " pitch " << row.pitch);
		Camera camera;
		camera.yaw = row.yaw;
		camera.pitch = row.pitch;
		expectNear(camera.getForward(), row.forward);
		expectNear(camera.getRight(), row.right);
		expectNear(camera.getUp(), row.up);
	}
}

TEST(CameraTest, ProjectsPointsOntoThePicture)
{
	Camera camera;
	camera.position = dvec3(-10, 0, 0);
	camera.fov = 90.0;
	double x = 0;
	double y = 0;
	ASSERT_TRUE(camera.project(dvec3(0, 0, 0), 200, 100, x, y));
	EXPECT_DOUBLE_EQ(x, 100.0);
	EXPECT_DOUBLE_EQ(y, 50.0);
	// At 90 degrees the picture's top edge is as far up as the point is away.
	ASSERT_TRUE(camera.project(dvec3(0, 0, 10), 200, 100, x, y));
	EXPECT_NEAR(y, 0.0, 1e-9);
	// Right of the camera (-y when looking along +x) is right in the picture.
	ASSERT_TRUE(camera.project(dvec3(0, -10, 0), 200, 100, x, y));
	EXPECT_NEAR(x, 150.0, 1e-9);
	EXPECT_FALSE(camera.project(dvec3(-20, 0, 0), 200, 100, x, y)) << "behind the camera";
}

TEST(CameraTest, RayThroughAProjectedPointHitsIt)
{
	Camera camera;
	camera.position = dvec3(3, -4, 2);
	camera.yaw = 30;
	camera.pitch = -20;
	camera.fov = 70;
	const dvec3 target(8, -1, -1);
	double x = 0;
	double y = 0;
	ASSERT_TRUE(camera.project(target, 640, 360, x, y));
	dvec3 origin;
	dvec3 direction;
	camera.getRay(x, y, 640, 360, origin, direction);
	const dvec3 d = target - origin;
	const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
	expectNear(direction, d * (1.0 / length));
}

TEST(CameraTest, LookAtAndTurnKeepThePitchInRange)
{
	Camera camera;
	camera.position = dvec3(0, 0, 10);
	camera.lookAt(dvec3(0, 0, 0));
	EXPECT_DOUBLE_EQ(camera.pitch, -89.0) << "straight down is clamped short of the pole";
	camera.turn(0, -30);
	EXPECT_DOUBLE_EQ(camera.pitch, -89.0);
	camera.turn(370, 200);
	EXPECT_DOUBLE_EQ(camera.pitch, 89.0);
	EXPECT_NEAR(camera.yaw, 10.0, 1e-9);
}

TEST(CameraTest, TextRoundTrip)
{
	Camera camera;
	camera.position = dvec3(1.25, -3.5, 1e-3);
	camera.yaw = 123.456789;
	camera.pitch = -12.5;
	camera.fov = 75;
	Camera read;
	ASSERT_TRUE(read.fromText(camera.toText().get()));
	EXPECT_EQ(read.position, camera.position);
	EXPECT_EQ(read.yaw, camera.yaw);
	EXPECT_EQ(read.pitch, camera.pitch);
	EXPECT_EQ(read.fov, camera.fov);
}

TEST(CameraTest, BadTextLeavesTheCameraUnchanged)
{
	const char *const texts[] = {"", "1 2 3 4 5", "1 2 3 4 5 60 7", "a b c d e f", "1 2 3 4 5 0", "1 2 3 4 5 180",
		"1 2 nan 4 5 60", "1 2 inf 4 5 60"};
	for (const char *text : texts)
	{
		SCOPED_TRACE(text);
		Camera camera;
		camera.position = dvec3(7, 8, 9);
		EXPECT_FALSE(camera.fromText(text));
		EXPECT_EQ(camera.position, dvec3(7, 8, 9));
		EXPECT_EQ(camera.fov, 60.0);
	}
	Camera camera;
	EXPECT_FALSE(camera.fromText(nullptr));
}
