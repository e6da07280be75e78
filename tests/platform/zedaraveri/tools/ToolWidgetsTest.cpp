#include <zedaraveri/tools/GroupWrapperWidget.h>
#include <zedaraveri/tools/LightBakingToolWidget.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

TEST(GroupWrapperWidget, TakesItsWidgetsOverSideBySideWithoutGaps)
{
	GroupWrapperWidget wrapper;
	auto *first = new QLabel(QStringLiteral("first"));
	QWidget elsewhere;
	auto *second = new QLabel(QStringLiteral("second"), &elsewhere);
	wrapper.addWidget(first);
	wrapper.addWidget(second);
	wrapper.addWidget(nullptr);

	EXPECT_EQ(first->parentWidget(), &wrapper);
	EXPECT_EQ(second->parentWidget(), &wrapper);
	auto *layout = qobject_cast<QHBoxLayout *>(wrapper.layout());
	ASSERT_NE(layout, nullptr);
	ASSERT_EQ(layout->count(), 2);
	EXPECT_EQ(layout->itemAt(0)->widget(), first);
	EXPECT_EQ(layout->itemAt(1)->widget(), second);
	EXPECT_EQ(layout->spacing(), 0);
	EXPECT_EQ(layout->contentsMargins(), QMargins());
}

class LightBakingToolWidgetTest : public ::testing::Test
{
protected:
	QPushButton *button(const char *name) const
	{
		return widget.findChild<QPushButton *>(QString::fromLatin1(name));
	}

	tools::LightBakingToolWidget widget;
};

TEST_F(LightBakingToolWidgetTest, EachButtonReportsItsOwnPress)
{
	QPushButton *bake = button("bake_lighting");
	QPushButton *options = button("light_baking_options");
	ASSERT_NE(bake, nullptr);
	ASSERT_NE(options, nullptr);
	EXPECT_EQ(options->text(), QStringLiteral("..."));
	EXPECT_EQ(options->toolTip(), QStringLiteral("Light Baking Options"));

	QSignalSpy build(&widget, &tools::LightBakingToolWidget::onPressedBuild);
	QSignalSpy optionsPressed(&widget, &tools::LightBakingToolWidget::onPressedOptions);
	bake->click();
	bake->click();
	options->click();
	EXPECT_EQ(build.count(), 2);
	EXPECT_EQ(optionsPressed.count(), 1);
	// A press only asks: the state follows update().
	EXPECT_FALSE(widget.isRunning());
}

TEST_F(LightBakingToolWidgetTest, UpdateShowsWhetherABakeRuns)
{
	QPushButton *bake = button("bake_lighting");
	ASSERT_NE(bake, nullptr);
	EXPECT_FALSE(widget.isRunning());
	EXPECT_EQ(bake->text(), QStringLiteral("Bake Lighting"));

	for (bool running : {true, true, false, true, false})
	{
		widget.update(running);
		EXPECT_EQ(widget.isRunning(), running);
		EXPECT_EQ(bake->text(), running ? QStringLiteral("Stop Baking") : QStringLiteral("Bake Lighting"));
	}
}

} // namespace
