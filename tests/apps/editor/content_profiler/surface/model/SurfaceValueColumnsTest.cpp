#include "content_profiler/surface/model/SurfaceValueColumns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

// The location masks of the 29 columns: 1 "From Viewport", 2 "From World", 3 both.
const Orvanta::Vector<int> COLUMN_LOCATIONS = {
	0, 0, 3, 1, 3, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1};

TEST(SurfaceValueColumns, TheValueColumnsOfEachLocationByIndex)
{
	EXPECT_EQ(prof::value_columns(1, COLUMN_LOCATIONS),
		(Orvanta::Vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 24, 25, 26, 27, 28}));
	EXPECT_EQ(prof::value_columns(2, COLUMN_LOCATIONS), (Orvanta::Vector<int>{4, 9, 10, 11, 12, 13, 14}));
	EXPECT_EQ(prof::value_columns(3, COLUMN_LOCATIONS).size(), 17);
	EXPECT_TRUE(prof::value_columns(0, COLUMN_LOCATIONS).empty());
	// Fewer masks than columns: the columns past them are not offered.
	EXPECT_EQ(prof::value_columns(1, {0, 0, 3, 1, 3}), (Orvanta::Vector<int>{3, 4}));
}

TEST(SurfaceValueColumns, EachValueColumnReadsItsField)
{
	prof::SurfaceItem s;
	s.mesh_instances = 3;
	s.polygons_per_surface = 4;
	s.viewport_polygons = int64_t(5) << 32; // past 32 bits
	s.shadow_polygons = 6;
	s.reflection_polygons = 7;
	s.sum_polygons = uint64_t(1) << 63;
	s.min_visibility = 9.5;
	s.max_visibility = std::numeric_limits<double>::infinity();
	s.min_fade = 11.25;
	s.max_fade = 12.5;
	s.min_parent = -13;
	s.max_parent = 14;
	s.vram_size = 24;
	s.ram_size = 25;
	s.disk_size = 26;
	s.dips = 27;
	s.sum_dips = 28;
	const std::pair<int, double> cases[] = {
		{3, 3}, {4, 4}, {5, 5.0 * 4294967296.0}, {6, 6}, {7, 7}, {8, 9223372036854775808.0}, {9, 9.5},
		{10, std::numeric_limits<double>::infinity()}, {11, 11.25}, {12, 12.5}, {13, -13}, {14, 14},
		{24, 24}, {25, 25}, {26, 26}, {27, 27}, {28, 28},
	};
	for (const auto &c : cases)
	{
		ASSERT_TRUE(prof::is_value_column(c.first)) << c.first;
		const prof::SurfaceValueFunction value = prof::value_function(c.first);
		ASSERT_TRUE(value) << c.first;
		EXPECT_EQ(value(s), c.second) << "column " << c.first;
	}
	for (int column : {-1, 0, 1, 2, 15, 20, 23, 29})
	{
		EXPECT_FALSE(prof::is_value_column(column)) << column;
		EXPECT_FALSE(prof::value_function(column)) << column;
	}
}

} // namespace
