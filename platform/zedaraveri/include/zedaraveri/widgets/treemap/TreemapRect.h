#pragma once

#include <QColor>
#include <QGraphicsRectItem>
#include <QIcon>
#include <QString>

namespace widgets
{

// One selectable rectangle of a treemap, in scene coordinates: filled with its normal colour (its
// selection colour while selected), with a thin darker outline; its text and icon are drawn only
// where they fit inside it on screen. The view, not the item, handles the mouse.
class TreemapRect : public QGraphicsRectItem
{
public:
	TreemapRect(qreal x, qreal y, qreal width, qreal height);

	const QString &getText() const { return text_; }
	void setText(const QString &text);
	void setColors(const QColor &normal, const QColor &selection);
	const QColor &getNormalColor() const { return normal_; }
	const QColor &getSelectionColor() const { return selection_; }
	// The colour the rectangle is filled with now.
	const QColor &getFillColor() const { return isSelected() ? selection_ : normal_; }
	const QIcon &getIcon() const { return icon_; }
	void setIcon(const QIcon &icon);

	void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

	// Inner spacing in pixels, and the range of icon sizes worth drawing.
	static constexpr int MARGIN = 3;
	static constexpr int MIN_ICON_SIZE = 16;
	static constexpr int MAX_ICON_SIZE = 64;

private:
	QString text_;
	QColor normal_;
	QColor selection_;
	QIcon icon_;
};

} // namespace widgets
