#include <build_tool_core/executor/ProgressRepeater.h>

#include "pipeline_testing/PipelineFakes.h"

#include <gtest/gtest.h>

#include <limits>

using build::ProgressRepeater;

namespace
{

struct MapCase
{
	const char *name;
	int base;
	int span;
	int maximum;
	int value;
	int expected;
};

TEST(ProgressRepeater, MapsStageScalesOntoTheOuterScale)
{
	const int big = std::numeric_limits<int>::max();
	const MapCase cases[] = {
		{"one of two in collection", 20, 35, 2, 1, 37},
		{"one of two in copying", 55, 44, 2, 1, 77},
		{"start of a stage", 20, 35, 10, 0, 20},
		{"end of a stage", 55, 44, 7, 7, 99},
		{"zero maximum is a complete stage", 0, 20, 0, 0, 20},
		{"negative maximum is a complete stage", 20, 35, -5, 3, 55},
		{"value above the maximum is clamped", 20, 35, 4, 9, 55},
		{"negative value is clamped", 55, 44, 4, -3, 55},
		{"a byte-sized scale does not overflow", 55, 44, big, big - 1, 98},
		{"half of a byte-sized scale", 0, 100, big - 1, (big - 1) / 2, 50},
	};
	for (const MapCase &c : cases)
		EXPECT_EQ(ProgressRepeater::map(c.base, c.span, c.maximum, c.value), c.expected) << c.name;
}

TEST(ProgressRepeater, ReportsOnTheOuterTotalAndPassesTheAnswerOn)
{
	pipeline_testing::RecordingListener outer;
	ProgressRepeater repeater(&outer, 100, 35, 20);
	EXPECT_TRUE(repeater.setValue(2, 1));
	EXPECT_EQ(repeater.current(), 37);
	outer.go_on = false;
	EXPECT_FALSE(repeater.setValue(2, 2));
	EXPECT_EQ(outer.values(), (QVector<QPair<int, int>>{{100, 37}, {100, 55}}));

	repeater.setDescription(QStringLiteral("text"));
	EXPECT_EQ(outer.descriptions(), QStringList{QStringLiteral("text")});
	outer.interrupted = true;
	EXPECT_TRUE(repeater.isInterrupted());
}

} // namespace
