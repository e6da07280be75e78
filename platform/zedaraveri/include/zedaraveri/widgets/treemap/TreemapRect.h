#pragma once

#include <QColor>
#include <QGraphicsRectItem>
#include <QIcon>
#include <QString>

namespace widgets
{

// One selectable rectangle of a treemap, in scene coordinates: filled with its normal colour (its
// selection colour while selected), with a thin outline; its text and icon are drawn only where
// they fit inside it.
class TreemapRect : public QGraphicsRectItem
{
public:
	TreemapRect(qreal x, qreal y, qreal width, qreal height);

	const QString &getText() const { return text_; }
	void setText(const QString &text);
	void setColors(const QColor &normal, const QColor &selection);
	const QColor &getNormalColor() const { return normal_; }
	const QColor &getSelectionColor() const { return selection_; }
	const QIcon &getIcon() const { return icon_; }
	void setIcon(const QIcon &icon);

	void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
	QString text_;
	QColor normal_;
	QColor selection_;
	QIcon icon_;
};

} // namespace widgets
