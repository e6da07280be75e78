#include "tools/impostor_grabber/model/ImpostorHelpers.h"

#include "LogCapture.h"

#include <cmath>

#include <gtest/gtest.h>

namespace
{

TEST(ImpostorHelpers, FitAspectShrinksTheSideAcrossTheAspect)
{
	struct Case
	{
		int size;
		float aspect;
		int width;
		int height;
	};
	const Case cases[] = {
		{1024, 1.0f, 1024, 1024},
		{1024, 4.0f, 256, 1024},
		{1024, 0.25f, 1024, 256},
		{1000, 3.0f, 333, 1000}, // truncated, not rounded
		{1000, 0.3336f, 1000, 333},
		{512, 0.0f, 512, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.size << " at " << c.aspect);
		int width = -1;
		int height = -1;
		Impostors::fit_aspect(c.size, c.aspect, &width, &height);
		EXPECT_EQ(width, c.width);
		EXPECT_EQ(height, c.height);

		// Either output may be left out.
		int only = -1;
		Impostors::fit_aspect(c.size, c.aspect, &only, nullptr);
		EXPECT_EQ(only, c.width);
		only = -1;
		Impostors::fit_aspect(c.size, c.aspect, nullptr, &only);
		EXPECT_EQ(only, c.height);
		Impostors::fit_aspect(c.size, c.aspect, nullptr, nullptr);
	}
}

TEST(ImpostorHelpers, OrthoProjectionWithClampedDenominators)
{
	struct Case
	{
		float distance;
		float half_width;
		float scale;      // x and y
		float depth;      // z scale
		float depth_move; // z offset
	};
	const Case cases[] = {
		{3.0f, 2.0f, 0.5f, -2.0f / 5.99f, -6.01f / 5.99f},
		{10.0f, 0.5f, 2.0f, -2.0f / 19.99f, -20.01f / 19.99f},
		// A zero width or distance gives huge but finite entries, with the width's sign kept.
		{3.0f, 0.0f, 2.0f / 1e-6f, -2.0f / 5.99f, -6.01f / 5.99f},
		{3.0f, -0.0f, -2.0f / 1e-6f, -2.0f / 5.99f, -6.01f / 5.99f},
		{3.0f, -1e-9f, -2.0f / 1e-6f, -2.0f / 5.99f, -6.01f / 5.99f},
		{0.0f, 1.0f, 1.0f, -2.0f / 1e-6f, -0.01f / 1e-6f},
		{0.004f, 1.0f, 1.0f, -2.0f / 1e-6f, -0.018f / 1e-6f},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", half-width " << c.half_width);
		const Orvanta::Math::mat4 m = Impostors::make_ortho_projection(c.distance, c.half_width);
		for (int i = 0; i < 16; ++i)
			EXPECT_TRUE(std::isfinite(m.m[i])) << i;
		EXPECT_FLOAT_EQ(m(0, 0), c.scale);
		EXPECT_FLOAT_EQ(m(1, 1), c.scale);
		EXPECT_FLOAT_EQ(m(2, 2), c.depth);
		EXPECT_FLOAT_EQ(m(2, 3), c.depth_move);
		EXPECT_EQ(m(3, 3), 1.0f);
		for (const auto &zero : {std::make_pair(0, 1), std::make_pair(0, 2), std::make_pair(0, 3),
				 std::make_pair(1, 0), std::make_pair(1, 2), std::make_pair(1, 3), std::make_pair(2, 0),
				 std::make_pair(2, 1), std::make_pair(3, 0), std::make_pair(3, 1), std::make_pair(3, 2)})
			EXPECT_EQ(m(zero.first, zero.second), 0.0f) << zero.first << "," << zero.second;
	}
}

TEST(ImpostorHelpers, OrthoProjectionMapsTheBoxToClipSpace)
{
	// Near plane at 0.01 in front of the camera, far at 2 x distance; the square -w..w fills -1..1.
	const float distance = 3.0f;
	const Orvanta::Math::mat4 m = Impostors::make_ortho_projection(distance, 2.0f);
	const Orvanta::Math::dvec3 near_corner = Orvanta::Math::project(m, Orvanta::Math::dvec3(-2.0, 2.0, -0.01));
	const Orvanta::Math::dvec3 far_corner = Orvanta::Math::project(m, Orvanta::Math::dvec3(2.0, -2.0, -2.0 * distance));
	EXPECT_NEAR(near_corner.x, -1.0, 1e-6);
	EXPECT_NEAR(near_corner.y, 1.0, 1e-6);
	EXPECT_NEAR(near_corner.z, -1.0, 1e-6);
	EXPECT_NEAR(far_corner.x, 1.0, 1e-6);
	EXPECT_NEAR(far_corner.y, -1.0, 1e-6);
	EXPECT_NEAR(far_corner.z, 1.0, 1e-5);
}

TEST(ImpostorHelpers, FindMaterialReportsAMissingOne)
{
	LogCapture log;
	EXPECT_EQ(Impostors::find_material("Editor::no_such_pass"), nullptr);
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Material \"Editor::no_such_pass\" was not found.\n"));
}

} // namespace
