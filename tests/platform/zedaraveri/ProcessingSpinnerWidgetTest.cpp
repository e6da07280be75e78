#include <zedaraveri/ProcessingSpinnerWidget.h>

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

int paintedPixels(ProcessingSpinnerWidget &spinner)
{
	QImage image(spinner.size(), QImage::Format_ARGB32);
	image.fill(Qt::transparent);
	spinner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
	int painted = 0;
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
			painted += qAlpha(image.pixel(x, y)) != 0;
	return painted;
}

TEST(ProcessingSpinnerWidget, TurnsAndDrawsOnlyBetweenStartAndStop)
{
	ProcessingSpinnerWidget spinner;
	EXPECT_EQ(spinner.sizeHint(), QSize(24, 24));
	EXPECT_FALSE(spinner.isSpinning());
	EXPECT_EQ(paintedPixels(spinner), 0);

	spinner.start();
	EXPECT_TRUE(spinner.isSpinning());
	const QImage first = spinner.grab().toImage();
	EXPECT_GT(paintedPixels(spinner), 0);
	EXPECT_TRUE(QTest::qWaitFor([&] { return spinner.grab().toImage() != first; }, 5000)) << "the arc turns";

	spinner.stop();
	EXPECT_FALSE(spinner.isSpinning());
	EXPECT_EQ(paintedPixels(spinner), 0);
}

} // namespace
