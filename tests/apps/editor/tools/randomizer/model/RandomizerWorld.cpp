#include "RandomizerWorld.h"

#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorNodes.h>

#include <Orvanta/Game.h>
#include <Orvanta/World.h>

namespace
{

const QByteArray triangle = R"({"name": "tri", "vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 2],
	"surfaces": [{"name": "face", "first": 0, "count": 3}]})";

QtMessageHandler previousHandler = nullptr;
QStringList collected;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
	if (type == QtWarningMsg)
		collected.append(text);
	if (previousHandler)
		previousHandler(type, context, text);
}

} // namespace

void RandomizerWorld::addFiles()
{
	write(QStringLiteral("meshes/cube.mesh"), triangle);
	write(QStringLiteral("meshes/cone.mesh"), triangle);
	write(QStringLiteral("models/bush.obj"), "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
	write(QStringLiteral("meshes/damaged.mesh"), R"({"vertices": [0, 0, 0], "indices": [0, 7, 2]})");
	write(QStringLiteral("nodes/pile.node"), R"({"nodes": [
		{"id": 7, "name": "Stone", "type": "dummy", "children": [9],
		 "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 4,0,0,1]},
		{"id": 9, "name": "Pebble", "type": "dummy", "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,1,0,1]}]})");
	write(QStringLiteral("nodes/broken.node"), R"({"nodes": [{"id": 1, "type": "dummy", "children": [42]}]})");
}

void RandomizerWorld::SetUp()
{
	bridge_to_engine = true;
	WorldFixture::SetUp();
	collected.clear();
	previousHandler = qInstallMessageHandler(collect);
	ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
	extensions = std::make_unique<world::NodeExtensions>(logic.get());
	extensions->init();
	Orvanta::Game::setRandomSeed(1234);
}

void RandomizerWorld::TearDown()
{
	qInstallMessageHandler(previousHandler);
	previousHandler = nullptr;
	extensions.reset();
	WorldFixture::TearDown();
}

Orvanta::Ptr<Orvanta::Node> RandomizerWorld::node(int id) const
{
	return Orvanta::World::getNodeByID(id);
}

Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> RandomizerWorld::nodes(std::initializer_list<int> ids) const
{
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> list;
	for (int id : ids)
		list.append(node(id));
	return list;
}

void RandomizerWorld::select(std::initializer_list<int> ids) const
{
	OrvantaEditor::Selection::setSelector(OrvantaEditor::SelectorNodes::createObjectsSelector(nodes(ids)));
}

Orvanta::Vector<int> RandomizerWorld::selectedIDs() const
{
	const OrvantaEditor::SelectorNodes *selector = OrvantaEditor::Selection::getSelectorNodes();
	return selector ? selector->getIDs() : Orvanta::Vector<int>();
}

Orvanta::OGUID RandomizerWorld::runtimeOf(const QString &relativePath) const
{
	return assets->asset(relativePath).findWRuntime().guid();
}

QStringList RandomizerWorld::warnings() const
{
	return collected;
}
