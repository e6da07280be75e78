#include <packages/addon/TreeDelegate.h>

// STUB: the plug-in button lands with its own change.
namespace pkg::addon
{

TreeDelegate::TreeDelegate(QAbstractItemModel *model)
	: model_(model)
{
}

bool TreeDelegate::eventFilter(QObject *watched, QEvent *event)
{
	return QItemDelegate::eventFilter(watched, event);
}

void TreeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
	QItemDelegate::paint(painter, option, index);
}

QSize TreeDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
	return QItemDelegate::sizeHint(option, index);
}

bool TreeDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
	const QModelIndex &index)
{
	return QItemDelegate::editorEvent(event, model, option, index);
}

QRect TreeDelegate::button_rect(const QStyleOptionViewItem &, const QModelIndex &) const
{
	return {};
}

} // namespace pkg::addon
