#include <zedaraveri/ClickableLabel.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

TEST(ClickableLabel, OnlyALeftPressAndReleaseOverTheLabelIsAClick)
{
	// Inside a window, as beside a check box: the window must not take the click.
	QWidget window;
	ClickableLabel label("Include Dependencies", &window);
	label.setGeometry(10, 10, 120, 20);
	window.resize(200, 40);
	window.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
	const QPoint inside(10, 10);
	const QPoint outside(300, 10);

	struct Case
	{
		const char *name;
		Qt::MouseButton pressed; // Qt::NoButton: no press before the release
		Qt::MouseButton released;
		QPoint releasedAt;
		int clicks;
	};
	const Case cases[] = {
		{"left press and release over it", Qt::LeftButton, Qt::LeftButton, inside, 1},
		{"released after dragging off it", Qt::LeftButton, Qt::LeftButton, outside, 0},
		{"right button", Qt::RightButton, Qt::RightButton, inside, 0},
		{"a release without a press", Qt::NoButton, Qt::LeftButton, inside, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		QSignalSpy clicked(&label, &ClickableLabel::clicked);
		if (c.pressed != Qt::NoButton)
			QTest::mousePress(&label, c.pressed, Qt::NoModifier, inside);
		QTest::mouseRelease(&label, c.released, Qt::NoModifier, c.releasedAt);
		EXPECT_EQ(clicked.count(), c.clicks);
	}
}

} // namespace
