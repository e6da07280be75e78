#include "TreemapTestScene.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace
{

using widgets::TreemapRect;

// The scene drawn into an image of that size, stretched as the view stretches it.
QImage render(QGraphicsScene &scene, const QSize &size)
{
	QImage image(size, QImage::Format_ARGB32);
	image.fill(Qt::black);
	QPainter painter(&image);
	scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), scene.sceneRect(), Qt::IgnoreAspectRatio);
	return image;
}

// Pixels inside `area` (outline excluded) of a colour other than `fill`.
int foreignPixels(const QImage &image, const QRect &area, const QColor &fill)
{
	int count = 0;
	for (int y = area.top() + 1; y < area.bottom(); ++y)
		for (int x = area.left() + 1; x < area.right(); ++x)
			if (image.pixelColor(x, y) != fill)
				++count;
	return count;
}

int pixelsOf(const QImage &image, const QColor &color)
{
	int count = 0;
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
			if (image.pixelColor(x, y) == color)
				++count;
	return count;
}

TEST(TreemapRect, IsFilledWithItsNormalColourAndWithItsSelectionColourWhileSelected)
{
	TreemapTestScene map;
	TreemapRect *rect = map.add(QRectF(0, 0, 1000, 1000));
	rect->setColors(QColor(200, 40, 40), QColor(250, 230, 120));
	EXPECT_TRUE(rect->flags().testFlag(QGraphicsItem::ItemIsSelectable));

	QImage image = render(map.scene, QSize(100, 100));
	EXPECT_EQ(image.pixelColor(50, 50), QColor(200, 40, 40));
	EXPECT_EQ(rect->getFillColor(), QColor(200, 40, 40));
	const QColor outline = image.pixelColor(0, 50);
	EXPECT_LT(outline.lightness(), QColor(200, 40, 40).lightness()) << "a darker outline parts neighbours";

	rect->setSelected(true);
	image = render(map.scene, QSize(100, 100));
	EXPECT_EQ(image.pixelColor(50, 50), QColor(250, 230, 120));
	EXPECT_EQ(rect->getFillColor(), QColor(250, 230, 120));

	rect->setSelected(false);
	EXPECT_EQ(render(map.scene, QSize(100, 100)).pixelColor(50, 50), QColor(200, 40, 40));
}

TEST(TreemapRect, TheTextIsDrawnOnlyWhereOneLineFitsOnScreen)
{
	struct Case
	{
		QSize screen;
		bool drawn;
	};
	const Case cases[] = {
		{QSize(300, 100), true},
		{QSize(300, 12), false}, // lower than a line
		{QSize(9, 100), false}, // narrower than two characters
		{QSize(3, 3), false}, // fill only
	};
	for (const Case &c : cases)
	{
		TreemapTestScene map;
		TreemapRect *rect = map.add(QRectF(0, 0, 1000, 1000), 0, QStringLiteral("wall_brick_01"));
		const QImage image = render(map.scene, c.screen);
		const int text = foreignPixels(image, image.rect(), rect->getNormalColor());
		EXPECT_EQ(text > 0, c.drawn) << c.screen.width() << "x" << c.screen.height() << ": " << text << " pixels";
	}
}

TEST(TreemapRect, ALongTextIsCutAtItsOwnRectangle)
{
	TreemapTestScene map;
	map.add(QRectF(0, 0, 500, 1000), 0, QString(200, QLatin1Char('W')));
	TreemapRect *right = map.add(QRectF(500, 0, 500, 1000), 1);
	const QImage image = render(map.scene, QSize(200, 100));
	EXPECT_GT(foreignPixels(image, QRect(0, 0, 100, 100), map.rects[0]->getNormalColor()), 0);
	EXPECT_EQ(foreignPixels(image, QRect(100, 0, 100, 100), right->getNormalColor()), 0)
		<< "the left text ran into the right rectangle";
}

TEST(TreemapRect, TheIconIsDrawnOnlyWhereItFits)
{
	QPixmap picture(64, 64);
	picture.fill(Qt::magenta);
	const QIcon icon(picture);
	struct Case
	{
		QSize screen;
		bool drawn;
	};
	const Case cases[] = {
		{QSize(200, 200), true},
		{QSize(40, 60), true},
		{QSize(40, 20), false},
		{QSize(14, 200), false},
	};
	for (const Case &c : cases)
	{
		TreemapTestScene map;
		TreemapRect *rect = map.add(QRectF(0, 0, 1000, 1000));
		rect->setIcon(icon);
		EXPECT_EQ(pixelsOf(render(map.scene, c.screen), QColor(Qt::magenta)) > 0, c.drawn)
			<< c.screen.width() << "x" << c.screen.height();
	}
}

} // namespace
