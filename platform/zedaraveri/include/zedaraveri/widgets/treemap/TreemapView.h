#pragma once

#include <QGraphicsView>
#include <QPoint>

namespace widgets
{

// Shows a treemap scene scaled to fit the view (aspect ratio not kept, so the map fills the pane);
// a click selects a rectangle, Ctrl+click adds or removes one, a drag (over rectangles or not)
// draws a rubber band that selects what it touches (Ctrl+drag adds to the selection). A click
// changes the scene's selection at most once, so a listener sees one selectionChanged per click.
class TreemapView : public QGraphicsView
{
	Q_OBJECT

public:
	explicit TreemapView(QWidget *parent = nullptr);

	// Scales the scene rectangle to the viewport; the scene calls it when its rectangle changes.
	void fitScene();

protected:
	void resizeEvent(QResizeEvent *event) override;
	void showEvent(QShowEvent *event) override;
	void mousePressEvent(QMouseEvent *event) override;
	void mouseDoubleClickEvent(QMouseEvent *event) override;
	void mouseMoveEvent(QMouseEvent *event) override;
	void mouseReleaseEvent(QMouseEvent *event) override;

private:
	void clickAt(const QPoint &pos, bool toggle);

	bool pressed_ = false;
	bool banding_ = false;
	QPoint pressPos_;
	Qt::KeyboardModifiers pressModifiers_;
};

} // namespace widgets
