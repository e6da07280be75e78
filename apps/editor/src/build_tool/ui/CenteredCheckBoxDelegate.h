#pragma once

#include <QStyledItemDelegate>

namespace build
{

// Draws a check-state cell as a lone check box in the middle of the cell, and toggles it on a mouse
// release over the box or on Space; no background, selection or focus frame is drawn.
class CenteredCheckBoxDelegate : public QStyledItemDelegate
{
	Q_OBJECT

public:
	// The parent (the view) also gives the style the box is drawn and measured with.
	explicit CenteredCheckBoxDelegate(QWidget *parent = nullptr);

	void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
	bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
		const QModelIndex &index) override;

	// Where the box sits inside the cell of option.rect.
	QRect check_rect(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
	QStyle *style() const;

	QWidget *widget_;
};

} // namespace build
