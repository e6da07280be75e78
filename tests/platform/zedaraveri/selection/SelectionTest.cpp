#include "TestWorld.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/selection/SelectorNodes.h>

#include <Orvanta/World.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

using OrvantaEditor::Selection;
using OrvantaEditor::SelectorGUIDs;
using OrvantaEditor::SelectorNodes;

namespace
{

SelectorNodes *selectIDs(const std::vector<int> &ids)
{
	auto *selector = new SelectorNodes;
	for (int id : ids)
		selector->extend(TestWorld::node(id));
	return selector;
}

// The editor logic turns the engine's node-removed event into onNodeRemoved; the selection follows it.
class SelectionFollowsWorld : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(world.loaded());
		selection.trackWorld(&logic);
	}

	TestWorld world;
	EditorLogic logic{nullptr};
	Selection selection;
};

TEST_F(SelectionFollowsWorld, RemovedNodesLeaveTheNodeSelection)
{
	struct Case
	{
		const char *name;
		std::vector<int> selected;
		int removed;
		std::vector<int> kept;
		int changes;
	};
	const Case cases[] = {
		{"selected node", {2, 4}, 2, {4}, 1},
		{"parent of a selected node", {2, 4}, 1, {4}, 1},
		{"selected parent and child", {1, 2, 4}, 1, {4}, 2},
		{"node not selected", {2, 4}, 3, {2, 4}, 0},
	};
	for (const Case &c : cases)
	{
		TestWorld fresh; // every row starts on the whole world
		Selection::setSelector(selectIDs(c.selected));
		QSignalSpy changed(&selection, &Selection::changed);

		ASSERT_TRUE(Orvanta::World::removeNode(c.removed)) << c.name;

		EXPECT_EQ(idsOf(Selection::getSelectorNodes()), c.kept) << c.name;
		EXPECT_EQ(changed.count(), c.changes) << c.name;
	}
}

// The engine may free a node before the editor hears of it: the ID alone must be enough.
TEST_F(SelectionFollowsWorld, NodeAlreadyFreedByTheEngineLeavesTheSelection)
{
	Selection::setSelector(selectIDs({2, 4}));
	{
		QSignalBlocker quiet(&logic); // the editor logic does not pass the removal on in time
		ASSERT_TRUE(Orvanta::World::removeNode(2));
	}
	ASSERT_FALSE(Orvanta::World::getNodeByID(2));
	// Until then the freed node is never handed out.
	ASSERT_EQ(Selection::getSelectorNodes()->getNodes().size(), 1);
	EXPECT_EQ(Selection::getSelectorNodes()->getNodes()[0]->getID(), 4);

	QSignalSpy changed(&selection, &Selection::changed);
	emit logic.onNodeRemoved(2);

	EXPECT_EQ(idsOf(Selection::getSelectorNodes()), std::vector<int>{4});
	EXPECT_EQ(changed.count(), 1);
}

TEST_F(SelectionFollowsWorld, RemovalWithoutANodeSelectionChangesNothing)
{
	const Orvanta::OGUID asset(1, 2, 3, 4, 5);
	Selection::setSelector(SelectorGUIDs::createRuntimesSelector({asset}));
	QSignalSpy changed(&selection, &Selection::changed);

	ASSERT_TRUE(Orvanta::World::removeNode(4));

	EXPECT_EQ(Selection::getSelectorNodes(), nullptr);
	ASSERT_NE(Selection::getSelectorRuntimes(), nullptr);
	EXPECT_EQ(Selection::getSelectorRuntimes()->getGUIDs(), Orvanta::Vector<Orvanta::OGUID>{asset});
	Selection::clear();
	EXPECT_FALSE(Selection::excludeRemovedNode(3));
	EXPECT_EQ(changed.count(), 1); // the clear only
}

TEST_F(SelectionFollowsWorld, OpeningOrClosingAWorldClearsTheSelection)
{
	for (auto signal : {&EditorLogic::onWorldInit, &EditorLogic::onWorldShutdown})
	{
		Selection::setSelector(selectIDs({2}));
		QSignalSpy changed(&selection, &Selection::changed);
		emit(logic.*signal)();
		EXPECT_EQ(Selection::getSelector(), nullptr);
		EXPECT_TRUE(Selection::isEmpty());
		EXPECT_EQ(changed.count(), 1);
	}
}

TEST(Selection, ChangesThroughTheCurrentSelectorAreSignalled)
{
	TestWorld world;
	ASSERT_TRUE(world.loaded());
	Selection selection;
	Selection::setSelector(selectIDs({2}));
	QSignalSpy changed(&selection, &Selection::changed);

	Selection::getSelectorNodes()->extend(TestWorld::node(4));
	Selection::getSelectorNodes()->extend(TestWorld::node(4)); // already there
	EXPECT_TRUE(Selection::getSelectorNodes()->exclude(TestWorld::node(2)));
	EXPECT_EQ(changed.count(), 2);

	// A copy is not the selection.
	std::unique_ptr<OrvantaEditor::Selector> copy(Selection::getSelectorNodes()->clone());
	static_cast<SelectorNodes *>(copy.get())->extend(TestWorld::node(3));
	EXPECT_EQ(changed.count(), 2);
	EXPECT_EQ(idsOf(Selection::getSelectorNodes()), std::vector<int>{4});
}

// A view that answers a change by selecting something else frees the selector being changed.
TEST(Selection, AListenerMayReplaceTheSelectionWhileItChanges)
{
	TestWorld world;
	ASSERT_TRUE(world.loaded());
	Selection selection;
	Selection::setSelector(selectIDs({2, 4}));
	const Orvanta::OGUID asset(7, 7, 7, 7, 7);
	QObject::connect(&selection, &Selection::changed, [asset] {
		if (Selection::getSelectorNodes())
			Selection::setSelector(SelectorGUIDs::createRuntimesSelector({asset}));
	});

	EXPECT_TRUE(Selection::getSelectorNodes()->excludeID(2));

	ASSERT_NE(Selection::getSelectorRuntimes(), nullptr);
	EXPECT_EQ(Selection::getSelectorRuntimes()->getGUIDs(), Orvanta::Vector<Orvanta::OGUID>{asset});
}

TEST(Selection, SettingTheSelectionKeepsOneOwner)
{
	TestWorld world;
	ASSERT_TRUE(world.loaded());
	Selection selection;
	QSignalSpy changed(&selection, &Selection::changed);

	Selection::setSelector(selectIDs({2}));
	Selection::setSelector(Selection::getSelectorNodes()); // the current one again: no second owner
	Selection::setSelector(selectIDs({2}));                // an equal one: nothing to tell
	Selection::setSelector(new SelectorNodes);             // an empty one clears
	EXPECT_EQ(Selection::getSelector(), nullptr);
	Selection::clear();                                    // nothing left to clear
	EXPECT_EQ(changed.count(), 2);
}

TEST(Selection, WithoutTheSingletonEveryCallIsHarmless)
{
	ASSERT_EQ(Selection::instance(), nullptr);
	Selection::setSelector(new SelectorNodes); // taken and freed
	Selection::clear();
	EXPECT_EQ(Selection::getSelector(), nullptr);
	EXPECT_EQ(Selection::getSelectorNodes(), nullptr);
	EXPECT_FALSE(Selection::excludeRemovedNode(1));
	{
		Selection selection;
		EXPECT_EQ(Selection::instance(), &selection);
	}
	EXPECT_EQ(Selection::instance(), nullptr);
}

} // namespace
