#include "LogLines.h"
#include "WorldFixture.h"

#include <zedaraveri/controls/NodeControls.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/nodes/CreateNodesAction.h>
#include <zedaraveri/nodes/RemoveNodesAction.h>
#include <zedaraveri/nodes/RenameNodesAction.h>
#include <zedaraveri/nodes/ReparentNodesAction.h>
#include <zedaraveri/nodes/SetNodeTransformAction.h>
#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/UndoPrivate.h>

#include <Orvanta/World.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <functional>

using namespace OrvantaEditor;

namespace
{

// Children listed before their parent, and roots between the parents: restoring must not lean on
// file order following the hierarchy.
const QByteArray orchard = R"({"nodes": [
 {"id": 5, "name": "leaf", "type": "dummy"},
 {"id": 1, "name": "tree", "type": "dummy", "children": [6, 5, 7]},
 {"id": 9, "name": "fence", "type": "dummy"},
 {"id": 6, "name": "branch", "type": "dummy", "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,4,1]},
 {"id": 7, "name": "twig", "type": "mesh", "mesh": "guid://00000000000000000000000000000000000000aa",
  "materials": ["guid://00000000000000000000000000000000000000bb"]}
]})";

// Parents with places in space of their own, so that a node keeping its place gets another local
// transform under each: grove (1, at 10,0,0) holds oak (2, 0,5,0 above it) and elm (3); oak holds acorn
// (4, 0,0,1 above oak); stone (5, at 1,1,1) lies alone.
const QByteArray grove = R"({"nodes": [
 {"id": 1, "name": "grove", "type": "dummy", "children": [2, 3], "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 10,0,0,1]},
 {"id": 2, "name": "oak", "type": "dummy", "children": [4], "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,5,0,1]},
 {"id": 3, "name": "elm", "type": "dummy"},
 {"id": 4, "name": "acorn", "type": "dummy", "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,1,1]},
 {"id": 5, "name": "stone", "type": "dummy", "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 1,1,1,1]}
]})";

Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> worldNodes(std::initializer_list<int> ids)
{
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes;
	for (int id : ids)
		nodes.append(Orvanta::World::getNodeByID(id));
	return nodes;
}

Orvanta::Math::dvec3 placeInSpace(int id)
{
	const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(id);
	return node ? node->getWorldTransform().getTranslate() : Orvanta::Math::dvec3(-1, -1, -1);
}

// One line per node of the saved file, in file order. Full: every field a reader sees; otherwise
// "id:name@position[children]", enough to state what an action should have changed.
QStringList describe(const QByteArray &file, bool full)
{
	QStringList lines;
	for (const QJsonValue &value : QJsonDocument::fromJson(file).object().value("nodes").toArray())
	{
		const QJsonObject node = value.toObject();
		const QJsonArray transform = node.value("transform").toArray();
		QStringList numbers;
		for (const QJsonValue &number : transform)
			numbers.append(QString::number(number.toDouble(), 'g', 17));
		QStringList materials;
		for (const QJsonValue &item : node.value("materials").toArray())
			materials.append(item.toString());
		QStringList children;
		for (const QJsonValue &child : node.value("children").toArray())
			children.append(QString::number(child.toInt()));
		QString line = QString::number(node.value("id").toInt()) + ':' + node.value("name").toString();
		if (full)
		{
			line += QStringLiteral(" %1 mesh=%2 materials=%3 transform=%4")
						.arg(node.value("type").toString(), node.value("mesh").toString(), materials.join(','),
							numbers.join(','));
		}
		else if (transform.size() == 16)
			line += QStringLiteral("@%1,%2,%3")
						.arg(transform[12].toDouble())
						.arg(transform[13].toDouble())
						.arg(transform[14].toDouble());
		if (!children.isEmpty())
			line += '[' + children.join(',') + ']';
		lines.append(line);
	}
	return lines;
}

Orvanta::Math::dmat4 moved(double x, double y, double z)
{
	return Orvanta::Math::dmat4::translation(Orvanta::Math::dvec3(x, y, z));
}

nodes::NodeRecord newDummy(int id, const char *name, Orvanta::NodePlace place)
{
	nodes::NodeRecord record;
	record.id = id;
	record.name = name;
	record.transform = moved(1, 2, 3);
	record.place = place;
	return record;
}

class NodeActions : public WorldFixture
{
protected:
	// Writes the open world and reads the file back.
	QByteArray saved()
	{
		EXPECT_TRUE(WorldControls::saveWorld(controls.get(), true)) << controls->lastError().toStdString();
		return read(QStringLiteral("levels/meadow.world"));
	}
};

TEST_F(NodeActions, EachActionIsOneStepWhoseDoUndoAndRedoReachTheSavedFile)
{
	using Place = Orvanta::NodePlace;
	struct Case
	{
		const char *name;
		QByteArray world;
		std::function<Action *()> make;
		QStringList done;
	};
	const QStringList untouched{"1:root[2,3]", "2:rock@123457,-2.5,0.3", "3:tree", "4:lamp"};
	const Case cases[] = {
		{"create a root", meadow,
			[] { return new CreateNodesAction({newDummy(5, "bush", Place())}); },
			untouched + QStringList{"5:bush@1,2,3"}},
		{"create a child between its siblings", meadow,
			[] { return new CreateNodesAction({newDummy(6, "bud", Place{1, 1, 2})}); },
			{"1:root[2,6,3]", "2:rock@123457,-2.5,0.3", "6:bud@1,2,3", "3:tree", "4:lamp"}},
		{"move two nodes", meadow,
			[] { return new SetNodeTransformAction({{3, moved(5, 0, 0)}, {4, moved(0, 0, -1)}}); },
			{"1:root[2,3]", "2:rock@123457,-2.5,0.3", "3:tree@5,0,0", "4:lamp@0,0,-1"}},
		{"rename two nodes", meadow,
			[] { return new RenameNodesAction({{2, Orvanta::String("pebble")}, {4, Orvanta::String("light")}}); },
			{"1:root[2,3]", "2:pebble@123457,-2.5,0.3", "3:tree", "4:light"}},
		{"delete a node with its children", meadow,
			[] { return new RemoveNodesAction({1}); }, {"4:lamp"}},
		{"delete a child and a root apart in file order", meadow,
			[] { return new RemoveNodesAction({2, 4}); }, {"1:root[3]", "3:tree"}},
		{"delete a parent listed after its children", orchard,
			[] { return new RemoveNodesAction({1}); }, {"9:fence"}},
		{"delete siblings listed apart", orchard,
			[] { return new RemoveNodesAction({7, 5}); }, {"1:tree[6]", "9:fence", "6:branch@0,0,4"}},
		{"delete a node and its own child", orchard,
			[] { return new RemoveNodesAction({6, 1}); }, {"9:fence"}},
		{"reparent a root under a nested node, last", grove,
			[] { return new ReparentNodesAction(worldNodes({5}), Orvanta::World::getNodeByID(2), -1); },
			{"1:grove@10,0,0[2,3]", "2:oak@0,5,0[4,5]", "3:elm", "4:acorn@0,0,1", "5:stone@-9,-4,1"}},
		{"reparent a node with its child to the roots", grove,
			[] { return new ReparentNodesAction(worldNodes({2}), nullptr, 3); },
			{"1:grove@10,0,0[3]", "2:oak@10,5,0[4]", "3:elm", "4:acorn@0,0,1", "5:stone@1,1,1"}},
		{"reparent two nodes, in their order, before the first child", grove,
			[] { return new ReparentNodesAction(worldNodes({5, 4}), Orvanta::World::getNodeByID(1), 0); },
			{"1:grove@10,0,0[5,4,2,3]", "2:oak@0,5,0", "3:elm", "4:acorn@0,5,1", "5:stone@-9,1,1"}},
		{"reparent a child among its siblings", grove,
			[] { return new ReparentNodesAction(worldNodes({2}), Orvanta::World::getNodeByID(1), 1); },
			{"1:grove@10,0,0[3,2]", "2:oak@0,5,0[4]", "3:elm", "4:acorn@0,0,1", "5:stone@1,1,1"}},
	};
	const Orvanta::OGUID guid = guidOf(QStringLiteral("levels/meadow.world"));
	for (const Case &c : cases)
	{
		write(QStringLiteral("levels/meadow.world"), c.world);
		ASSERT_TRUE(controls->loadWorld(guid)) << c.name;
		const QStringList original = describe(saved(), true);

		Undo::apply(c.make());
		EXPECT_EQ(undo->getPrivate()->getNumUndoSteps(), 1) << c.name;
		EXPECT_TRUE(controls->isWorldDirty()) << c.name;
		const QByteArray done = saved();
		EXPECT_EQ(describe(done, false), c.done) << c.name;

		ASSERT_TRUE(Undo::undo()) << c.name;
		EXPECT_TRUE(controls->isWorldDirty()) << c.name;
		EXPECT_EQ(describe(saved(), true), original) << c.name;

		ASSERT_TRUE(Undo::redo()) << c.name;
		EXPECT_TRUE(controls->isWorldDirty()) << c.name;
		EXPECT_EQ(describe(saved(), true), describe(done, true)) << c.name;

		// The file read back holds the same world.
		ASSERT_TRUE(controls->loadWorld(guid)) << c.name;
		EXPECT_EQ(describe(saved(), true), describe(done, true)) << c.name;
	}
}

TEST_F(NodeActions, UndoingADeleteGivesBackTheSelectionAndNamesTheStep)
{
	ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
	Selection::setSelector(SelectorNodes::createObjectsSelector(
		{Orvanta::World::getNodeByID(4), Orvanta::World::getNodeByID(2), Orvanta::World::getNodeByID(3)}));
	EXPECT_EQ(Undo::getUndoName(), QString());

	ASSERT_TRUE(RemoveNodesAction::removeSelected());
	EXPECT_EQ(Orvanta::World::getNumNodes(), 1);
	EXPECT_TRUE(Selection::isEmpty());
	EXPECT_EQ(Undo::getUndoName(), QStringLiteral("Delete Nodes"));

	ASSERT_TRUE(Undo::undo());
	ASSERT_NE(Selection::getSelectorNodes(), nullptr);
	EXPECT_EQ(Selection::getSelectorNodes()->getIDs(), (Orvanta::Vector<int>{4, 2, 3}));
	EXPECT_EQ(Undo::getRedoName(), QStringLiteral("Delete Nodes"));
	EXPECT_EQ(Undo::getUndoName(), QString());

	Selection::clear();
	EXPECT_FALSE(RemoveNodesAction::removeSelected()) << "nothing selected, nothing removed";
	EXPECT_EQ(Orvanta::World::getNumNodes(), 4);
}

TEST_F(NodeActions, NodesOtherToolsHoldOrRemovedMeanwhileAreHandledSafely)
{
	ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
	NodeControls placing(nullptr);
	depr::g.nodeControls = &placing;
	QSignalSpy finished(&placing, &NodeControls::placeNodesFinished);
	placing.startPlaceNodes({3});

	Undo::apply(new SetNodeTransformAction({{3, moved(5, 0, 0)}, {4, moved(0, 0, -1)}}));
	Undo::apply(new RemoveNodesAction({1}));
	EXPECT_EQ(finished.count(), 1) << "a placement is ended before its nodes go";
	EXPECT_FALSE(placing.isPlacingNodes());
	depr::g.nodeControls = nullptr;

	// A tool outside the history takes the lamp away: stepping back over it skips what is gone.
	ASSERT_TRUE(Undo::undo());
	Orvanta::World::removeNode(4);
	ASSERT_TRUE(Undo::undo());
	EXPECT_EQ(Orvanta::World::getNodeByID(3)->getTransform(), Orvanta::Math::dmat4());
	EXPECT_EQ(Orvanta::World::getNodeByID(4), nullptr);
	ASSERT_TRUE(Undo::redo());
	EXPECT_EQ(Orvanta::World::getNodeByID(3)->getTransform(), moved(5, 0, 0));
}

TEST_F(NodeActions, ReparentedNodesKeepTheirPlaceInSpaceThroughUndoAndRedo)
{
	write(QStringLiteral("levels/meadow.world"), grove);
	ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
	Undo::apply(new ReparentNodesAction(worldNodes({5, 4}), Orvanta::World::getNodeByID(3), -1));
	EXPECT_EQ(Undo::getUndoName(), QStringLiteral("Reparent Nodes"));
	EXPECT_EQ(Orvanta::World::getNodeByID(5)->getParent(), Orvanta::World::getNodeByID(3));
	EXPECT_EQ(Orvanta::World::getNodeByID(4)->getParent(), Orvanta::World::getNodeByID(3));
	EXPECT_EQ(placeInSpace(5), Orvanta::Math::dvec3(1, 1, 1));
	EXPECT_EQ(placeInSpace(4), Orvanta::Math::dvec3(10, 5, 1));

	ASSERT_TRUE(Undo::undo());
	EXPECT_EQ(Orvanta::World::getNodeByID(5)->getParent(), nullptr);
	EXPECT_EQ(Orvanta::World::getNodeByID(4)->getParent(), Orvanta::World::getNodeByID(2));
	EXPECT_EQ(Orvanta::World::getNodeByID(4)->getTransform(), moved(0, 0, 1));
	EXPECT_EQ(placeInSpace(4), Orvanta::Math::dvec3(10, 5, 1));

	ASSERT_TRUE(Undo::redo());
	EXPECT_EQ(Orvanta::World::getNodeByID(4)->getParent(), Orvanta::World::getNodeByID(3));
	EXPECT_EQ(Orvanta::World::getNodeByID(4)->getTransform(), moved(0, 5, 1));
	EXPECT_EQ(placeInSpace(5), Orvanta::Math::dvec3(1, 1, 1));
}

TEST_F(NodeActions, ANewNodePutUnderItsSourceInOneStepLeavesWithOneUndoAndComesBackUnderItWithRedo)
{
	using Place = Orvanta::NodePlace;
	write(QStringLiteral("levels/meadow.world"), grove);
	const Orvanta::OGUID guid = guidOf(QStringLiteral("levels/meadow.world"));
	ASSERT_TRUE(controls->loadWorld(guid));
	const QStringList original = describe(saved(), true);
	Selection::setSelector(SelectorNodes::createObjectsSelector({Orvanta::World::getNodeByID(2)}));

	const int id = Orvanta::World::getNewNodeID();
	Undo::begin();
	Undo::apply(new CreateNodesAction({newDummy(id, "oak_impostor", Place())}));
	Undo::apply(new ReparentNodesAction(worldNodes({id}), Orvanta::World::getNodeByID(2), -1));
	Undo::apply(new SelectionAction(SelectorNodes::createObjectsSelector({Orvanta::World::getNodeByID(id)})));
	ASSERT_TRUE(Undo::commit());
	EXPECT_EQ(undo->getPrivate()->getNumUndoSteps(), 1);
	const QStringList done{"1:grove@10,0,0[2,3]", "2:oak@0,5,0[4,6]", "3:elm", "4:acorn@0,0,1", "5:stone@1,1,1",
		"6:oak_impostor@-9,-3,3"};
	EXPECT_EQ(describe(saved(), false), done);
	EXPECT_EQ(placeInSpace(id), Orvanta::Math::dvec3(1, 2, 3));

	ASSERT_TRUE(Undo::undo());
	EXPECT_EQ(Orvanta::World::getNodeByID(id), nullptr);
	EXPECT_EQ(describe(saved(), true), original);
	ASSERT_NE(Selection::getSelectorNodes(), nullptr);
	EXPECT_EQ(Selection::getSelectorNodes()->getIDs(), Orvanta::Vector<int>{2});

	// Redo makes the node again as a new object with the same ID: the move still finds it.
	ASSERT_TRUE(Undo::redo());
	EXPECT_EQ(describe(saved(), false), done);
	EXPECT_EQ(placeInSpace(id), Orvanta::Math::dvec3(1, 2, 3));
	ASSERT_NE(Selection::getSelectorNodes(), nullptr);
	EXPECT_EQ(Selection::getSelectorNodes()->getIDs(), Orvanta::Vector<int>{id});
	ASSERT_TRUE(controls->loadWorld(guid));
	EXPECT_EQ(Orvanta::World::getNodeByID(id)->getParent(), Orvanta::World::getNodeByID(2)) << "as saved";
}

TEST_F(NodeActions, ReparentingRefusesCyclesAndSkipsNodesThatAreGoneWithALoggedLine)
{
	struct Case
	{
		const char *name;
		std::function<Action *()> make;
		// What happens to the world between building the action and each of its steps.
		std::function<void()> meanwhile;
		QStringList done;
		QStringList warnings;
	};
	const QStringList untouched{"1:grove@10,0,0[2,3]", "2:oak@0,5,0[4]", "3:elm", "4:acorn@0,0,1", "5:stone@1,1,1"};
	const Case cases[] = {
		{"under itself",
			[] { return new ReparentNodesAction(worldNodes({2}), Orvanta::World::getNodeByID(2), -1); }, {},
			untouched, {"Can't move node 2: the parent is the node itself or lies under it\n"}},
		{"under its own grandchild, beside a node that may go",
			[] { return new ReparentNodesAction(worldNodes({1, 5}), Orvanta::World::getNodeByID(4), -1); }, {},
			{"1:grove@10,0,0[2,3]", "2:oak@0,5,0[4]", "3:elm", "4:acorn@0,0,1[5]", "5:stone@-9,-4,0"},
			{"Can't move node 1: the parent is the node itself or lies under it\n"}},
		{"a node removed before the step",
			[] { return new ReparentNodesAction(worldNodes({3, 5}), Orvanta::World::getNodeByID(4), 0); },
			[] { Orvanta::World::removeNode(3); },
			{"1:grove@10,0,0[2]", "2:oak@0,5,0[4]", "4:acorn@0,0,1[5]", "5:stone@-9,-4,0"},
			{"Can't move node 3: it is no longer in the world\n"}},
		{"a parent removed before the step",
			[] { return new ReparentNodesAction(worldNodes({5}), Orvanta::World::getNodeByID(3), -1); },
			[] { Orvanta::World::removeNode(3); },
			{"1:grove@10,0,0[2]", "2:oak@0,5,0[4]", "4:acorn@0,0,1", "5:stone@1,1,1"},
			{"Can't move nodes under node 3: it is no longer in the world\n"}},
	};
	for (const Case &c : cases)
	{
		write(QStringLiteral("levels/meadow.world"), grove);
		ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world")))) << c.name;
		Action *action = c.make();
		if (c.meanwhile)
			c.meanwhile();
		LogLines warnings(Orvanta::Log::LEVEL_WARNING);
		Undo::apply(action);
		EXPECT_EQ(describe(saved(), false), c.done) << c.name;
		EXPECT_EQ(warnings.lines(), c.warnings) << c.name;
	}
}

TEST_F(NodeActions, UndoAndRedoOfAReparentSkipANodeAnotherToolRemovedMeanwhile)
{
	write(QStringLiteral("levels/meadow.world"), grove);
	ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
	Undo::apply(new ReparentNodesAction(worldNodes({5, 3}), Orvanta::World::getNodeByID(4), -1));
	EXPECT_EQ(describe(saved(), false),
		(QStringList{"1:grove@10,0,0[2]", "2:oak@0,5,0[4]", "3:elm@0,-5,-1", "4:acorn@0,0,1[5,3]",
			"5:stone@-9,-4,0"}));

	Orvanta::World::removeNode(3);
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	ASSERT_TRUE(Undo::undo());
	EXPECT_EQ(describe(saved(), false),
		(QStringList{"1:grove@10,0,0[2]", "2:oak@0,5,0[4]", "4:acorn@0,0,1", "5:stone@1,1,1"}));
	ASSERT_TRUE(Undo::redo());
	EXPECT_EQ(describe(saved(), false),
		(QStringList{"1:grove@10,0,0[2]", "2:oak@0,5,0[4]", "4:acorn@0,0,1[5]", "5:stone@-9,-4,0"}));
	EXPECT_EQ(warnings.lines(), (QStringList{"Can't move node 3 back: it is no longer in the world\n",
									"Can't move node 3: it is no longer in the world\n"}));
}

} // namespace
