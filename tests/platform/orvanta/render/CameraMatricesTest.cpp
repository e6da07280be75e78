#include "GBufferFixtures.h"

#include <Orvanta/Camera.h>

#include <gtest/gtest.h>

#include <cmath>

using Orvanta::Camera;
using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;
using Orvanta::Math::mat4;
using gbuffer_fixtures::ortho;

namespace
{

void expectNear(const dvec3 &actual, const dvec3 &expected, double tolerance = 1e-9)
{
	EXPECT_NEAR(actual.x, expected.x, tolerance);
	EXPECT_NEAR(actual.y, expected.y, tolerance);
	EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST(CameraMatricesTest, TheInverseModelviewIsTheCamerasWorldTransform)
{
	const dmat4 world = dmat4::translation(dvec3(3, -4, 2)) * Orvanta::Math::rotateZ(0.8) * Orvanta::Math::rotateX(1.2);
	const Orvanta::Ptr<Camera> camera = Camera::create();
	EXPECT_FALSE(camera->hasModelview());
	camera->setModelview(Orvanta::Math::inverse(world));
	EXPECT_TRUE(camera->hasModelview());
	const dmat4 imodelview = camera->getIModelview();
	for (int i = 0; i < 16; ++i)
		EXPECT_NEAR(imodelview.m[i], world.m[i], 1e-12) << i;
	EXPECT_EQ(camera->getModelview(), Orvanta::Math::inverse(world));
}

TEST(CameraMatricesTest, WithoutMatricesTheFieldsGiveThem)
{
	Camera camera;
	camera.position = dvec3(-10, 0, 0);
	camera.fov = 90.0;
	camera.znear = 1.0;
	camera.zfar = 100.0;
	// Looking along +X: a point ahead lies on the view's -Z axis, the world's +Z is up on the screen.
	const dmat4 modelview = camera.getModelview();
	expectNear(modelview * dvec3(0, 0, 0), dvec3(0, 0, -10));
	expectNear(modelview * dvec3(0, 0, 3), dvec3(0, 3, -10));
	expectNear(modelview * dvec3(-10, -2, 0), dvec3(2, 0, 0)); // the world's -Y is the camera's right
	expectNear(camera.getIModelview().getTranslate(), camera.position);

	// The projection agrees with project(): the picture's edges are -1 and 1, and the distances
	// map to -1 and 1 in depth.
	const mat4 projection = camera.getProjection(200, 100);
	double x = 0;
	double y = 0;
	const dvec3 world(0, -4, 3);
	ASSERT_TRUE(camera.project(world, 200, 100, x, y));
	const dvec3 ndc = Orvanta::Math::project(projection, modelview * world);
	EXPECT_NEAR((ndc.x * 0.5 + 0.5) * 200, x, 1e-4);
	EXPECT_NEAR((0.5 - ndc.y * 0.5) * 100, y, 1e-4);
	EXPECT_NEAR(Orvanta::Math::project(projection, dvec3(0, 0, -1)).z, -1.0, 1e-5);
	EXPECT_NEAR(Orvanta::Math::project(projection, dvec3(0, 0, -100)).z, 1.0, 1e-5);
}

TEST(CameraMatricesTest, AnOrthographicProjectionMapsItsHalfWidthToTheEdges)
{
	const Orvanta::Ptr<Camera> camera = Camera::create();
	camera->setProjection(ortho(2.5f, 0.01f, 20.0f));
	EXPECT_TRUE(camera->hasProjection());
	// A set projection ignores the picture's aspect.
	const mat4 projection = camera->getProjection(300, 100);
	EXPECT_EQ(projection, ortho(2.5f, 0.01f, 20.0f));
	struct Case
	{
		dvec3 view;
		dvec3 ndc;
	};
	const Case cases[] = {
		{dvec3(2.5, 0, -5), dvec3(1, 0, 0)},
		{dvec3(-2.5, 2.5, -5), dvec3(-1, 1, 0)},
		{dvec3(0, -2.5, -5), dvec3(0, -1, 0)},
		{dvec3(0, 0, -0.01), dvec3(0, 0, -1)},
		{dvec3(0, 0, -20), dvec3(0, 0, 1)},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << "view " << c.view.x << " " << c.view.y << " " << c.view.z);
		const dvec3 ndc = Orvanta::Math::project(projection, c.view);
		EXPECT_NEAR(ndc.x, c.ndc.x, 1e-6);
		EXPECT_NEAR(ndc.y, c.ndc.y, 1e-6);
		if (c.ndc.z != 0.0)
		{
			EXPECT_NEAR(ndc.z, c.ndc.z, 1e-5);
		}
	}
}
