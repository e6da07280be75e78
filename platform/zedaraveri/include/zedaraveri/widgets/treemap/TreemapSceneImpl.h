#pragma once

#include <zedaraveri/widgets/treemap/TreemapRect.h>
#include <zedaraveri/widgets/treemap/TreemapView.h>

#include <Orvanta/Vector.h>

#include <QColor>
#include <QGraphicsScene>
#include <QPointer>

namespace widgets
{

// The graphics scene of a treemap, over its owner's rect-item vector (entries may be null). The
// owner adds the rect items (the scene owns them once added) and clears them to start again.
// Items are not indexed: the view always shows the whole map and every refresh adds all items
// anew; with 1e5 items a BSP index, built on the first paint, made create plus paint half as fast.
class TreemapSceneImpl : public QGraphicsScene
{
	Q_OBJECT

public:
	explicit TreemapSceneImpl(const Orvanta::Vector<TreemapRect *> &rects, QObject *parent = nullptr);
	~TreemapSceneImpl() override;

	// Deletes every item. Use it rather than clear(): see the body.
	void clearRects();

	// Shows the scene in the view, which keeps the whole scene rectangle in sight, also when the
	// scene rectangle changes. A view given earlier is let go.
	void setView(TreemapView *view);
	TreemapView *getView() const { return view_; }
	const Orvanta::Vector<TreemapRect *> &getRects() const { return rects_; }

	// The colour behind the rectangles, seen where items are too small to be drawn.
	static QColor getBackgroundColor();

private:
	const Orvanta::Vector<TreemapRect *> &rects_;
	QPointer<TreemapView> view_;
	QMetaObject::Connection fitConnection_;
};

} // namespace widgets
