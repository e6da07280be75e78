#include "RenderFixtures.h"
#include "SceneNodesFixture.h"

#include <Orvanta/Image.h>
#include <Orvanta/RenderStats.h>
#include <Orvanta/Renderer.h>

#include <gtest/gtest.h>

#include <limits>

using Orvanta::Image;
using Orvanta::Renderer;
using Orvanta::RenderItem;
using Orvanta::RenderSettings;
using Orvanta::RenderStats;
using Orvanta::Vector;
using Orvanta::Math::dvec3;

namespace
{

const uint32_t RED = Image::pack(200, 0, 0);

Orvanta::Ptr<const Vector<RenderItem::SurfaceVisibility>> visibility(
	std::initializer_list<RenderItem::SurfaceVisibility> surfaces)
{
	auto list = std::make_shared<Vector<RenderItem::SurfaceVisibility>>();
	for (const RenderItem::SurfaceVisibility &surface : surfaces)
		list->append(surface);
	return list;
}

} // namespace

TEST(RendererVisibilityTest, StatsCountTheTrianglesThatReachThePicture)
{
	// From (-3, 0, 0) towards the origin; the renderer draws both sides, so a cube in view gives all 12.
	struct Case
	{
		const char *name;
		dvec3 at;
		int triangles;
	};
	const Case cases[] = {
		{"in view", dvec3(0, 0, 0), 12},
		{"behind the camera", dvec3(-8, 0, 0), 0},
		{"beside the view", dvec3(0, 40, 0), 0},
	};
	for (const Case &c : cases)
	{
		Image image(32, 32);
		RenderStats stats;
		Vector<RenderItem> items = {cubeItem(1, RED, c.at), RenderItem()};
		Renderer::render(cameraAt(dvec3(-3, 0, 0)), items, image, RenderSettings(), &stats);
		ASSERT_EQ(stats.getNumItems(), 2) << c.name;
		EXPECT_EQ(stats.getNumSurfaces(0), 1) << c.name;
		EXPECT_EQ(stats.getTriangles(0, 0), c.triangles) << c.name;
		EXPECT_EQ(stats.getNumSurfaces(1), 0) << c.name << ": an item without mesh has no surfaces";
		EXPECT_EQ(stats.getTriangles(1, 0), 0) << c.name;
		EXPECT_EQ(stats.getTriangles(5, 0), 0) << c.name << ": out of range";
	}
}

TEST(RendererVisibilityTest, SurfacesOutsideTheirDistancesOrWithoutViewportMaskAreNotDrawn)
{
	// The camera is 3 units from the cube's centre.
	const float inf = std::numeric_limits<float>::infinity();
	const float nan = std::numeric_limits<float>::quiet_NaN();
	struct Case
	{
		const char *name;
		RenderItem::SurfaceVisibility surface;
		bool drawn;
	};
	const Case cases[] = {
		{"the defaults", {}, true},
		{"within the distances", {1.0f, 5.0f, 1u}, true},
		{"at the far distance", {0.0f, 3.0f, ~0u}, true},
		{"beyond the far distance", {0.0f, 2.5f, ~0u}, false},
		{"nearer than the near distance", {3.5f, inf, ~0u}, false},
		{"a viewport mask of 0", {0.0f, inf, 0u}, false},
		{"limits that are not numbers", {nan, nan, ~0u}, true},
	};
	const RenderSettings settings;
	for (const Case &c : cases)
	{
		RenderItem item = cubeItem(4, RED, dvec3());
		item.visibility = visibility({c.surface});
		Image image(32, 32);
		RenderStats stats;
		const Orvanta::Camera camera = cameraAt(dvec3(-3, 0, 0));
		Renderer::render(camera, {item}, image, settings, &stats);
		EXPECT_EQ(image.getPixel(16, 16) != settings.background, c.drawn) << c.name;
		EXPECT_EQ(stats.getTriangles(0, 0), c.drawn ? 12 : 0) << c.name;
		EXPECT_EQ(Renderer::isSurfaceVisible(camera, item, 0), c.drawn) << c.name;
		EXPECT_EQ(Renderer::pick(camera, {item}, 16, 16, 32, 32), c.drawn ? 4 : -1)
			<< c.name << ": what is not drawn is not picked";
	}
}

TEST(RendererVisibilityTest, EachSurfaceHasItsOwnVisibility)
{
	RenderItem item = cubeItem(1, RED, dvec3());
	item.mesh = makeTwoSurfaceCube();
	item.visibility = visibility({{}, {0.0f, 1.0f, ~0u}});
	Image image(32, 32);
	RenderStats stats;
	const Orvanta::Camera camera = cameraAt(dvec3(-3, 0, 0));
	Renderer::render(camera, {item}, image, RenderSettings(), &stats);
	EXPECT_EQ(stats.getTriangles(0, 0), 6);
	EXPECT_EQ(stats.getTriangles(0, 1), 0) << "too far for the second surface";
	EXPECT_TRUE(Renderer::isSurfaceVisible(camera, item, 0));
	EXPECT_FALSE(Renderer::isSurfaceVisible(camera, item, 1));
	EXPECT_FALSE(Renderer::isSurfaceVisible(camera, item, 2)) << "no such surface";
	EXPECT_EQ(Renderer::pick(camera, {item}, 16, 16, 32, 32), 1) << "one surface shown is enough to pick";
}

TEST(RendererVisibilityTest, StatsOfAnEmptyPictureListEveryItemWithNothingDrawn)
{
	Image image;
	RenderStats stats;
	stats.addItem(3);
	Renderer::render(cameraAt(dvec3(-3, 0, 0)), {cubeItem(1, RED, dvec3())}, image, RenderSettings(), &stats);
	ASSERT_EQ(stats.getNumItems(), 1) << "what the last render left is cleared";
	EXPECT_EQ(stats.getTriangles(0, 0), 0);
}
