#include "RenderFixtures.h"

#include <Orvanta/Image.h>
#include <Orvanta/Renderer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Orvanta::Camera;
using Orvanta::Image;
using Orvanta::Renderer;
using Orvanta::RenderItem;
using Orvanta::RenderSettings;
using Orvanta::Vector;
using Orvanta::Math::dvec3;

namespace
{

const uint32_t RED = Image::pack(200, 0, 0);
const uint32_t GREEN = Image::pack(0, 200, 0);

RenderSettings lightAlong(const dvec3 &direction)
{
	RenderSettings settings;
	settings.light_direction = direction;
	settings.ambient = 0.25;
	settings.background = Image::pack(10, 20, 30);
	return settings;
}

} // namespace

TEST(RendererTest, CubeFaceIsShadedByTheLight)
{
	// Looking along +x at the cube's -x face (normal -x) from three light directions.
	struct Row
	{
		dvec3 light;
		int expected_red;
	};
	const Row rows[] = {
		{{1, 0, 0}, 200},                // straight onto the face
		{{0, 0, -1}, 50},                // grazing: ambient only
		{{-1, 0, 0}, 50},                // from behind: ambient only
		{{1, 0, -1}, static_cast<int>(std::lround(200 * (0.25 + 0.75 * std::sqrt(0.5))))},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(testing::Message() << row.light.x << " " << row.light.y << " " << row.light.z);
		Image image(32, 32);
		Renderer::render(cameraAt(dvec3(-3, 0, 0)), {cubeItem(1, RED, dvec3())}, image, lightAlong(row.light));
		EXPECT_EQ(image.getPixel(0, 0), Image::pack(10, 20, 30)) << "background in the corner";
		EXPECT_EQ(image.getPixel(16, 16), Image::pack(row.expected_red, 0, 0));
	}
}

TEST(RendererTest, EachFaceFacingTheCameraIsDrawn)
{
	// The light comes along the view, so whichever face is seen gets full colour.
	const dvec3 positions[] = {{-3, 0, 0}, {3, 0, 0}, {0, -3, 0}, {0, 3, 0}, {0.01, 0, 3}, {0.01, 0, -3}};
	for (const dvec3 &position : positions)
	{
		SCOPED_TRACE(testing::Message() << position.x << " " << position.y << " " << position.z);
		Camera camera = cameraAt(position);
		Image image(32, 32);
		Renderer::render(camera, {cubeItem(1, RED, dvec3())}, image, lightAlong(camera.getForward()));
		EXPECT_EQ(image.getPixel(16, 16), RED);
		EXPECT_EQ(image.getPixel(1, 1), Image::pack(10, 20, 30));
	}
}

TEST(RendererTest, NearerSurfacesHideFartherOnesWhateverTheOrder)
{
	const RenderItem near_item = cubeItem(1, RED, dvec3(0, 0, 0));
	const RenderItem far_item = cubeItem(2, GREEN, dvec3(5, 0, 0), 4.0);
	const Vector<RenderItem> orders[] = {{near_item, far_item}, {far_item, near_item}};
	for (const Vector<RenderItem> &items : orders)
	{
		Image image(64, 64);
		Renderer::render(cameraAt(dvec3(-3, 0, 0)), items, image, lightAlong(dvec3(1, 0, 0)));
		EXPECT_EQ(image.getPixel(32, 32), RED);
		// Beside the small cube the big one behind it shows.
		EXPECT_EQ(image.getPixel(32, 14), GREEN);
		EXPECT_EQ(image.getPixel(14, 32), GREEN);
		EXPECT_EQ(image.getPixel(0, 0), Image::pack(10, 20, 30));
	}
}

TEST(RendererTest, HighlightedItemIsTinted)
{
	RenderItem item = cubeItem(1, RED, dvec3());
	item.highlighted = true;
	RenderSettings settings = lightAlong(dvec3(1, 0, 0));
	settings.highlight = Image::pack(255, 160, 40);
	Image image(32, 32);
	Renderer::render(cameraAt(dvec3(-3, 0, 0)), {item}, image, settings);
	EXPECT_EQ(image.getPixel(16, 16), Image::pack(228, 80, 20));
}

TEST(RendererTest, RowsSplitOverThreadsGiveTheSamePicture)
{
	const Vector<RenderItem> items = {cubeItem(1, RED, dvec3()), cubeItem(2, GREEN, dvec3(2, 1, 0.5), 2.0)};
	Camera camera = cameraAt(dvec3(-4, -3, 2));
	RenderSettings one = lightAlong(dvec3(0.3, 0.5, -1));
	one.threads = 1;
	RenderSettings many = one;
	many.threads = 7;
	Image a(101, 77);
	Image b(101, 77);
	Renderer::render(camera, items, a, one);
	Renderer::render(camera, items, b, many);
	for (int y = 0; y < a.getHeight(); ++y)
		for (int x = 0; x < a.getWidth(); ++x)
			ASSERT_EQ(a.getPixel(x, y), b.getPixel(x, y)) << x << "," << y;
}

// A caller's depth buffer, whatever it held and at whatever size, and a picture drawn before give the
// picture of a fresh render: every pixel and depth value is cleared, on one thread or split over many.
TEST(RendererTest, AKeptDepthBufferAndAReusedPictureGiveTheSamePicture)
{
	const Vector<RenderItem> items = {cubeItem(1, RED, dvec3()), cubeItem(2, GREEN, dvec3(2, 1, 0.5), 2.0)};
	const Camera camera = cameraAt(dvec3(-4, -3, 2));
	const int width = 101;
	const int height = 77;
	const size_t pixels = size_t(width) * size_t(height);
	// 1e30 is nearer than any surface: a value left over would hide what lies behind it.
	struct Row
	{
		const char *name;
		size_t depth_size;
		int threads;
	};
	const Row rows[] = {
		{"empty", 0, 1},
		{"empty", 0, 7},
		{"same size", pixels, 1},
		{"same size", pixels, 7},
		{"smaller", pixels / 3, 7},
		{"larger", pixels * 2 + 5, 7},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(testing::Message() << row.name << ", " << row.threads << " threads");
		RenderSettings settings = lightAlong(dvec3(0.3, 0.5, -1));
		settings.threads = row.threads;
		Image expected(width, height);
		Renderer::render(camera, items, expected, settings);

		std::vector<float> depth(row.depth_size, 1e30f);
		Image image(width, height);
		Renderer::render(cameraAt(dvec3(3, 4, -1)), {cubeItem(3, GREEN, dvec3(), 3.0)}, image, settings);
		settings.depth = &depth;
		std::fill(depth.begin(), depth.end(), 1e30f);
		Renderer::render(camera, items, image, settings);
		ASSERT_EQ(depth.size(), pixels);
		for (int y = 0; y < height; ++y)
			for (int x = 0; x < width; ++x)
				ASSERT_EQ(image.getPixel(x, y), expected.getPixel(x, y)) << x << "," << y;

		// Drawn again with the buffer the render left: the same picture once more.
		Renderer::render(camera, items, image, settings);
		for (int y = 0; y < height; ++y)
			for (int x = 0; x < width; ++x)
				ASSERT_EQ(image.getPixel(x, y), expected.getPixel(x, y)) << x << "," << y;
	}
}

TEST(RendererTest, GeometryBehindTheCameraIsClippedNotWrapped)
{
	// A large ground around the camera: half of it lies behind the camera.
	RenderItem ground = cubeItem(1, GREEN, dvec3(0, 0, -0.5));
	ground.transform(0, 0) = ground.transform(1, 1) = 100.0;
	ground.transform(2, 2) = 0.01;
	Camera camera;
	camera.position = dvec3(0, 0, 1);
	camera.pitch = -10;
	Image image(64, 64);
	Renderer::render(camera, {ground}, image, lightAlong(dvec3(0, 0, -1)));
	EXPECT_EQ(image.getPixel(32, 63), GREEN) << "ground below the horizon";
	EXPECT_EQ(image.getPixel(32, 0), Image::pack(10, 20, 30)) << "sky above it";
}

TEST(RendererTest, GroundReachingFarPastTheScreenIsStillDrawn)
{
	// Where a huge ground meets the near plane it projects billions of pixels aside, past any int.
	for (const double size : {100.0, 1e8})
	{
		SCOPED_TRACE(size);
		RenderItem ground = cubeItem(1, GREEN, dvec3(0, 0, -0.5));
		ground.transform(0, 0) = ground.transform(1, 1) = size;
		ground.transform(2, 2) = 0.01;
		Camera camera;
		// Off the diagonal that splits the top face, so the seam stays out of the picture's bottom.
		camera.position = dvec3(0, 0.3 * size, 1);
		camera.pitch = -10;
		Image image(64, 64);
		Renderer::render(camera, {ground}, image, lightAlong(dvec3(0, 0, -1)));
		EXPECT_EQ(image.getPixel(32, 63), GREEN) << "ground below the horizon";
		EXPECT_EQ(image.getPixel(32, 0), Image::pack(10, 20, 30)) << "sky above it";
	}
}

TEST(RendererTest, EmptyPictureOrItemsAreHarmless)
{
	Image empty;
	Renderer::render(cameraAt(dvec3(-3, 0, 0)), {cubeItem(1, RED, dvec3())}, empty);
	EXPECT_TRUE(empty.isEmpty());
	RenderItem no_mesh;
	Image image(8, 8);
	Renderer::render(cameraAt(dvec3(-3, 0, 0)), {no_mesh}, image, lightAlong(dvec3(1, 0, 0)));
	EXPECT_EQ(image.getPixel(4, 4), Image::pack(10, 20, 30));
}

TEST(RendererTest, PickingFindsTheNearestBoundsUnderTheCursor)
{
	const Vector<RenderItem> items = {cubeItem(7, GREEN, dvec3(5, 0, 0), 4.0), cubeItem(3, RED, dvec3(0, 0, 0))};
	const Camera camera = cameraAt(dvec3(-3, 0, 0));
	double distance = 0;
	EXPECT_EQ(Renderer::pick(camera, items, 32, 32, 64, 64, &distance), 3);
	EXPECT_NEAR(distance, 2.5, 1e-9);
	EXPECT_EQ(Renderer::pick(camera, items, 32, 14, 64, 64), 7) << "beside the small cube";
	EXPECT_EQ(Renderer::pick(camera, items, 0, 0, 64, 64), -1) << "nothing in the corner";
	EXPECT_EQ(Renderer::pick(cameraAt(dvec3(-3, 0, 0)), {}, 32, 32, 64, 64), -1);
}

TEST(RendererTest, RayAgainstBox)
{
	struct Row
	{
		dvec3 origin, direction;
		bool hit;
		double distance;
	};
	const Row rows[] = {
		{{-5, 0, 0}, {1, 0, 0}, true, 4},
		{{5, 0, 0}, {1, 0, 0}, false, 0},      // box behind
		{{-5, 2, 0}, {1, 0, 0}, false, 0},     // passes beside, parallel to a slab
		{{0, 0, 0}, {0, 0, 1}, true, 0},       // from inside
		{{-5, 0, 3}, {0, 0, -1}, false, 0},    // outside in x, parallel
		{{0, 0, 5}, {0, 0, -1}, true, 4},
	};
	for (const Row &row : rows)
	{
		double distance = -1;
		EXPECT_EQ(Renderer::intersectBox(row.origin, row.direction, dvec3(-1, -1, -1), dvec3(1, 1, 1), distance), row.hit);
		if (row.hit)
			EXPECT_NEAR(distance, row.distance, 1e-12);
	}
}

TEST(RendererTest, FramingSeesEveryItemAndFallsBackToTheGroundPatch)
{
	const Vector<RenderItem> items = {cubeItem(1, RED, dvec3(0, 0, 0)), cubeItem(2, GREEN, dvec3(10, 4, 2), 2.0)};
	Camera framed;
	Renderer::frameItems(framed, items);
	Camera expected;
	expected.frameBox(dvec3(-0.5, -0.5, -0.5), dvec3(11, 5, 3));
	EXPECT_EQ(framed.toText(), expected.toText()) << "the box around both cubes";
	for (const dvec3 &centre : {dvec3(0, 0, 0), dvec3(10, 4, 2)})
	{
		double x = -1;
		double y = -1;
		ASSERT_TRUE(framed.project(centre, 64, 64, x, y));
		EXPECT_TRUE(x >= 0 && x <= 64 && y >= 0 && y <= 64) << x << " " << y;
	}

	Camera empty;
	Renderer::frameItems(empty, {});
	Camera ground;
	ground.frameBox(dvec3(-5, -5, 0), dvec3(5, 5, 1));
	EXPECT_EQ(empty.toText(), ground.toText());
}
