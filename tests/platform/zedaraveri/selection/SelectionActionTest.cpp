#include "TestWorld.h"

#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/FunctionAction.h>
#include <zedaraveri/undo/Undo.h>

#include <Orvanta/World.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

using OrvantaEditor::Selection;
using OrvantaEditor::SelectionAction;
using OrvantaEditor::SelectorGUIDs;
using OrvantaEditor::SelectorNodes;
using OrvantaEditor::Undo;

namespace
{

class SelectionActionTest : public ::testing::Test
{
protected:
	void SetUp() override { ASSERT_TRUE(world.loaded()); }

	static std::vector<int> selectedIDs() { return idsOf(Selection::getSelectorNodes()); }

	TestWorld world;
	Undo undo;
	Selection selection;
};

TEST_F(SelectionActionTest, EverySelectionIsOneUndoStep)
{
	QSignalSpy changed(&selection, &Selection::changed);
	SelectionAction::applySelection(SelectorNodes::createObjectsSelector({TestWorld::node(2)}));
	SelectionAction::applySelection(SelectorNodes::createObjectsSelector({TestWorld::node(4), TestWorld::node(3)}));
	SelectionAction::applySelection(nullptr);
	EXPECT_EQ(Selection::getSelector(), nullptr);
	EXPECT_EQ(changed.count(), 3);

	ASSERT_TRUE(Undo::undo());
	EXPECT_EQ(selectedIDs(), (std::vector<int>{4, 3}));
	ASSERT_TRUE(Undo::undo());
	EXPECT_EQ(selectedIDs(), std::vector<int>{2});
	ASSERT_TRUE(Undo::undo());
	EXPECT_EQ(Selection::getSelector(), nullptr);
	EXPECT_FALSE(Undo::undo());

	ASSERT_TRUE(Undo::redo());
	ASSERT_TRUE(Undo::redo());
	EXPECT_EQ(selectedIDs(), (std::vector<int>{4, 3}));
}

TEST_F(SelectionActionTest, ChangingTheSelectionDoesNotModifyTheWorld)
{
	QSignalSpy modified(&undo, &Undo::worldModified);
	SelectionAction::applySelection(SelectorGUIDs::createRuntimesSelector({Orvanta::OGUID(1, 1, 1, 1, 1)}));
	Undo::undo();
	EXPECT_EQ(modified.count(), 0);
}

// A change of the world and the selection that goes with it are taken back together.
TEST_F(SelectionActionTest, SelectionInsideAChangeIsPartOfItsStep)
{
	SelectionAction::applySelection(SelectorNodes::createObjectsSelector({TestWorld::node(4)}));
	int value = 0;
	Undo::begin();
	Undo::apply(new OrvantaEditor::FunctionAction([&value] { value = 1; }, [&value] { value = 0; }));
	SelectionAction::applySelection(SelectorNodes::createObjectsSelector({TestWorld::node(2)}));
	ASSERT_TRUE(Undo::commit());

	ASSERT_TRUE(Undo::undo());
	EXPECT_EQ(value, 0);
	EXPECT_EQ(selectedIDs(), std::vector<int>{4});
	ASSERT_TRUE(Undo::redo());
	EXPECT_EQ(value, 1);
	EXPECT_EQ(selectedIDs(), std::vector<int>{2});
}

// An undone selection of a node the world no longer has selects what is left, never the freed node.
TEST_F(SelectionActionTest, UndoneSelectionOfARemovedNodeSkipsIt)
{
	SelectionAction::applySelection(SelectorNodes::createObjectsSelector({TestWorld::node(2), TestWorld::node(4)}));
	SelectionAction::applySelection(nullptr);
	ASSERT_TRUE(Orvanta::World::removeNode(2));

	ASSERT_TRUE(Undo::undo());
	const auto nodes = Selection::getSelectorNodes()->getNodes();
	ASSERT_EQ(nodes.size(), 1);
	EXPECT_EQ(nodes[0]->getID(), 4);
}

} // namespace
