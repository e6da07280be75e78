#include "tools/impostor_grabber/model/ImpostorGrabberCameraSetup.h"

#include "SilhouetteImages.h"

#include <gtest/gtest.h>

namespace
{

using CameraSetup = Impostors::ImpostorGrabberCameraSetup;

struct Case
{
	const char *name;
	int width;
	int height;
	CoveredRect covered;
	float aspect;
	// find_silhouette_extent
	int count;
	CameraSetup::Axis axis;
	bool empty;
	// measure_fit at a half-width of 10
	float half_width;
	int margin;
};

const Case CASES[] = {
	// Borders: 6 rows above and below, 4 columns either side.
	{"columns tighter", 16, 16, {4, 6, 11, 9}, 1.0f, 4, CameraSetup::AXIS_COLUMNS, false, 10.0f - 10.0f / 8 * 3, 3},
	{"aspect weighs the columns", 16, 16, {4, 6, 11, 9}, 2.0f, 6, CameraSetup::AXIS_ROWS, false, 10.0f - 10.0f / 8 * 5, 5},
	{"the smaller of each pair", 16, 16, {2, 3, 12, 13}, 1.0f, 2, CameraSetup::AXIS_ROWS, false, 10.0f - 10.0f / 8, 1},
	{"one empty row keeps the width", 16, 16, {1, 1, 14, 14}, 1.0f, 1, CameraSetup::AXIS_ROWS, false, 10.0f, 0},
	{"touching the top", 16, 16, {5, 0, 10, 5}, 1.0f, 0, CameraSetup::AXIS_ROWS, false, 10.0f, -1},
	{"touching the left", 16, 16, {0, 5, 5, 10}, 1.0f, 0, CameraSetup::AXIS_COLUMNS, false, 10.0f, -1},
	{"covered past the middle only", 16, 16, {12, 12, 12, 12}, 1.0f, 3, CameraSetup::AXIS_ROWS, false,
		10.0f - 10.0f / 8 * 2, 2},
	{"tall picture by rows", 8, 32, {2, 4, 5, 27}, 4.0f, 4, CameraSetup::AXIS_ROWS, false, 10.0f - 10.0f / 16 * 3, 3},
	{"tall picture by columns", 8, 32, {2, 4, 5, 27}, 1.0f, 2, CameraSetup::AXIS_COLUMNS, false, 10.0f - 10.0f / 4, 1},
	// Nothing covered: every border is counted to the middle, and the formula alone would shrink the
	// projection to an eighth here (to 1/512 on the real 1024 picture).
	{"empty", 16, 16, {}, 1.0f, 8, CameraSetup::AXIS_ROWS, true, 10.0f - 10.0f / 8 * 7, 7},
	{"empty with odd sides", 15, 9, {}, 1.0f, 4, CameraSetup::AXIS_ROWS, true, 10.0f - 10.0f / 4 * 3, 3},
};

TEST(SilhouetteFit, BorderCountsAndTheirAxis)
{
	for (const Case &c : CASES)
	{
		SCOPED_TRACE(c.name);
		const auto image = makeSilhouette(c.width, c.height, c.covered);
		const CameraSetup::Extent extent = CameraSetup::find_silhouette_extent(*image, c.aspect);
		EXPECT_EQ(extent.count, c.count);
		EXPECT_EQ(extent.axis, c.axis);
		EXPECT_EQ(extent.empty, c.empty);
	}
}

TEST(SilhouetteFit, HalfWidthKeepsOneEmptyLineOnTheTighterSide)
{
	for (const Case &c : CASES)
	{
		SCOPED_TRACE(c.name);
		const auto image = makeSilhouette(c.width, c.height, c.covered);
		const CameraSetup::Fit fit = CameraSetup::measure_fit(10.0f, *image, c.aspect);
		EXPECT_FLOAT_EQ(fit.half_width, c.half_width);
		EXPECT_EQ(fit.margin, c.margin);
	}
}

TEST(SilhouetteFit, AFittedWidthLeavesOneEmptyLine)
{
	// At a half-width of 8 one pixel is one unit: the node spans -4..4 across 16 columns. Rendered
	// again at the fitted width, its border shrinks from 4 columns to between 1 and 2.
	const auto image = makeSilhouette(16, 16, {4, 6, 11, 9});
	const CameraSetup::Fit fit = CameraSetup::measure_fit(8.0f, *image, 1.0f);
	const float border = 8.0f * (1.0f - 4.0f / fit.half_width);
	EXPECT_GE(border, 1.0f);
	EXPECT_LT(border, 2.0f);
}

TEST(SilhouetteFit, NoPicture)
{
	const Orvanta::Image none;
	const CameraSetup::Extent extent = CameraSetup::find_silhouette_extent(none, 1.0f);
	EXPECT_TRUE(extent.empty);
	EXPECT_EQ(extent.count, 0);
	const CameraSetup::Fit fit = CameraSetup::measure_fit(3.0f, none, 1.0f);
	EXPECT_EQ(fit.half_width, 3.0f);
	EXPECT_EQ(fit.margin, -1);
}

} // namespace
