#include "TempFolder.h"

#include <zedaraveri/inspector/NodeFields.h>
#include <zedaraveri/nodes/ContentNodes.h>
#include <zedaraveri/nodes/RemoveNodesAction.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/Undo.h>

#include <Orvanta/NodeReference.h>
#include <Orvanta/World.h>

#include <gtest/gtest.h>

using OrvantaEditor::RemoveNodesAction;
using OrvantaEditor::Selection;
using OrvantaEditor::SelectorNodes;
using OrvantaEditor::Undo;

namespace
{

// A world holding a dummy and a reference to "outer.node", which holds a reference to "pile.node": a
// stone with a pebble under it. Only the world's two nodes are saved; the rest is content.
class ContentNodes : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const QString pile = folder.write(QStringLiteral("pile.node"), R"({"nodes": [
			{"id": 1, "name": "stone", "type": "dummy", "children": [2]},
			{"id": 2, "name": "pebble", "type": "dummy"}]})");
		const QString outer = folder.write(QStringLiteral("outer.node"),
			QStringLiteral(R"({"nodes": [{"id": 1, "name": "inner", "type": "reference", "reference": "%1"}]})")
				.arg(pile)
				.toUtf8());
		const QString world = folder.write(QStringLiteral("test.world"),
			QStringLiteral(R"({"nodes": [{"id": 1, "name": "spot", "type": "dummy"},
				{"id": 2, "name": "outer", "type": "reference", "reference": "%1"}]})")
				.arg(outer)
				.toUtf8());
		ASSERT_TRUE(Orvanta::World::load(world.toUtf8().constData()));

		const auto &outerReference = static_cast<const Orvanta::NodeReference &>(*Orvanta::World::getNodeByID(2));
		ASSERT_EQ(outerReference.getContents().size(), 1);
		inner = outerReference.getContents()[0];
		const auto &innerReference = static_cast<const Orvanta::NodeReference &>(*inner);
		ASSERT_EQ(innerReference.getContents().size(), 1);
		stone = innerReference.getContents()[0];
		ASSERT_EQ(stone->getNumChildren(), 1);
		pebble = stone->getChild(0);
	}
	void TearDown() override { Orvanta::World::unload(); }

	TempFolder folder;
	Undo undo;
	Selection selection;
	Orvanta::Ptr<Orvanta::Node> inner;
	Orvanta::Ptr<Orvanta::Node> stone;
	Orvanta::Ptr<Orvanta::Node> pebble;
};

TEST_F(ContentNodes, ContentIsSelectedAsTheOutermostReferenceHoldingIt)
{
	const struct
	{
		const char *name;
		Orvanta::Ptr<Orvanta::Node> picked;
		int selected;
	} cases[] = {
		{"a world node", Orvanta::World::getNodeByID(1), 1},
		{"the world's reference", Orvanta::World::getNodeByID(2), 2},
		{"a reference in the content", inner, 2},
		{"a content root", stone, 2},
		{"a child in nested content", pebble, 2},
	};
	for (const auto &c : cases)
	{
		const Orvanta::Ptr<Orvanta::Node> node = nodes::selectableNode(c.picked);
		ASSERT_NE(node, nullptr) << c.name;
		EXPECT_EQ(node->getID(), c.selected) << c.name;
	}
	EXPECT_EQ(nodes::selectableNode(nullptr), nullptr);
}

TEST_F(ContentNodes, ContentNodesAreNeitherRemovedNorEdited)
{
	Selection::setSelector(SelectorNodes::createObjectsSelector({stone, pebble}));
	EXPECT_FALSE(RemoveNodesAction::canRemoveSelected());
	EXPECT_FALSE(RemoveNodesAction::removeSelected());
	RemoveNodesAction direct({stone->getID(), inner->getID()});
	direct.apply();
	EXPECT_EQ(Orvanta::World::getNodeByID(stone->getID()), stone);
	EXPECT_EQ(Orvanta::World::getNodeByID(inner->getID()), inner);

	const Orvanta::Math::dmat4 before = pebble->getTransform();
	QString error;
	EXPECT_TRUE(depr::NodeFields::apply({pebble->getID()}, depr::NodeFields::POSITION_X, QStringLiteral("3"), &error));
	EXPECT_TRUE(depr::NodeFields::apply({stone->getID()}, depr::NodeFields::NAME, QStringLiteral("boulder"), &error));
	EXPECT_EQ(pebble->getTransform(), before);
	EXPECT_EQ(stone->getName().str(), "stone");
	EXPECT_FALSE(Undo::canUndo()) << Undo::getUndoName().toStdString();

	// Beside a world node, only the world node changes.
	Selection::setSelector(SelectorNodes::createObjectsSelector({stone, Orvanta::World::getNodeByID(1)}));
	EXPECT_TRUE(RemoveNodesAction::canRemoveSelected());
	EXPECT_TRUE(depr::NodeFields::apply({stone->getID(), 1}, depr::NodeFields::NAME, QStringLiteral("mark"), &error));
	EXPECT_EQ(stone->getName().str(), "stone");
	EXPECT_EQ(Orvanta::World::getNodeByID(1)->getName().str(), "mark");
	ASSERT_TRUE(RemoveNodesAction::removeSelected());
	EXPECT_EQ(Orvanta::World::getNodeByID(1), nullptr);
	EXPECT_EQ(Orvanta::World::getNodeByID(stone->getID()), stone);
}

} // namespace
