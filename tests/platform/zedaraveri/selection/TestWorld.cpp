#include "TestWorld.h"

#include <zedaraveri/selection/SelectorNodes.h>

#include <Orvanta/World.h>

TestWorld::TestWorld()
{
	const QString path = folder_.write(QStringLiteral("small.world"), R"({"nodes": [
		{"id": 1, "name": "root", "type": "dummy", "children": [2, 3]},
		{"id": 2, "name": "rock", "type": "mesh"},
		{"id": 3, "name": "tree", "type": "dummy"},
		{"id": 4, "name": "lamp", "type": "dummy"}]})");
	loaded_ = Orvanta::World::load(path.toUtf8().constData());
}

TestWorld::~TestWorld()
{
	Orvanta::World::unload();
}

Orvanta::Ptr<Orvanta::Node> TestWorld::node(int id)
{
	return Orvanta::World::getNodeByID(id);
}

std::vector<int> idsOf(const OrvantaEditor::SelectorNodes *selector)
{
	std::vector<int> ids;
	if (selector)
		for (int id : selector->getIDs())
			ids.push_back(id);
	return ids;
}
