#include "TempFolder.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/ReflectedType.h>
#include <zedaraveri/UnderCursorCache.h>
#include <zedaraveri/controls/NodeControls.h>
#include <zedaraveri/controls/NodeReferenceControls.h>
#include <zedaraveri/curve_editor/Manager.h>
#include <zedaraveri/nodes/Creators.h>
#include <zedaraveri/nodes/NodeIconProvider.h>
#include <zedaraveri/nodes/NodeIconStorage.h>

#include <Orvanta/World.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

// 1 "group" (dummy) holding 2 "rock" (mesh); 3 "lamp" (dummy) alone.
class NodeWorld : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const QString path = folder.write(QStringLiteral("nodes.world"), R"({"nodes": [
			{"id": 1, "name": "group", "type": "dummy", "children": [2]},
			{"id": 2, "name": "rock", "type": "mesh"},
			{"id": 3, "name": "lamp", "type": "dummy"}]})");
		ASSERT_TRUE(Orvanta::World::load(path.toUtf8().constData()));
	}
	void TearDown() override { Orvanta::World::unload(); }

	TempFolder folder;
	EditorLogic logic{nullptr};
};

QImage imageOf(const QIcon &icon)
{
	return icon.pixmap(32, 32).toImage();
}

TEST_F(NodeWorld, IconsShowTheNodeTypeAndFrameEditedReferences)
{
	nodes::NodeIconStorage storage;
	NodeReferenceControls references(&logic, nullptr, nullptr);
	nodes::NodeIconProvider provider(&storage, &references);

	const QImage dummy = imageOf(provider.getIcon(Orvanta::World::getNodeByID(1)));
	const QImage mesh = imageOf(provider.getIcon(Orvanta::World::getNodeByID(2)));
	ASSERT_FALSE(dummy.isNull());
	EXPECT_EQ(dummy.size(), QSize(32, 32));
	EXPECT_NE(dummy, mesh);
	EXPECT_EQ(imageOf(storage.getIcon(77)), imageOf(storage.getIcon(78))) << "unknown types share one icon";
	EXPECT_TRUE(provider.getIcon(Orvanta::Ptr<Orvanta::Node>()).isNull());

	// Editing the group frames it and everything under it, nothing else.
	references.setEdited(1, true);
	EXPECT_NE(imageOf(provider.getIcon(Orvanta::World::getNodeByID(2))), mesh);
	EXPECT_NE(imageOf(provider.getIcon(Orvanta::World::getNodeByID(1))), dummy);
	EXPECT_EQ(imageOf(provider.getIcon(Orvanta::World::getNodeByID(3))), dummy);
}

TEST(NodeTypes, EveryEngineClassHasItsNameItsReflectedNameAndAnIconOfItsOwn)
{
	const struct
	{
		int type;
		const char *shown;
		const char *reflected;
	} cases[] = {
		{Orvanta::Node::NODE_DUMMY, "Dummy", "NodeDummy"},
		{Orvanta::Node::NODE_REFERENCE, "Node Reference", "NodeReference"},
		{Orvanta::Node::DECAL_MESH, "Mesh Decal", "DecalMesh"},
		{Orvanta::Node::OBJECT_MESH_STATIC, "Static Mesh", "ObjectMeshStatic"},
		{Orvanta::Node::OBJECT_MESH_CLUSTER, "Mesh Cluster", "ObjectMeshCluster"},
		{Orvanta::Node::OBJECT_MESH_CLUTTER, "Mesh Clutter", "ObjectMeshClutter"},
		{Orvanta::Node::OBJECT_MESH_SKINNED, "Skinned Mesh", "ObjectMeshSkinned"},
		{Orvanta::Node::OBJECT_MESH_DYNAMIC, "Dynamic Mesh", "ObjectMeshDynamic"},
		{Orvanta::Node::OBJECT_MESH_SPLINE_CLUSTER, "Spline Mesh Cluster", "ObjectMeshSplineCluster"},
		{Orvanta::Node::OBJECT_GRASS, "Grass", "ObjectGrass"},
		{Orvanta::Node::OBJECT_BILLBOARDS, "Billboards", "ObjectBillboards"},
	};
	nodes::NodeIconStorage storage;
	const QImage unknown = imageOf(storage.getIcon(77));
	QList<QImage> icons;
	ReflectedType::init();
	for (const auto &c : cases)
	{
		EXPECT_EQ(nodes::NodeIconStorage::getTypeName(c.type), QString::fromLatin1(c.shown));
		EXPECT_EQ(ReflectedType::getTypeName(c.type), QString::fromLatin1(c.reflected));
		EXPECT_EQ(ReflectedType::getTypeID(QString::fromLatin1(c.reflected)), c.type);
		const QImage icon = imageOf(storage.getIcon(c.type));
		EXPECT_NE(icon, unknown) << c.shown;
		EXPECT_FALSE(icons.contains(icon)) << c.shown << " looks like another type";
		icons.append(icon);
	}
	ReflectedType::shutdown();
	// The old number of the static mesh is no type any more.
	EXPECT_EQ(nodes::NodeIconStorage::getTypeName(1), QStringLiteral("Node"));
}

TEST_F(NodeWorld, ReferenceEditsEndWithTheirNodeOrTheWorld)
{
	NodeReferenceControls references(&logic, nullptr, nullptr);
	references.setEdited(1, true);
	references.setEdited(3, true);
	EXPECT_TRUE(references.isEditedReferenceFromHierarchy(Orvanta::World::getNodeByID(2)));

	ASSERT_TRUE(Orvanta::World::removeNode(1));
	EXPECT_FALSE(references.isEdited(1));
	EXPECT_TRUE(references.isEdited(3));
	emit logic.onWorldShutdown();
	EXPECT_FALSE(references.isEdited(3));
}

TEST_F(NodeWorld, CreationMenuOffersEachNodeType)
{
	nodes::NodeIconStorage storage;
	nodes::NodeIconProvider provider(&storage, nullptr);
	Creators creators(&provider);
	QMenu menu;
	creators.createMenu(&menu, true);
	QSignalSpy requested(&creators, &Creators::createNodeRequested);

	ASSERT_EQ(menu.actions().size(), Creators::getCreatableTypes().size());
	EXPECT_EQ(menu.actions()[1]->text(), QStringLiteral("Static Mesh"));
	EXPECT_FALSE(menu.actions()[1]->icon().isNull());
	menu.actions()[1]->trigger();
	ASSERT_EQ(requested.count(), 1);
	EXPECT_EQ(requested.at(0).at(0).toInt(), int(Orvanta::Node::OBJECT_MESH_STATIC));
	EXPECT_TRUE(requested.at(0).at(1).toBool());
}

TEST_F(NodeWorld, CurvesCloseWhenTheirOwnerIsRemoved)
{
	using Owner = CurveEditor::Manager::Owner;
	CurveEditor::Manager manager(&logic);
	QObject::connect(&logic, &EditorLogic::onNodeRemoved, &manager, &CurveEditor::Manager::removedNode);
	const Orvanta::OGUID material(1, 2, 3, 4, 5);
	const Orvanta::OGUID property(5, 4, 3, 2, 1);
	manager.open(Owner::ofNode(2));
	manager.open(Owner::ofNode(3));
	manager.open(Owner::ofMaterial(material));
	manager.open(Owner::ofProperty(property));
	manager.open(Owner::ofProperty(property));
	QSignalSpy closed(&manager, &CurveEditor::Manager::closed);

	ASSERT_TRUE(Orvanta::World::removeNode(1)); // the curve of child 2 goes with it
	manager.removedMaterial(property);          // a GUID of another kind closes nothing
	manager.removedProperty(property);

	EXPECT_EQ(closed.count(), 2);
	EXPECT_EQ(manager.getOpen(), (QVector<Owner>{Owner::ofNode(3), Owner::ofMaterial(material)}));
}

TEST_F(NodeWorld, UnderCursorForgetsANodeThatLeftTheWorld)
{
	UnderCursorCache *cache = UnderCursorCache::create(nullptr);
	cache->setNodeID(3);
	cache->update();
	EXPECT_EQ(cache->getNodeID(), 3);
	ASSERT_TRUE(Orvanta::World::removeNode(3));
	QSignalSpy changed(cache, &UnderCursorCache::changed);
	cache->update();
	EXPECT_EQ(cache->getNodeID(), -1);
	EXPECT_EQ(changed.count(), 1);
	UnderCursorCache::destroy();
}

TEST(NodeControls, FinishingPlacementKeepsTheDroppedNodesOnce)
{
	NodeControls controls(nullptr);
	QSignalSpy finished(&controls, &NodeControls::placeNodesFinished);
	controls.finishPlaceNodes(); // nothing being placed
	controls.startPlaceNodes({4, 5});
	EXPECT_TRUE(controls.isPlacingNodes());
	controls.startPlaceNodes({6}); // a new drag drops the earlier nodes where they are
	controls.shutdown();
	controls.finishPlaceNodes();

	EXPECT_FALSE(controls.isPlacingNodes());
	ASSERT_EQ(finished.count(), 2);
	EXPECT_EQ(finished.at(0).at(0).value<QVector<int>>(), (QVector<int>{4, 5}));
	EXPECT_EQ(finished.at(1).at(0).value<QVector<int>>(), QVector<int>{6});
}

} // namespace
