#include "build_tool/ui/PathDelegate.h"

#include <zedaraveri/core/PathDialogs.h>
#include <zedaraveri/icons/PngIcon.h>

#include <QAbstractItemView>
#include <QCursor>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace build
{

namespace
{

const QIcon &folder_icon()
{
	static const QIcon icon = icons::pngIcon(QStringLiteral(":/images/icon_folder.png"));
	return icon;
}

} // namespace

PathDelegate::PathDelegate(bool fileMode, QObject *parent)
	: QItemDelegate(parent)
	, fileMode_(fileMode)
{
}

PathDelegate *PathDelegate::install(QAbstractItemView *view, bool fileMode)
{
	auto *delegate = new PathDelegate(fileMode, view);
	view->setItemDelegate(delegate);
	view->viewport()->installEventFilter(delegate);
	view->setMouseTracking(true);
	return delegate;
}

QRect PathDelegate::button_rect(const QRect &cell)
{
	return QRect(cell.right() + 1 - cell.height(), cell.top(), cell.height(), cell.height());
}

bool PathDelegate::editorEvent(
	QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
	const QEvent::Type type = event->type();
	const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
	if (index.column() != 0 || !press)
		return QItemDelegate::editorEvent(event, model, option, index);
	const auto *mouse = static_cast<QMouseEvent *>(event);
	if (mouse->button() != Qt::LeftButton || !button_rect(option.rect).contains(mouse->pos()))
		return QItemDelegate::editorEvent(event, model, option, index);
	choose(model, index);
	return true;
}

void PathDelegate::choose(QAbstractItemModel *model, const QModelIndex &index)
{
	const QString text = index.data(Qt::EditRole).toString();
	const QString start = startPath_ ? startPath_(text) : text;
	// The chooser may answer after the rows changed: a row that is gone takes nothing, and no
	// other row takes its path.
	const QPersistentModelIndex target(index);
	const QPointer<QAbstractItemModel> targetModel(model);
	const QPointer<PathDelegate> self(this);
	const auto store = [self, target, targetModel](const QString &path) {
		if (path.isEmpty() || !self || !targetModel || !target.isValid())
			return;
		const QString value = self->chosenPath_ ? self->chosenPath_(path) : path;
		if (!value.isEmpty() && target.isValid())
			targetModel->setData(target, value, Qt::EditRole);
	};
	if (fileMode_)
		core::PathDialogs::browseFile(tr("Select file"), tr("All Files (*)"), store, start);
	else
		core::PathDialogs::browseDirectory(tr("Select directory"), store, start);
}

bool PathDelegate::eventFilter(QObject *object, QEvent *event)
{
	auto *widget = qobject_cast<QWidget *>(object);
	const bool viewport = widget && qobject_cast<QAbstractItemView *>(widget->parentWidget());
	// The viewport is no editor: its events stay out of the editor handling of the base class.
	if (viewport)
	{
		if (event->type() == QEvent::MouseMove)
			track_hover(widget, static_cast<QMouseEvent *>(event)->pos());
		return false;
	}
	return QItemDelegate::eventFilter(object, event);
}

void PathDelegate::track_hover(QWidget *viewport, const QPoint &position)
{
	auto *view = static_cast<QAbstractItemView *>(viewport->parentWidget());
	const QModelIndex index = view->indexAt(position);
	if (index.column() != 0)
		return;
	const bool hovered = button_rect(view->visualRect(index)).contains(position);
	if (index != hoveredIndex_)
	{
		if (hoveredIndex_.isValid())
			view->update(hoveredIndex_);
		view->update(index);
	}
	else if (hovered != hovered_)
	{
		view->update(index);
	}
	hoveredIndex_ = index;
	hovered_ = hovered;
}

void PathDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
	QStyleOptionViewItem cell(option);
	// A selection keeps its colour when the view loses the focus, and no focus frame is drawn.
	if (cell.state & QStyle::State_Selected)
		cell.palette.setBrush(QPalette::Inactive, QPalette::Highlight, cell.palette.brush(QPalette::Active, QPalette::Highlight));
	cell.state &= ~QStyle::State_HasFocus;
	QItemDelegate::paint(painter, cell, index);

	if (index.column() != 0 || !(option.state & QStyle::State_MouseOver))
		return;
	const QRect button = button_rect(option.rect);
	bool overButton = false;
	if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
		overButton = button.contains(view->viewport()->mapFromGlobal(QCursor::pos()));
	folder_icon().paint(painter, button, Qt::AlignCenter, overButton ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
}

QSize PathDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
	QSize size = QItemDelegate::sizeHint(option, index);
	if (index.column() == 0)
		size.rwidth() += option.rect.height() > 0 ? option.rect.height() : size.height();
	return size;
}

} // namespace build
