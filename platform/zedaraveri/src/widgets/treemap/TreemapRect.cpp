#include <zedaraveri/widgets/treemap/TreemapRect.h>

#include <zedaraveri/widgets/treemap/TreemapColorProvider.h>

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace widgets
{

namespace
{

// Below this size on screen an outline would cover the whole fill.
constexpr qreal MIN_OUTLINED_SIZE = 4.0;

} // namespace

TreemapRect::TreemapRect(qreal x, qreal y, qreal width, qreal height) : QGraphicsRectItem(x, y, width, height)
{
	setFlag(QGraphicsItem::ItemIsSelectable, true);
	// The view does the selecting, so that a drag over rectangles can draw a rubber band.
	setAcceptedMouseButtons(Qt::NoButton);
	// No pen: the bounding rectangle is the rectangle itself, and paint() draws the outline.
	setPen(Qt::NoPen);
	const TreemapColorProvider colors;
	normal_ = colors.getNormalColor(0);
	selection_ = colors.getSelectionColor(0);
}

void TreemapRect::setText(const QString &text)
{
	text_ = text;
	update();
}

void TreemapRect::setColors(const QColor &normal, const QColor &selection)
{
	normal_ = normal;
	selection_ = selection;
	update();
}

void TreemapRect::setIcon(const QIcon &icon)
{
	icon_ = icon;
	update();
}

void TreemapRect::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
	// Thousands of rectangles are painted at a time: the common case (small on screen) is one
	// fill; the pen, the font and the transform are touched only for rectangles that show more.
	const QColor &fill = getFillColor();
	const QRectF local = rect();
	const QRectF screen = painter->worldTransform().mapRect(local);
	if (screen.width() < MIN_OUTLINED_SIZE || screen.height() < MIN_OUTLINED_SIZE)
	{
		painter->fillRect(local, fill);
		return;
	}

	painter->save();
	// Text and icon are laid out in pixels: the view scales x and y apart, which would stretch them.
	painter->resetTransform();
	const QRect pixels = screen.toAlignedRect().adjusted(0, 0, -1, -1);
	painter->fillRect(pixels, fill);
	painter->setPen(QPen(fill.darker(170), 0));
	painter->setBrush(Qt::NoBrush);
	painter->drawRect(pixels);

	const QRect inner = pixels.adjusted(MARGIN, MARGIN, -MARGIN, -MARGIN);
	int iconTop = inner.top();
	if (!text_.isEmpty())
	{
		const QFontMetrics metrics(painter->font());
		if (inner.height() >= metrics.height() && inner.width() >= metrics.averageCharWidth() * 2)
		{
			const QString shown = metrics.elidedText(text_, Qt::ElideRight, inner.width());
			painter->setPen(TreemapColorProvider::getTextColor(fill));
			painter->drawText(QRect(inner.left(), inner.top(), inner.width(), metrics.height()),
				Qt::AlignLeft | Qt::AlignVCenter, shown);
			iconTop += metrics.height() + MARGIN;
		}
	}
	if (!icon_.isNull())
	{
		const QRect room(inner.left(), iconTop, inner.width(), inner.bottom() - iconTop + 1);
		const int size = std::min({room.width(), room.height(), MAX_ICON_SIZE});
		if (size >= MIN_ICON_SIZE)
		{
			const QRect iconRect(room.center().x() - size / 2, room.center().y() - size / 2, size, size);
			icon_.paint(painter, iconRect);
		}
	}
	painter->restore();
}

} // namespace widgets
