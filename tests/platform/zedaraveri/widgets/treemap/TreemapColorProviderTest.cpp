#include <zedaraveri/widgets/treemap/TreemapColorProvider.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{

using widgets::TreemapColorProvider;

double channel(double c)
{
	return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double contrast(const QColor &a, const QColor &b)
{
	const auto lum = [](const QColor &c) {
		return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
	};
	const double la = lum(a) + 0.05;
	const double lb = lum(b) + 0.05;
	return std::max(la, lb) / std::min(la, lb);
}

TEST(TreemapColorProvider, GroupsGetDistinctHuesThatRepeatAfterThePalette)
{
	const TreemapColorProvider colors;
	const int size = TreemapColorProvider::getPaletteSize();
	ASSERT_GE(size, 8);
	for (int a = 0; a < size; ++a)
	{
		EXPECT_EQ(colors.getNormalColor(a), colors.getNormalColor(a + size));
		EXPECT_EQ(colors.getNormalColor(a), colors.getNormalColor(a - size)) << "negative groups cycle too";
		for (int b = a + 1; b < size; ++b)
			EXPECT_NE(colors.getNormalColor(a), colors.getNormalColor(b)) << a << " and " << b;
	}
	for (int g = 0; g < size; ++g)
	{
		const QColor a = colors.getNormalColor(g);
		const QColor b = colors.getNormalColor(g + 1);
		const int hueGap = std::abs(a.hslHue() - b.hslHue());
		EXPECT_GE(std::min(hueGap, 360 - hueGap), 25) << "neighbouring groups " << g << " and " << g + 1;
	}
	EXPECT_TRUE(colors.getNormalColor(INT_MIN).isValid());
	EXPECT_TRUE(colors.getSelectionColor(INT_MAX).isValid());
}

TEST(TreemapColorProvider, ASelectedRectangleIsLighterThanAnyUnselectedOne)
{
	const TreemapColorProvider colors;
	const int size = TreemapColorProvider::getPaletteSize();
	int darkestSelection = 255;
	int lightestNormal = 0;
	for (int g = 0; g < size; ++g)
	{
		darkestSelection = std::min(darkestSelection, colors.getSelectionColor(g).lightness());
		lightestNormal = std::max(lightestNormal, colors.getNormalColor(g).lightness());
	}
	EXPECT_GE(darkestSelection - lightestNormal, 40);
}

TEST(TreemapColorProvider, TextIsReadableOnEveryColour)
{
	const TreemapColorProvider colors;
	for (int g = 0; g < TreemapColorProvider::getPaletteSize(); ++g)
	{
		for (const QColor &fill : {colors.getNormalColor(g), colors.getSelectionColor(g)})
		{
			const QColor text = TreemapColorProvider::getTextColor(fill);
			EXPECT_GE(contrast(text, fill), 4.5) << fill.name().toStdString();
		}
	}
	EXPECT_EQ(TreemapColorProvider::getTextColor(Qt::black), QColor(Qt::white));
	EXPECT_EQ(TreemapColorProvider::getTextColor(Qt::white), QColor(Qt::black));
}

} // namespace
