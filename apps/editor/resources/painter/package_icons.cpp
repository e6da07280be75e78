// The package windows' icons, in the palette's colours.

#include "palette.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace
{

const QColor coral(0xF0, 0x80, 0x6A);
const QColor bright_coral(0xFF, 0xA5, 0x8E);

QImage blank(int size)
{
	QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	return image;
}

// A parcel seen from above one corner: top, left and right faces, with a band across the top.
QImage paint_package()
{
	QImage image = blank(32);
	QPainter p(&image);
	p.setRenderHint(QPainter::Antialiasing);
	p.setPen(QPen(palette::window, 1.0));
	const QPointF top(16, 3), left(3, 10), right(29, 10), middle(16, 17), bottom(16, 30), left_low(3, 23),
		right_low(29, 23);
	p.setBrush(palette::bright_accent);
	p.drawPolygon(QPolygonF(QVector<QPointF>{top, right, middle, left}));
	p.setBrush(palette::accent);
	p.drawPolygon(QPolygonF(QVector<QPointF>{left, middle, bottom, left_low}));
	p.setBrush(palette::selection);
	p.drawPolygon(QPolygonF(QVector<QPointF>{middle, right, right_low, bottom}));
	p.setPen(QPen(palette::text, 2.0));
	p.drawLine(QPointF(9.5, 6.5), QPointF(22.5, 13.5));
	return image;
}

// A node with its children hanging below, and a sign in the node: minus to fold them away, plus to
// unfold them.
QImage paint_hierarchy(bool open)
{
	QImage image = blank(16);
	QPainter p(&image);
	p.setPen(QPen(palette::text, 1.0));
	p.drawLine(QPointF(4.5, 8), QPointF(4.5, 13.5));
	p.drawLine(QPointF(4.5, 13.5), QPointF(9, 13.5));
	p.setBrush(palette::field);
	p.drawRect(QRectF(1.5, 1.5, 6, 6));
	p.drawLine(QPointF(3, 4.5), QPointF(6, 4.5));
	if (open)
		p.drawLine(QPointF(4.5, 3), QPointF(4.5, 6));
	p.fillRect(QRectF(10, 11.5, 5, 4), palette::accent);
	p.fillRect(QRectF(10, 4, 5, 4), palette::accent);
	p.drawLine(QPointF(7.5, 6), QPointF(10, 6));
	return image;
}

} // namespace

std::vector<Picture> paint_package_icons()
{
	return {
		{QStringLiteral("assets/package.png"), paint_package()},
		{QStringLiteral("assets/folder.png"), paint_folder_icon(palette::accent, palette::bright_accent)},
		{QStringLiteral("assets/folder_coral.png"), paint_folder_icon(coral, bright_coral)},
		{QStringLiteral("icon_hierarhy_close.png"), paint_hierarchy(false)},
		{QStringLiteral("icon_hierarhy_open.png"), paint_hierarchy(true)},
	};
}
