#include "HierarchyFixture.h"

#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/world/Presenter.h>

#include <Orvanta/World.h>

#include <QTreeWidget>

namespace
{

QString itemOutline(const QTreeWidgetItem *item)
{
	QString text = item->text(0);
	if (item->childCount() == 0)
		return text;
	QStringList children;
	for (int i = 0; i < item->childCount(); ++i)
		children << itemOutline(item->child(i));
	return text + '(' + children.join(',') + ')';
}

} // namespace

HierarchyFixture::HierarchyFixture()
{
	world_path = folder.write(QStringLiteral("levels/small.world"), R"({"nodes": [
		{"id": 1, "name": "root", "type": "dummy", "children": [2, 3]},
		{"id": 2, "name": "rock", "type": "mesh"},
		{"id": 3, "name": "tree", "type": "dummy"},
		{"id": 4, "name": "lamp", "type": "dummy"}]})");
	selection.trackWorld(&logic);
}

HierarchyFixture::~HierarchyFixture()
{
	closeWorld();
}

bool HierarchyFixture::openWorld(const QString &path)
{
	if (!Orvanta::World::load(path.toUtf8().constData()))
		return false;
	emit logic.onWorldInit();
	return true;
}

void HierarchyFixture::closeWorld()
{
	if (!Orvanta::World::isLoaded())
		return;
	Orvanta::World::unload();
	emit logic.onWorldShutdown();
}

std::unique_ptr<world::Presenter> HierarchyFixture::makePresenter()
{
	return std::make_unique<world::Presenter>(settings, nullptr, nullptr, loop, &logic, nullptr, nullptr, nullptr, nullptr);
}

QStringList HierarchyFixture::outline(const world::Presenter &presenter)
{
	QStringList texts;
	QTreeWidget *tree = presenter.tree();
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
		texts << itemOutline(tree->topLevelItem(i));
	return texts;
}

std::vector<int> HierarchyFixture::selectedIDs(const world::Presenter &presenter)
{
	std::vector<int> ids;
	for (QTreeWidgetItem *item : presenter.tree()->selectedItems())
		ids.push_back(world::Presenter::nodeID(item));
	std::sort(ids.begin(), ids.end());
	return ids;
}

std::vector<int> HierarchyFixture::editorSelectionIDs()
{
	std::vector<int> ids;
	if (const auto *selector = OrvantaEditor::Selection::getSelectorNodes())
		for (int id : selector->getIDs())
			ids.push_back(id);
	return ids;
}
