#pragma once

#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <QObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <functional>

// Widgets laid over the scene viewports: each overlay belongs to one viewport, is placed at its
// corner by placement, and goes when it or its viewport is deleted. Overlays are held by guarded
// pointers, so a widget that deleted itself is simply skipped.
class ViewportsOverlays : public QObject
{
	Q_OBJECT

public:
	enum Placement
	{
		// Top-left corner, under any earlier overlay there.
		PLACEMENT_TOP_LEFT = 0,
		// Centre of the bottom edge, above any earlier overlay there.
		PLACEMENT_BOTTOM_CENTER = 1,
	};

	explicit ViewportsOverlays(QObject *parent = nullptr);
	~ViewportsOverlays() override;

	void addViewport(ViewportWindowScene *viewport);
	void removeViewport(ViewportWindowScene *viewport);
	QVector<ViewportWindowScene *> getViewports() const;

	// The widget becomes a child of the viewport (hidden until its owner shows it), placed and kept
	// placed on resizes.
	void overlayOnViewport(ViewportWindowScene *viewport, QWidget *overlay, int placement);
	// factory(viewport) for every known viewport.
	void overlayOnViewports(const std::function<QWidget *(ViewportWindowScene *)> &factory, int placement);
	// The live overlays of a viewport, in the order they were added.
	QVector<QWidget *> overlays(ViewportWindowScene *viewport) const;
	// The first live overlay of the viewport of class T; null when none.
	template <class T>
	T *findOverlay(ViewportWindowScene *viewport) const
	{
		for (QWidget *widget : overlays(viewport))
			if (T *found = qobject_cast<T *>(widget))
				return found;
		return nullptr;
	}

Q_SIGNALS:
	void viewportAdded(ViewportWindowScene *viewport);
	// Also sent while the viewport is being deleted: compare the pointer, never use it.
	void viewportRemoved(ViewportWindowScene *viewport);

protected:
	bool eventFilter(QObject *watched, QEvent *event) override;

private:
	struct Entry;
	void layout(ViewportWindowScene *viewport);
	Entry *find(ViewportWindowScene *viewport);
	const Entry *find(ViewportWindowScene *viewport) const;

	QVector<Entry *> entries_;
};
