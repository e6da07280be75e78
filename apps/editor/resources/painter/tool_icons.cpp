// Small icons of the tool windows, in the palette's colours.

#include "palette.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

QImage paint_folder_icon()
{
	return paint_folder_icon(palette::accent, palette::bright_accent);
}

QImage paint_folder_icon(const QColor &back_color, const QColor &front_color)
{
	QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	QPainter p(&image);
	p.setRenderHint(QPainter::Antialiasing);

	// The back with its tab, then the front leaf a little lower, so the folder reads as open at 16 px.
	QPainterPath back;
	back.moveTo(3, 7);
	back.lineTo(12, 7);
	back.lineTo(15, 10);
	back.lineTo(29, 10);
	back.lineTo(29, 26);
	back.lineTo(3, 26);
	back.closeSubpath();
	p.setPen(QPen(palette::window, 1.0));
	p.setBrush(back_color);
	p.drawPath(back);

	QPainterPath front;
	front.addRoundedRect(QRectF(3, 13, 26, 13), 1.5, 1.5);
	p.setBrush(front_color);
	p.drawPath(front);
	return image;
}

QImage paint_filter_icon()
{
	QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	QPainter p(&image);
	p.setRenderHint(QPainter::Antialiasing);

	// A wide rim narrowing to a short spout: still a funnel when the button shows it at 16 px.
	QPainterPath funnel;
	funnel.moveTo(3, 5);
	funnel.lineTo(29, 5);
	funnel.lineTo(19, 16);
	funnel.lineTo(19, 27);
	funnel.lineTo(13, 23);
	funnel.lineTo(13, 16);
	funnel.closeSubpath();
	p.setPen(QPen(palette::window, 1.0));
	p.setBrush(palette::bright_accent);
	p.drawPath(funnel);
	return image;
}

namespace
{

// A bold stroke shape at 32 px that still reads at 16: a plus, or the same turned into a cross.
QImage paint_stroke_icon(bool cross, const QColor &color)
{
	QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	QPainter p(&image);
	p.setRenderHint(QPainter::Antialiasing);
	p.translate(16, 16);
	if (cross)
		p.rotate(45);
	p.setPen(QPen(color, 5.0, Qt::SolidLine, Qt::RoundCap));
	p.drawLine(QPointF(-10, 0), QPointF(10, 0));
	p.drawLine(QPointF(0, -10), QPointF(0, 10));
	return image;
}

} // namespace

std::vector<Picture> paint_list_buttons()
{
	return {{QStringLiteral("icon_add.png"), paint_stroke_icon(false, palette::bright_accent)},
		{QStringLiteral("icon_delete_cross.png"), paint_stroke_icon(true, palette::text)}};
}
