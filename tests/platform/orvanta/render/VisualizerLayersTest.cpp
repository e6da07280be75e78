#include <Orvanta/Camera.h>
#include <Orvanta/Image.h>
#include <Orvanta/Visualizer.h>

#include <gtest/gtest.h>

#include <chrono>

using namespace Orvanta;

namespace
{

class VisualizerLayersTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Looking along +X from the origin; the picture is 64 x 64 and dark.
		camera.position = Math::dvec3(0.0, 0.0, 0.0);
		camera.yaw = 0.0;
		camera.pitch = 0.0;
		image.resize(64, 64);
		image.fill(background);
	}
	void TearDown() override { Visualizer::reset(); }

	int changedPixels() const
	{
		int changed = 0;
		for (int y = 0; y < image.getHeight(); ++y)
			for (int x = 0; x < image.getWidth(); ++x)
				changed += image.getPixel(x, y) != background;
		return changed;
	}

	const uint32_t background = 0x101010ffu;
	Camera camera;
	Image image;
};

TEST_F(VisualizerLayersTest, LinesAndPointsDrawWhereTheCameraSeesThem)
{
	double x = 0.0, y = 0.0;
	const Math::dvec3 ahead(10.0, 0.0, 0.0);
	ASSERT_TRUE(camera.project(ahead, 64, 64, x, y));
	Visualizer::setLayer("test", {}, {Visualizer::Point{ahead, 5, 0xff0000ffu}});
	Visualizer::renderLayers(camera, image);
	EXPECT_EQ(image.getPixel(static_cast<int>(x), static_cast<int>(y)), 0xff0000ffu);
	// Filled and outlined: 5 x 5 of red inside a black ring.
	EXPECT_EQ(changedPixels(), 7 * 7);

	image.fill(background);
	// Across the view from left to right: the middle row is drawn, nothing above it.
	Visualizer::setLayer("test", {Visualizer::Line{{10.0, 5.0, 0.0}, {10.0, -5.0, 0.0}, 0x00ff00ffu}}, {});
	Visualizer::renderLayers(camera, image);
	EXPECT_TRUE(image.getPixel(32, 32) == 0x00ff00ffu || image.getPixel(32, 31) == 0x00ff00ffu);
	EXPECT_EQ(image.getPixel(32, 10), background);
}

TEST_F(VisualizerLayersTest, WhatLiesBehindTheCameraOrFarOutsideIsCutOffCheaply)
{
	struct Case
	{
		const char *name;
		Visualizer::Line line;
		bool drawn;
	};
	const Case cases[] = {
		{"behind", {{-5.0, 1.0, 0.0}, {-10.0, -1.0, 0.0}, 0xffffffffu}, false},
		{"from behind to ahead", {{-5.0, 0.0, 0.0}, {10.0, 0.0, 0.0}, 0xffffffffu}, true},
		{"huge, beside the view", {{1e12, 1e15, 0.0}, {1e12, 1e15, 1.0}, 0xffffffffu}, false},
		{"huge, across the view", {{10.0, -1e15, 0.0}, {10.0, 1e15, 0.0}, 0xffffffffu}, true},
	};
	for (const Case &c : cases)
	{
		image.fill(background);
		Visualizer::setLayer("test", {c.line}, {});
		const auto start = std::chrono::steady_clock::now();
		Visualizer::renderLayers(camera, image);
		EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.name;
		EXPECT_EQ(changedPixels() > 0, c.drawn) << c.name;
	}
	// A point behind the camera is left out; another picture format is left alone.
	image.fill(background);
	Visualizer::setLayer("test", {}, {Visualizer::Point{{-10.0, 0.0, 0.0}, 9, 0xffffffffu}});
	Visualizer::renderLayers(camera, image);
	EXPECT_EQ(changedPixels(), 0);
	Image grey(8, 8, Image::FORMAT_R8);
	Visualizer::setLayer("test", {}, {Visualizer::Point{{10.0, 0.0, 0.0}, 9, 0xffffffffu}});
	Visualizer::renderLayers(camera, grey);
	EXPECT_EQ(grey.getPixel(4, 4) & 0xff000000u, 0u);
}

TEST_F(VisualizerLayersTest, TheRevisionCountsOnlyRealChanges)
{
	const long long start = Visualizer::getLayersRevision();
	const Vector<Visualizer::Point> points = {Visualizer::Point{{1.0, 2.0, 3.0}, 7, 0xffffffffu}};
	Visualizer::setLayer("a", {}, points);
	EXPECT_EQ(Visualizer::getLayersRevision(), start + 1);
	Visualizer::setLayer("a", {}, points);
	Visualizer::clearLayer("unknown");
	EXPECT_EQ(Visualizer::getLayersRevision(), start + 1);
	// An empty layer is the same as none.
	Visualizer::setLayer("a", {}, {});
	EXPECT_EQ(Visualizer::getLayersRevision(), start + 2);
	Visualizer::setLayer("a", {}, {});
	EXPECT_EQ(Visualizer::getLayersRevision(), start + 2);
	Visualizer::renderLayers(camera, image);
	EXPECT_EQ(changedPixels(), 0);
}

} // namespace
