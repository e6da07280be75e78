#include <zedaraveri/widgets/treemap/TreemapView.h>

#include <QApplication>
#include <QGraphicsItem>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace widgets
{

TreemapView::TreemapView(QWidget *parent) : QGraphicsView(parent)
{
	setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	setFrameShape(QFrame::NoFrame);
	setRenderHint(QPainter::Antialiasing, false);
	setDragMode(QGraphicsView::RubberBandDrag);
	setRubberBandSelectionMode(Qt::IntersectsItemShape);
	// The rectangles set every pen and brush they use and restore what else they change.
	setOptimizationFlag(QGraphicsView::DontSavePainterState, true);
	setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
}

void TreemapView::fitScene()
{
	if (!scene())
		return;
	const QRectF rect = scene()->sceneRect();
	if (rect.isEmpty() || viewport()->width() <= 0 || viewport()->height() <= 0)
		return;
	fitInView(rect, Qt::IgnoreAspectRatio);
}

void TreemapView::resizeEvent(QResizeEvent *event)
{
	QGraphicsView::resizeEvent(event);
	fitScene();
}

void TreemapView::showEvent(QShowEvent *event)
{
	QGraphicsView::showEvent(event);
	fitScene();
}

void TreemapView::mousePressEvent(QMouseEvent *event)
{
	if (event->button() != Qt::LeftButton || !scene())
	{
		QGraphicsView::mousePressEvent(event);
		return;
	}
	// Whether this is a click or the start of a rubber band is known only once the mouse moves.
	pressed_ = true;
	banding_ = false;
	pressPos_ = event->pos();
	pressModifiers_ = event->modifiers();
	event->accept();
}

void TreemapView::mouseDoubleClickEvent(QMouseEvent *event)
{
	// The second press of a quick double click is a click like the first.
	if (event->button() == Qt::LeftButton && scene())
		mousePressEvent(event);
	else
		QGraphicsView::mouseDoubleClickEvent(event);
}

void TreemapView::mouseMoveEvent(QMouseEvent *event)
{
	if (pressed_ && !banding_ && (event->pos() - pressPos_).manhattanLength() >= QApplication::startDragDistance())
	{
		banding_ = true;
		// The rectangles take no mouse buttons, so the press reaches the view's rubber band.
		QMouseEvent press(QEvent::MouseButtonPress, pressPos_, viewport()->mapToGlobal(pressPos_), Qt::LeftButton,
			Qt::LeftButton, pressModifiers_);
		QGraphicsView::mousePressEvent(&press);
	}
	if (pressed_ && !banding_)
	{
		event->accept();
		return;
	}
	QGraphicsView::mouseMoveEvent(event);
}

void TreemapView::mouseReleaseEvent(QMouseEvent *event)
{
	if (event->button() != Qt::LeftButton || !pressed_)
	{
		QGraphicsView::mouseReleaseEvent(event);
		return;
	}
	pressed_ = false;
	if (banding_)
	{
		banding_ = false;
		QGraphicsView::mouseReleaseEvent(event);
		return;
	}
	clickAt(pressPos_, pressModifiers_.testFlag(Qt::ControlModifier));
	event->accept();
}

void TreemapView::clickAt(const QPoint &pos, bool toggle)
{
	QGraphicsScene *scene = this->scene();
	if (!scene)
		return;
	QGraphicsItem *item = nullptr;
	for (QGraphicsItem *candidate : items(pos))
	{
		if (candidate->flags().testFlag(QGraphicsItem::ItemIsSelectable) && candidate->isEnabled())
		{
			item = candidate;
			break;
		}
	}
	if (toggle)
	{
		if (item)
			item->setSelected(!item->isSelected());
		return;
	}

	const QList<QGraphicsItem *> selected = scene->selectedItems();
	if (item ? selected.size() == 1 && selected.first() == item : selected.isEmpty())
		return;
	{
		// Clearing and selecting would each announce a change; listeners want the result once.
		const QSignalBlocker blocker(scene);
		scene->clearSelection();
		if (item)
			item->setSelected(true);
	}
	emit scene->selectionChanged();
}

} // namespace widgets
