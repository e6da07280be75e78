#include "QtPrinters.h"

#include <build_tool_core/Resolution.h>

#include <QVariant>

#include <gtest/gtest.h>

namespace
{

using namespace build;

TEST(Resolution, TheDefaultPresets)
{
	const QVector<Resolution> presets = default_resolutions();
	ASSERT_EQ(presets.size(), 23);
	struct Spot
	{
		int index;
		QSize size;
		QSize aspect;
	};
	const Spot spots[] = {
		{0, {960, 540}, {16, 9}},
		{3, {1366, 768}, {16, 9}},
		{7, {3840, 2160}, {16, 9}},
		{8, {960, 600}, {16, 10}},
		{14, {2560, 1600}, {16, 10}},
		{15, {800, 600}, {4, 3}},
		{19, {2048, 1536}, {4, 3}},
		{20, {2560, 2048}, {5, 4}},
		{21, {2560, 1080}, {21, 9}},
		{22, {3440, 1440}, {21, 9}},
	};
	for (const Spot &spot : spots)
	{
		EXPECT_EQ(presets[spot.index].size, spot.size) << spot.index;
		EXPECT_EQ(presets[spot.index].aspect, spot.aspect) << spot.index;
	}
	for (const Resolution &resolution : presets)
		EXPECT_TRUE(resolution.is_valid());
	EXPECT_EQ(default_21_9_resolutions(), presets.mid(21));
}

TEST(Resolution, ValidityAndText)
{
	struct Row
	{
		Resolution resolution;
		bool valid;
		QString text;
	};
	const Row rows[] = {
		{{{1920, 1080}, {16, 9}}, true, "1920x1080 [16:9]"},
		{{{1920, 0}, {16, 9}}, false, "1920x0 [16:9]"},
		{{{1920, 1080}, {-16, 9}}, false, "1920x1080 [-16:9]"},
		{{}, false, "-1x-1 [-1:-1]"},
	};
	for (const Row &row : rows)
	{
		EXPECT_EQ(row.resolution.is_valid(), row.valid) << row.text.toStdString();
		EXPECT_EQ(row.resolution.display_text(), row.text);
	}
	EXPECT_EQ(Resolution::display_format(), "%1x%2 [%3:%4]");
	const Resolution hd{{1920, 1080}, {16, 9}};
	EXPECT_EQ(QVariant::fromValue(hd).value<Resolution>(), hd);
}

} // namespace
