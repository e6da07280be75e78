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
