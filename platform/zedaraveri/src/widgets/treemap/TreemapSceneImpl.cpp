#include <zedaraveri/widgets/treemap/TreemapSceneImpl.h>

#include <zedaraveri/widgets/treemap/TreemapView.h>

namespace widgets
{

TreemapSceneImpl::TreemapSceneImpl(const Orvanta::Vector<TreemapRect *> &rects, QObject *parent)
	: QGraphicsScene(parent), rects_(rects)
{
	setItemIndexMethod(QGraphicsScene::NoIndex);
	setBackgroundBrush(getBackgroundColor());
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
