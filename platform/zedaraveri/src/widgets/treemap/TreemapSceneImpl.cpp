#include <zedaraveri/widgets/treemap/TreemapSceneImpl.h>

#include <zedaraveri/widgets/treemap/TreemapView.h>

#include <QCoreApplication>
#include <QEvent>

namespace widgets
{

TreemapSceneImpl::TreemapSceneImpl(const Orvanta::Vector<TreemapRect *> &rects, QObject *parent)
	: QGraphicsScene(parent), rects_(rects)
{
	setItemIndexMethod(QGraphicsScene::NoIndex);
	setBackgroundBrush(getBackgroundColor());
}

TreemapSceneImpl::~TreemapSceneImpl()
{
	clearRects();
}

void TreemapSceneImpl::clearRects()
{
	// Items added since the event loop last ran wait in the scene's polish list, and removing an
	// item searches that list: clearing 1e5 fresh items took seconds (two refreshes in one slot, or
	// closing right after one). The polish pass is a queued call to the scene; run it first.
	QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
	clear();
}

void TreemapSceneImpl::setView(TreemapView *view)
{
	if (view_ == view)
		return;
	disconnect(fitConnection_);
	if (view_ && view_->scene() == this)
		view_->setScene(nullptr);
	view_ = view;
	if (!view)
		return;
	view->setScene(this);
	fitConnection_ = connect(this, &QGraphicsScene::sceneRectChanged, view, &TreemapView::fitScene);
	view->fitScene();
}

QColor TreemapSceneImpl::getBackgroundColor()
{
	return QColor(0x14, 0x1C, 0x24);
}

} // namespace widgets
