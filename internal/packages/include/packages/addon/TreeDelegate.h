#pragma once

#include <QItemDelegate>
#include <QModelIndex>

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

	QRect button_rect(const QStyleOptionViewItem &option, const QModelIndex &index) const;

Q_SIGNALS:
	void showClicked(const QModelIndex &index);

private:
	QAbstractItemModel *model_;
	QModelIndex pressed_;
	QModelIndex hovered_;
};

} // namespace pkg::addon
