#pragma once

#include <QColor>
#include <QItemDelegate>
#include <QModelIndex>
#include <QPersistentModelIndex>

class QAbstractItemModel;

namespace pkg::addon
{

// Draws the "Show In Editor Plugin Manager" button after the text of the rows that carry it and
// reports a left click on it.
class TreeDelegate : public QItemDelegate
{
	Q_OBJECT

public:
	explicit TreeDelegate(QAbstractItemModel *model);

	bool eventFilter(QObject *watched, QEvent *event) override;
	void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
	QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
	bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
		const QModelIndex &index) override;

	// Null for a row without the button; else right after the row's own content, as tall as the row.
	QRect button_rect(const QStyleOptionViewItem &option, const QModelIndex &index) const;

Q_SIGNALS:
	void showClicked(const QModelIndex &index);

private:
	// Blue while pressed and hovered, lighter while only hovered or pressed elsewhere.
	QColor button_fill(const QModelIndex &index) const;
	void paint_button(QPainter *painter, const QRect &rect, const QColor &fill) const;

	QAbstractItemModel *model_;
	// Persistent: the file model is rebuilt on every selection, and a row that went away must not be
	// repainted through its old index.
	QPersistentModelIndex pressed_;
	QPersistentModelIndex hovered_;
};

} // namespace pkg::addon
