#pragma once

#include <zedaraveri/widgets/treemap/TreemapRect.h>

#include <Orvanta/Vector.h>

#include <QGraphicsScene>

namespace widgets
{

class TreemapView;

// The graphics scene of a treemap, over its owner's rect-item vector (entries may be null). The
// owner adds the rect items (the scene owns them once added) and clears the scene to start again.
class TreemapSceneImpl : public QGraphicsScene
{
	Q_OBJECT

public:
	explicit TreemapSceneImpl(const Orvanta::Vector<TreemapRect *> &rects, QObject *parent = nullptr);

	// Shows the scene in the view (the view keeps the whole scene rectangle in sight).
	void setView(TreemapView *view);
	TreemapView *getView() const { return view_; }
	const Orvanta::Vector<TreemapRect *> &getRects() const { return rects_; }

private:
	const Orvanta::Vector<TreemapRect *> &rects_;
	TreemapView *view_ = nullptr;
};

} // namespace widgets
