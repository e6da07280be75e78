#include <zedaraveri/ResettableWidget.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

TEST(ResettableWidget, HoldsTheFieldBeforeAResetButtonThatOnlyReports)
{
	auto *field = new QLineEdit("textures/icon.png");
	ResettableWidget widget(field);
	EXPECT_EQ(widget.field(), field);
	EXPECT_EQ(field->parentWidget(), &widget);
	auto *layout = qobject_cast<QHBoxLayout *>(widget.layout());
	ASSERT_TRUE(layout);
	EXPECT_EQ(layout->indexOf(field), 0);
	EXPECT_EQ(layout->indexOf(widget.resetButton()), 1);
	EXPECT_EQ(widget.resetButton()->toolTip(), "Reset");
	EXPECT_FALSE(widget.resetButton()->icon().isNull());

	QSignalSpy reset(&widget, &ResettableWidget::resetClicked);
	widget.resetButton()->click();
	EXPECT_EQ(reset.count(), 1);
	EXPECT_EQ(field->text(), "textures/icon.png") << "the owner decides what a reset means";
}

} // namespace
