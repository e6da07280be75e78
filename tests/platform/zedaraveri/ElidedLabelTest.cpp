#include <zedaraveri/ElidedLabel.h>

#include <gtest/gtest.h>

namespace
{

const QChar ellipsis(0x2026);
const QString longText = "/home/user/projects/sample/data/materials/very/deep/folder/terrain_rock_albedo.texture";

struct ElideCase
{
	Qt::TextElideMode mode;
	bool ellipsisFirst;
};

TEST(ElidedLabel, ElidesALongTextOnTheChosenSide)
{
	const ElideCase cases[] = {{Qt::ElideLeft, true}, {Qt::ElideRight, false}};
	for (const ElideCase &c : cases)
	{
		ElidedLabel label;
		label.setElideMode(c.mode);
		label.setText(longText);
		label.resize(160, 24);
		label.show();

		const QString shown = label.elidedText();
		EXPECT_EQ(label.text(), longText);
		ASSERT_GT(shown.size(), 1);
		ASSERT_LT(shown.size(), longText.size());
		if (c.ellipsisFirst)
		{
			EXPECT_EQ(shown.front(), ellipsis) << shown.toStdString();
			EXPECT_TRUE(longText.endsWith(shown.mid(1))) << shown.toStdString();
		}
		else
		{
			EXPECT_EQ(shown.back(), ellipsis) << shown.toStdString();
			EXPECT_TRUE(longText.startsWith(shown.chopped(1))) << shown.toStdString();
		}
		EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.contentsRect().width());
	}
}

TEST(ElidedLabel, ReElidesWhenResizedAndWhenTheTextChanges)
{
	ElidedLabel label;
	label.setElideMode(Qt::ElideLeft);
	label.setText(longText);
	label.resize(160, 24);
	label.show();
	ASSERT_EQ(label.elidedText().front(), ellipsis);

	label.resize(label.fontMetrics().horizontalAdvance(longText) + 40, 24);
	EXPECT_EQ(label.elidedText(), longText);

	label.setText("short.txt");
	EXPECT_EQ(label.elidedText(), "short.txt");
	EXPECT_EQ(label.text(), "short.txt");
}

TEST(ElidedLabel, AsksForOneLineOfHeightAndNoMinimumWidth)
{
	ElidedLabel label;
	label.setText(longText);
	EXPECT_EQ(label.minimumSizeHint().width(), 0);
	EXPECT_GE(label.sizeHint().height(), label.fontMetrics().height());
	EXPECT_GE(label.sizeHint().width(), label.fontMetrics().horizontalAdvance(longText));
}

} // namespace
