#pragma once

#include <QGraphicsView>

namespace widgets
{

// Shows a treemap scene scaled to fit the view (aspect ratio not kept, so the map fills the pane);
// a click selects a rectangle, Ctrl+click adds or removes one, a drag on the background draws a
// rubber band.
class TreemapView : public QGraphicsView
{
	Q_OBJECT

public:
	explicit TreemapView(QWidget *parent = nullptr);

protected:
	void resizeEvent(QResizeEvent *event) override;
	void showEvent(QShowEvent *event) override;

private:
	void fitScene();
};

} // namespace widgets
