#include <zedaraveri/widgets/treemap/TreemapColorProvider.h>
#include <zedaraveri/widgets/treemap/TreemapPartition.h>
#include <zedaraveri/widgets/treemap/TreemapRect.h>
#include <zedaraveri/widgets/treemap/TreemapSceneImpl.h>
#include <zedaraveri/widgets/treemap/TreemapSelectionBase.h>
#include <zedaraveri/widgets/treemap/TreemapView.h>

#include <QPainter>

#include <cmath>

namespace widgets
{

namespace
{

// A first cut: slices along the longer side. To be replaced by the squarified layout.
class SliceAlgo : public ITreemapPartitionAlgo
{
public:
	Orvanta::Vector<QRectF> partition(const Orvanta::Vector<double> &weights, const QRectF &rect) const override
	{
		Orvanta::Vector<QRectF> rects;
		double total = 0.0;
		for (double w : weights)
			if (std::isfinite(w) && w > 0.0)
				total += w;
		double offset = 0.0;
		for (double w : weights)
		{
			const double share = std::isfinite(w) && w > 0.0 && total > 0.0 ? w / total : 0.0;
			if (share == 0.0)
				rects.append(QRectF(rect.topLeft(), QSizeF(0, 0)));
			else if (rect.width() >= rect.height())
				rects.append(QRectF(rect.x() + offset * rect.width(), rect.y(), share * rect.width(), rect.height()));
			else
				rects.append(QRectF(rect.x(), rect.y() + offset * rect.height(), rect.width(), share * rect.height()));
			offset += share;
		}
		return rects;
	}
};

} // namespace

std::unique_ptr<ITreemapPartitionAlgo> createSquarifyStripAlgo()
{
	return std::make_unique<SliceAlgo>();
}

TreemapRect::TreemapRect(qreal x, qreal y, qreal width, qreal height) : QGraphicsRectItem(x, y, width, height)
{
	setFlag(QGraphicsItem::ItemIsSelectable, true);
}

void TreemapRect::setText(const QString &text)
{
	text_ = text;
	update();
}

void TreemapRect::setColors(const QColor &normal, const QColor &selection)
{
	normal_ = normal;
	selection_ = selection;
	update();
}

void TreemapRect::setIcon(const QIcon &icon)
{
	icon_ = icon;
	update();
}

void TreemapRect::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
	painter->fillRect(rect(), isSelected() ? selection_ : normal_);
}

TreemapSceneImpl::TreemapSceneImpl(const Orvanta::Vector<TreemapRect *> &rects, QObject *parent)
	: QGraphicsScene(parent), rects_(rects)
{
}

void TreemapSceneImpl::setView(TreemapView *view)
{
	view_ = view;
	if (view_)
		view_->setScene(this);
}

TreemapView::TreemapView(QWidget *parent) : QGraphicsView(parent) {}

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

void TreemapView::fitScene()
{
	if (scene())
		fitInView(scene()->sceneRect(), Qt::IgnoreAspectRatio);
}

QColor TreemapColorProvider::getNormalColor(int group) const
{
	return QColor::fromHsv((group * 47) % 360, 120, 200);
}

QColor TreemapColorProvider::getSelectionColor(int group) const
{
	return getNormalColor(group).lighter(140);
}

TreemapSelectionBase::TreemapSelectionBase(QObject *parent) : QObject(parent) {}

TreemapSelectionBase::~TreemapSelectionBase() = default;

} // namespace widgets
