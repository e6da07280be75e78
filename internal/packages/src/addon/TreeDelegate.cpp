#include <packages/addon/TreeDelegate.h>

#include <packages/addon/Items.h>

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace pkg::addon
{

namespace
{

const QString &button_label()
{
	static const QString label = TreeDelegate::tr("Show In Editor Plugin Manager");
	return label;
}

bool has_button(const QModelIndex &index)
{
	return index.data(IsEditorPluginRole).toBool();
}

bool is_mouse_event(const QEvent *event)
{
	// Press, release, double click and move, as QEvent numbers them.
	return event->type() >= QEvent::MouseButtonPress && event->type() <= QEvent::MouseMove;
}

bool is_left(const QEvent *event, QEvent::Type type)
{
	return event->type() == type && static_cast<const QMouseEvent *>(event)->button() == Qt::LeftButton;
}

} // namespace

TreeDelegate::TreeDelegate(QAbstractItemModel *model)
	: model_(model)
{
}

QRect TreeDelegate::button_rect(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
	if (!has_button(index))
		return {};
	const int left = option.rect.x() + QItemDelegate::sizeHint(option, index).width();
	const int width = option.fontMetrics.boundingRect(button_label()).width() + 8;
	return QRect(left, option.rect.y(), width, option.rect.height());
}

QSize TreeDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
	QSize size = QItemDelegate::sizeHint(option, index);
	size.rwidth() += button_rect(option, index).width();
	return size;
}

void TreeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
	QItemDelegate::paint(painter, option, index);
	if (has_button(index))
		paint_button(painter, button_rect(option, index), button_fill(index));
}

QColor TreeDelegate::button_fill(const QModelIndex &index) const
{
	const bool pressed_here = pressed_.isValid() && pressed_ == index;
	const bool hovered_here = hovered_.isValid() && hovered_ == index;
	if (pressed_here && hovered_here)
		return QColor(QStringLiteral("#457d9a"));
	if ((!pressed_.isValid() && hovered_here) || pressed_here)
		return QColor(QStringLiteral("#636569"));
	return QColor(QStringLiteral("#5a5b5e"));
}

void TreeDelegate::paint_button(QPainter *painter, const QRect &rect, const QColor &fill) const
{
	painter->save();
	painter->setPen(QPen(QBrush(QColor(QStringLiteral("#353638"))), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
	painter->setBrush(QBrush(fill, Qt::SolidPattern));
	painter->drawRect(rect);
	painter->setPen(QColor(QStringLiteral("#FFFFFF")));
	painter->drawText(rect, Qt::AlignCenter, button_label());
	painter->restore();
}

bool TreeDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
	const QModelIndex &index)
{
	if (!is_mouse_event(event))
		return QItemDelegate::editorEvent(event, model, option, index);

	if (button_rect(option, index).contains(static_cast<QMouseEvent *>(event)->pos()))
		hovered_ = index;
	if (is_left(event, QEvent::MouseButtonPress) && hovered_ == index)
	{
		pressed_ = index;
		return true;
	}
	// A release over the button counts even without a press on it: at worst the dialog opens.
	if (is_left(event, QEvent::MouseButtonRelease) && hovered_ == index)
	{
		emit showClicked(index);
		return true;
	}
	// The view must not select or expand rows while the button is held.
	if (pressed_.isValid())
		return true;
	return QItemDelegate::editorEvent(event, model, option, index);
}

bool TreeDelegate::eventFilter(QObject *watched, QEvent *event)
{
	auto *widget = qobject_cast<QWidget *>(watched);
	auto *view = widget ? qobject_cast<QAbstractItemView *>(widget->parentWidget()) : nullptr;
	if (view && is_mouse_event(event))
	{
		// Each mouse event sets the hover again in editorEvent when it is over a button.
		hovered_ = QPersistentModelIndex();
		const QPersistentModelIndex remembered = pressed_;
		if (is_left(event, QEvent::MouseButtonRelease))
			pressed_ = QPersistentModelIndex();
		if (remembered.isValid())
			view->viewport()->update(view->visualRect(remembered));
	}
	return QItemDelegate::eventFilter(watched, event);
}

} // namespace pkg::addon
