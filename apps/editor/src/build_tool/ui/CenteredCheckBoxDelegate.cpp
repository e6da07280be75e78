#include "build_tool/ui/CenteredCheckBoxDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace build
{

CenteredCheckBoxDelegate::CenteredCheckBoxDelegate(QWidget *parent)
	: QStyledItemDelegate(parent)
	, widget_(parent)
{
}

QStyle *CenteredCheckBoxDelegate::style() const
{
	return widget_ ? widget_->style() : QApplication::style();
}

QRect CenteredCheckBoxDelegate::check_rect(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
	QStyleOptionViewItem prepared = option;
	initStyleOption(&prepared, index);
	const QSize size = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &prepared, widget_).size();
	return QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect);
}

void CenteredCheckBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
	const QModelIndex &index) const
{
	QStyleOptionButton box;
	box.rect = check_rect(option, index);
	box.state = index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
	style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget_);
	style()->drawControl(QStyle::CE_CheckBoxLabel, &box, painter, widget_);
}

bool CenteredCheckBoxDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
	const QStyleOptionViewItem &option, const QModelIndex &index)
{
	if (!event || !model)
		return false;
	const Qt::ItemFlags flags = model->flags(index);
	if (!flags.testFlag(Qt::ItemIsUserCheckable) || !flags.testFlag(Qt::ItemIsEnabled))
		return false;
	const QVariant state = index.data(Qt::CheckStateRole);
	if (!state.isValid())
		return false;

	if (event->type() == QEvent::MouseButtonRelease)
	{
		const auto *mouse = static_cast<QMouseEvent *>(event);
		if (!check_rect(option, index).contains(mouse->pos()))
			return false;
	}
	else if (event->type() == QEvent::KeyPress)
	{
		const int key = static_cast<QKeyEvent *>(event)->key();
		if (key != Qt::Key_Space && key != Qt::Key_Select)
			return false;
	}
	else
		return false;

	const Qt::CheckState next = state.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
	return model->setData(index, next, Qt::CheckStateRole);
}

} // namespace build
