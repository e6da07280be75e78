#include "WorldFixture.h"

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/nodes/AssetChooser.h>
#include <zedaraveri/nodes/Creators.h>
#include <zedaraveri/nodes/NodeCreator.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/UndoPrivate.h>

#include <Orvanta/Node.h>
#include <Orvanta/World.h>

#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>

#include <cmath>

using namespace OrvantaEditor;

namespace
{

class NodeCreatorTest : public WorldFixture
{
protected:
	void addFiles() override { write(QStringLiteral("meshes/cube.mesh"), "{\"format\": 1}"); }

	void SetUp() override
	{
		WorldFixture::SetUp();
		creator = std::make_unique<nodes::NodeCreator>(assets.get(), nullptr);
		creator->setMeshChooser([this] {
			++chooserCalls;
			return chosen;
		});
		creator->setNotice([this](const QString &text) { notices.append(text); });
		creator->setPointSource([](Orvanta::Math::dvec3 &point) {
			point = Orvanta::Math::dvec3(1, 2, 3);
			return true;
		});
		mesh = guidOf(QStringLiteral("meshes/cube.mesh"));
		ASSERT_FALSE(mesh.isEmpty());
	}

	std::unique_ptr<nodes::NodeCreator> creator;
	Orvanta::OGUID mesh;
	Orvanta::OGUID chosen;
	int chooserCalls = 0;
	QStringList notices;
};

TEST_F(NodeCreatorTest, MakesANamedSelectedNodeInFrontOfTheViewAsOneStep)
{
	enum Selected
	{
		NOTHING,
		ROCK,
		MESH_ASSET,
	};
	struct Case
	{
		const char *name;
		int type;
		bool asChild;
		Selected selected;
		bool chooserGivesMesh;
		bool meshFileGone;
		bool made;
		const char *nodeName;
		int parent;
		int chooserCalls;
		int notices;
	};
	const int dummy = Orvanta::Node::NODE_DUMMY;
	const int mesh_node = Orvanta::Node::OBJECT_MESH_STATIC;
	const Case cases[] = {
		{"a dummy", dummy, false, NOTHING, false, false, true, "Dummy", -1, 0, 0},
		{"a dummy whose name is taken", dummy, false, NOTHING, false, false, true, "Dummy_2", -1, 0, 0},
		{"a dummy under the selected node", dummy, true, ROCK, false, false, true, "Dummy_3", 2, 0, 0},
		{"the child menu without a selection makes a root", dummy, true, NOTHING, false, false, true, "Dummy_4", -1, 0, 0},
		{"a mesh selected in the browser", mesh_node, false, MESH_ASSET, false, false, true, "cube", -1, 0, 0},
		{"no mesh selected: the chooser", mesh_node, false, NOTHING, true, false, true, "cube_2", -1, 1, 0},
		{"the chooser cancelled", mesh_node, false, NOTHING, false, false, false, "", -1, 1, 0},
		{"the chosen mesh gone meanwhile", mesh_node, false, NOTHING, true, true, false, "", -1, 1, 1},
	};
	const Orvanta::OGUID world = guidOf(QStringLiteral("levels/meadow.world"));
	ASSERT_TRUE(controls->loadWorld(world));
	for (const Case &c : cases)
	{
		chooserCalls = 0;
		notices.clear();
		chosen = c.chooserGivesMesh ? mesh : Orvanta::OGUID();
		if (c.selected == ROCK)
			Selection::setSelector(SelectorNodes::createObjectsSelector({Orvanta::World::getNodeByID(2)}));
		else if (c.selected == MESH_ASSET)
			Selection::setSelector(SelectorGUIDs::createRuntimesSelector({mesh}));
		else
			Selection::clear();
		if (c.meshFileGone)
			ASSERT_TRUE(QFile::rename(pathOf("meshes/cube.mesh"), pathOf("cube.mesh.away")));
		const int nodes = Orvanta::World::getNumNodes();
		const int steps = undo->getPrivate()->getNumUndoSteps();

		const int id = creator->create(c.type, c.asChild);

		if (c.meshFileGone)
			ASSERT_TRUE(QFile::rename(pathOf("cube.mesh.away"), pathOf("meshes/cube.mesh")));
		EXPECT_EQ(chooserCalls, c.chooserCalls) << c.name;
		EXPECT_EQ(notices.size(), c.notices) << c.name;
		if (!c.made)
		{
			EXPECT_EQ(id, -1) << c.name;
			EXPECT_EQ(Orvanta::World::getNumNodes(), nodes) << c.name;
			EXPECT_EQ(undo->getPrivate()->getNumUndoSteps(), steps) << c.name;
			continue;
		}
		const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(id);
		ASSERT_NE(node, nullptr) << c.name;
		EXPECT_EQ(node->getName().str(), c.nodeName) << c.name;
		EXPECT_EQ(node->getType(), c.type) << c.name;
		EXPECT_EQ(node->getParent() ? node->getParent()->getID() : -1, c.parent) << c.name;
		EXPECT_EQ(node->getMeshPath().str(),
			c.type == mesh_node ? std::string("guid://") + mesh.makeString().str() : std::string())
			<< c.name;
		const Orvanta::Math::dvec3 at = node->getWorldTransform().getTranslate();
		EXPECT_LT(std::abs(at.x - 1) + std::abs(at.y - 2) + std::abs(at.z - 3), 1e-6) << c.name;
		ASSERT_NE(Selection::getSelectorNodes(), nullptr) << c.name;
		EXPECT_EQ(Selection::getSelectorNodes()->getIDs(), Orvanta::Vector<int>{id}) << c.name;
		EXPECT_EQ(undo->getPrivate()->getNumUndoSteps(), steps + 1) << c.name;
		EXPECT_EQ(Undo::getUndoName(), QStringLiteral("Create Nodes")) << c.name;
		EXPECT_TRUE(controls->isWorldDirty()) << c.name;
	}
	EXPECT_TRUE(notices.isEmpty() || notices[0].contains("no longer exists"));

	// Undo takes the last node and its selection away; redo brings it back with its ID.
	const int last = Orvanta::World::getNewNodeID() - 1;
	ASSERT_TRUE(Undo::undo());
	EXPECT_EQ(Orvanta::World::getNodeByID(last), nullptr);
	EXPECT_EQ(Selection::getSelectorNodes(), nullptr);
	ASSERT_TRUE(Undo::redo());
	ASSERT_NE(Orvanta::World::getNodeByID(last), nullptr);
	EXPECT_EQ(Selection::getSelectorNodes()->getIDs(), Orvanta::Vector<int>{last});

	controls->unloadWorld();
	EXPECT_EQ(creator->create(dummy, false), -1) << "no world, no node";
}

TEST_F(NodeCreatorTest, MenuEntriesAreOffWithoutAWorldAndAskForTheirType)
{
	Creators creators(nullptr);
	QSignalSpy requested(&creators, &Creators::createNodeRequested);
	for (const bool loaded : {false, true})
	{
		if (loaded)
			ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
		QMenu menu;
		creators.createMenu(&menu, true);
		ASSERT_EQ(menu.actions().size(), 2);
		EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("Dummy"));
		EXPECT_EQ(menu.actions()[1]->text(), QStringLiteral("Static Mesh"));
		for (QAction *action : menu.actions())
			EXPECT_EQ(action->isEnabled(), loaded) << action->text().toStdString();
		if (loaded)
			menu.actions()[1]->trigger();
	}
	ASSERT_EQ(requested.count(), 1);
	EXPECT_EQ(requested[0][0].toInt(), int(Orvanta::Node::OBJECT_MESH_STATIC));
	EXPECT_TRUE(requested[0][1].toBool());
}

} // namespace

namespace
{

TEST_F(NodeCreatorTest, TheChooserListsMeshesAndGivesNothingUntilOneIsPicked)
{
	write(QStringLiteral("meshes/alpha.mesh"), "{\"format\": 1}");
	QSignalSpy ended(assets.get(), &as::AssetManager::end);
	assets->rescan();
	ASSERT_TRUE(ended.wait(20000));

	nodes::AssetChooser chooser(*assets, as::ASSET_TYPE_MESH);
	auto *list = chooser.findChild<QListWidget *>(QStringLiteral("assets"));
	ASSERT_NE(list, nullptr);
	QStringList shown;
	for (int i = 0; i < list->count(); ++i)
		shown.append(list->item(i)->text());
	EXPECT_EQ(shown, (QStringList{"meshes/alpha.mesh", "meshes/cube.mesh"})) << "meshes only, by path";
	EXPECT_TRUE(chooser.chosen().isEmpty());
	list->setCurrentRow(1);
	EXPECT_EQ(chooser.chosen(), mesh);
}

TEST_F(NodeCreatorTest, AModelsImportedMeshIsOfferedAndPlacedUnderTheModelsName)
{
	write(QStringLiteral("models/car.obj"), "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
	QSignalSpy ended(assets.get(), &as::AssetManager::end);
	assets->rescan();
	ASSERT_TRUE(ended.wait(20000));
	const Orvanta::OGUID model = guidOf(QStringLiteral("models/car.obj"));
	ASSERT_FALSE(model.isEmpty());
	Orvanta::OGUID modelMesh;
	for (const as::Runtime &runtime : assets->asset(model).runtimes())
	{
		if (runtime.isGenerated() && runtime.path().endsWith(QLatin1String(".mesh")))
			modelMesh = runtime.guid();
	}
	ASSERT_FALSE(modelMesh.isEmpty()) << "the model was imported with a mesh";

	// The chooser offers the mesh asset and the model's mesh, never the model's own file.
	const std::unique_ptr<nodes::AssetChooser> chooser = nodes::AssetChooser::makeMeshChooser(*assets, nullptr);
	auto *list = chooser->findChild<QListWidget *>(QStringLiteral("assets"));
	ASSERT_NE(list, nullptr);
	int modelRow = -1;
	int cubeRow = -1;
	for (int i = 0; i < list->count(); ++i)
	{
		const QString text = list->item(i)->text();
		EXPECT_NE(text, QStringLiteral("models/car.obj"));
		if (text.startsWith(QLatin1String("models/car.obj > ")))
			modelRow = i;
		if (text == QLatin1String("meshes/cube.mesh"))
			cubeRow = i;
	}
	ASSERT_GE(modelRow, 0);
	ASSERT_GE(cubeRow, 0);
	list->setCurrentRow(modelRow);
	EXPECT_EQ(chooser->chosenMesh(*assets), modelMesh);
	list->setCurrentRow(cubeRow);
	EXPECT_EQ(chooser->chosenMesh(*assets), mesh);

	// Picked from the chooser or selected in the browser, the node shows the model's mesh under its name.
	ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
	chosen = modelMesh;
	Selection::clear();
	const int fromChooser = creator->create(Orvanta::Node::OBJECT_MESH_STATIC, false);
	Selection::setSelector(SelectorGUIDs::createRuntimesSelector({model}));
	const int fromSelection = creator->create(Orvanta::Node::OBJECT_MESH_STATIC, false);
	EXPECT_EQ(chooserCalls, 1);
	EXPECT_TRUE(notices.isEmpty()) << notices.join('\n').toStdString();
	const std::string path = std::string("guid://") + modelMesh.makeString().str();
	for (const auto &[id, name] : {std::pair<int, const char *>{fromChooser, "car"}, {fromSelection, "car_2"}})
	{
		const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(id);
		ASSERT_NE(node, nullptr) << name;
		EXPECT_EQ(node->getName().str(), name);
		EXPECT_EQ(node->getMeshPath().str(), path) << name;
	}
}

} // namespace
