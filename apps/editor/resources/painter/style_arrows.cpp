// The arrows of the dark style's combo and spin boxes: a style sheet that styles a box's drop-down
// or buttons draws no arrow of its own, so the sheet names these.

#include "palette.h"
#include "pictures.h"

#include <QPainter>

namespace
{

const QColor disabled_text(0x78, 0x8D, 0x9C);

// A filled triangle pointing down (or up), 10x10 with a pixel of air around it.
QImage paint_arrow(bool up, const QColor &colour)
{
	QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	QPainter p(&image);
	p.setRenderHint(QPainter::Antialiasing);
	p.setPen(Qt::NoPen);
	p.setBrush(colour);
	const qreal tip = up ? 2.0 : 8.0;
	const qreal base = up ? 7.5 : 2.5;
	p.drawPolygon(QPolygonF(QVector<QPointF>{QPointF(1, base), QPointF(9, base), QPointF(5, tip)}));
	return image;
}

} // namespace

std::vector<Picture> paint_style_arrows()
{
	return {
		{QStringLiteral("style/arrow_down.png"), paint_arrow(false, palette::text)},
		{QStringLiteral("style/arrow_up.png"), paint_arrow(true, palette::text)},
		{QStringLiteral("style/arrow_down_disabled.png"), paint_arrow(false, disabled_text)},
		{QStringLiteral("style/arrow_up_disabled.png"), paint_arrow(true, disabled_text)},
	};
}
