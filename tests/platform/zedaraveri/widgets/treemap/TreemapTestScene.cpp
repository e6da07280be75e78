#include "TreemapTestScene.h"

#include <cmath>

TreemapTestScene::TreemapTestScene() : scene(rects)
{
	scene.setSceneRect(0, 0, 1000, 1000);
}

widgets::TreemapRect *TreemapTestScene::add(const QRectF &rect, int group, const QString &text)
{
	auto *item = new widgets::TreemapRect(rect.x(), rect.y(), rect.width(), rect.height());
	item->setText(text);
	item->setColors(colors.getNormalColor(group), colors.getSelectionColor(group));
	scene.addItem(item);
	rects.append(item);
	return item;
}

void TreemapTestScene::build(const Orvanta::Vector<QRectF> &unitParts)
{
	scene.clear();
	rects.clear();
	rects.reserve(unitParts.size());
	for (int i = 0; i < unitParts.size(); ++i)
	{
		const QRectF r(unitParts[i].x() * 1000, unitParts[i].y() * 1000, unitParts[i].width() * 1000,
			unitParts[i].height() * 1000);
		if (std::abs(r.width()) >= 1e-6 && std::abs(r.height()) >= 1e-6)
			add(r, i % 7, QStringLiteral("surface_%1").arg(i));
		else
			rects.append(nullptr);
	}
}
