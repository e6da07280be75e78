#pragma once

#include <zedaraveri/widgets/treemap/TreemapColorProvider.h>
#include <zedaraveri/widgets/treemap/TreemapRect.h>
#include <zedaraveri/widgets/treemap/TreemapSceneImpl.h>

#include <Orvanta/Vector.h>

#include <QRectF>

// A treemap scene as a profiler holds it: the rect-item vector, the scene over it with the scene
// rectangle (0, 0, 1000, 1000), and the rectangles added the way the profilers add them.
struct TreemapTestScene
{
	TreemapTestScene();

	// A rectangle in scene coordinates, coloured as group `group`.
	widgets::TreemapRect *add(const QRectF &rect, int group = 0, const QString &text = QString());
	// Rectangles for the unit-square parts, scaled to the scene; parts too small get none (null).
	void build(const Orvanta::Vector<QRectF> &unitParts);

	Orvanta::Vector<widgets::TreemapRect *> rects;
	widgets::TreemapSceneImpl scene;
	widgets::TreemapColorProvider colors;
};
