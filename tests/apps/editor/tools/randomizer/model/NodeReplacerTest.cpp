#include "RandomizerWorld.h"

#include "tools/randomizer/model/NodeReplacer.h"

#include <zedaraveri/undo/Undo.h>

#include <Orvanta/NodeReference.h>
#include <Orvanta/World.h>

#include <gtest/gtest.h>

#include <cmath>

using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;
using Orvanta::Node;
using Orvanta::Ptr;
using OrvantaEditor::Undo;
using randomizer::ReplaceOutcome;
using randomizer::ReplaceSettings;

namespace
{

// Offsets of 1 to 2 on every axis, no rotation, no scale: a moved node is easy to recognise.
ReplaceSettings shifted()
{
	ReplaceSettings settings;
	settings.ranges.offset_from = dvec3(1, 1, 1);
	settings.ranges.offset_to = dvec3(2, 2, 2);
	return settings;
}

// Ranges that draw nothing: a node lands exactly where its base node stands.
ReplaceSettings inPlace()
{
	return ReplaceSettings();
}

void expectShiftedFrom(const dvec3 &moved, const dvec3 &from)
{
	for (int axis = 0; axis < 3; ++axis)
	{
		EXPECT_GE(moved[axis] - from[axis], 1.0 - 1e-6) << "axis " << axis;
		EXPECT_LT(moved[axis] - from[axis], 2.0 + 1e-6) << "axis " << axis;
	}
}

void expectNear(const dvec3 &actual, const dvec3 &expected)
{
	EXPECT_NEAR(actual.x, expected.x, 1e-6);
	EXPECT_NEAR(actual.y, expected.y, 1e-6);
	EXPECT_NEAR(actual.z, expected.z, 1e-6);
}

class NodeReplacerTest : public RandomizerWorld
{
protected:
	ReplaceOutcome replace(ReplaceSettings settings,
		std::initializer_list<std::pair<const char *, int>> rows = {})
	{
		for (const auto &row : rows)
			settings.rows.append({runtimeOf(QString::fromUtf8(row.first)), row.second});
		return randomizer::replaceSelectedNodes(assets.get(), settings);
	}
};

TEST_F(NodeReplacerTest, WithoutRowsTheSelectedNodesAreOnlyMovedAsOneUndoStep)
{
	const dmat4 tree = node(3)->getTransform();
	const dmat4 lamp = node(4)->getTransform();
	select({4, 3});
	const int count = Orvanta::World::getNumNodes();

	const ReplaceOutcome outcome = replace(shifted());
	EXPECT_EQ(outcome.moved, 2);
	EXPECT_EQ(outcome.replaced, 0);
	EXPECT_TRUE(outcome.undo_step);
	EXPECT_EQ(Orvanta::World::getNumNodes(), count);
	expectShiftedFrom(node(3)->getWorldPosition(), dvec3());
	expectShiftedFrom(node(4)->getWorldPosition(), dvec3());
	EXPECT_EQ(selectedIDs(), (Orvanta::Vector<int>{4, 3}));

	ASSERT_TRUE(Undo::undo());
	EXPECT_EQ(node(3)->getTransform(), tree);
	EXPECT_EQ(node(4)->getTransform(), lamp);
	EXPECT_EQ(selectedIDs(), (Orvanta::Vector<int>{4, 3}));
	EXPECT_FALSE(Undo::canUndo());
}

TEST_F(NodeReplacerTest, MeshRowsReplaceTheSelectionKeepingNamesAndParentsAndOneUndoBringsAllBack)
{
	const dmat4 tree = node(3)->getTransform();
	select({3, 4});

	const ReplaceOutcome outcome = replace(shifted(), {{"meshes/cube.mesh", 1}, {"meshes/cone.mesh", 3}});
	EXPECT_EQ(outcome.replaced, 2);
	EXPECT_EQ(node(3), nullptr);
	EXPECT_EQ(node(4), nullptr);
	const Orvanta::Vector<int> created = selectedIDs();
	ASSERT_EQ(created.size(), 2);
	const char *names[] = {"tree", "lamp"};
	const int parents[] = {1, -1};
	for (int i = 0; i < 2; ++i)
	{
		SCOPED_TRACE(names[i]);
		const Ptr<Node> made = node(created[i]);
		ASSERT_NE(made, nullptr);
		EXPECT_EQ(made->getType(), int(Node::OBJECT_MESH_STATIC));
		EXPECT_EQ(made->getName().str(), names[i]);
		EXPECT_EQ(made->getParent() ? made->getParent()->getID() : -1, parents[i]);
		expectShiftedFrom(made->getWorldPosition(), dvec3());
		const std::string mesh = made->getMeshPath().str();
		EXPECT_TRUE(mesh == "guid://" + runtimeOf("meshes/cube.mesh").makeString().str()
			|| mesh == "guid://" + runtimeOf("meshes/cone.mesh").makeString().str())
			<< mesh;
	}

	ASSERT_TRUE(Undo::undo());
	EXPECT_FALSE(Undo::canUndo());
	EXPECT_EQ(node(created[0]), nullptr);
	EXPECT_EQ(node(created[1]), nullptr);
	ASSERT_NE(node(3), nullptr);
	EXPECT_EQ(node(3)->getTransform(), tree);
	EXPECT_EQ(node(3)->getParent(), node(1));
	EXPECT_EQ(selectedIDs(), (Orvanta::Vector<int>{3, 4}));

	ASSERT_TRUE(Undo::redo());
	EXPECT_EQ(node(3), nullptr);
	EXPECT_EQ(selectedIDs(), created);
}

TEST_F(NodeReplacerTest, ARowPickedInTheChooserHoldsTheAssetAndPlacesItsWorkingRuntime)
{
	const Orvanta::OGUID asset = assets->asset(QStringLiteral("models/bush.obj")).guid();
	ASSERT_FALSE(runtimeOf("models/bush.obj").isEmpty());
	ASSERT_NE(asset, runtimeOf("models/bush.obj"));
	select({4});
	ReplaceSettings settings = inPlace();
	settings.rows.append({asset, 1});

	EXPECT_EQ(randomizer::replaceSelectedNodes(assets.get(), settings).replaced, 1);
	const Orvanta::Vector<int> created = selectedIDs();
	ASSERT_EQ(created.size(), 1);
	EXPECT_EQ(node(created[0])->getMeshPath().str(), "guid://" + runtimeOf("models/bush.obj").makeString().str());
}

TEST_F(NodeReplacerTest, NodesMarkedWithExtensionTwoAreLeftAlone)
{
	extensions->setExtension(4, 2, true);
	const dmat4 lamp = node(4)->getTransform();
	for (bool rows : {false, true})
	{
		SCOPED_TRACE(rows);
		select({4, 3});
		const ReplaceOutcome outcome =
			rows ? replace(shifted(), {{"meshes/cube.mesh", 1}}) : replace(shifted());
		EXPECT_EQ(outcome.replaced + outcome.moved, 1);
		ASSERT_NE(node(4), nullptr);
		EXPECT_EQ(node(4)->getTransform(), lamp);
		EXPECT_FALSE(selectedIDs().contains(4));
		ASSERT_TRUE(Undo::undo());
	}
	// Only the marked node selected: nothing to do, and no step.
	select({4});
	EXPECT_FALSE(replace(shifted(), {{"meshes/cube.mesh", 1}}).undo_step);
	EXPECT_FALSE(Undo::canUndo());
}

TEST_F(NodeReplacerTest, AChildsReplacementGoesUnderItsParentsReplacement)
{
	const dvec3 rock = node(2)->getWorldPosition();
	// The child first: the order of the selection does not matter.
	select({2, 1});
	const ReplaceOutcome outcome = replace(inPlace(), {{"meshes/cube.mesh", 1}});
	ASSERT_EQ(outcome.replaced, 2);
	const Orvanta::Vector<int> created = selectedIDs();
	ASSERT_EQ(created.size(), 2);
	const Ptr<Node> new_rock = node(created[0]);
	const Ptr<Node> new_root = node(created[1]);
	ASSERT_NE(new_rock, nullptr);
	ASSERT_NE(new_root, nullptr);
	EXPECT_EQ(new_rock->getName().str(), "rock");
	EXPECT_EQ(new_rock->getParent(), new_root);
	EXPECT_EQ(new_root->getParent(), nullptr);
	expectNear(new_rock->getWorldPosition(), rock);
	// The unselected child of the old root went with it.
	EXPECT_EQ(node(3), nullptr);

	ASSERT_TRUE(Undo::undo());
	ASSERT_NE(node(2), nullptr);
	EXPECT_EQ(node(2)->getParent(), node(1));
	EXPECT_EQ(node(3)->getParent(), node(1));
	EXPECT_EQ(node(created[0]), nullptr);
}

TEST_F(NodeReplacerTest, NodeAssetsComeAsReferencesPlacedByTheirContentOrAsTheFilesNodes)
{
	// The lamp stands at the origin; the file's root sits at x = 4 within it.
	select({4});
	ASSERT_EQ(replace(inPlace(), {{"nodes/pile.node", 1}}).replaced, 1);
	const Ptr<Node> reference = node(selectedIDs()[0]);
	ASSERT_NE(reference, nullptr);
	ASSERT_EQ(reference->getType(), int(Node::NODE_REFERENCE));
	EXPECT_EQ(reference->getName().str(), "lamp");
	const Ptr<Node> stone = std::static_pointer_cast<Orvanta::NodeReference>(reference)->getReference();
	ASSERT_NE(stone, nullptr);
	expectNear(stone->getWorldPosition(), dvec3(0, 0, 0));
	expectNear(reference->getWorldPosition(), dvec3(-4, 0, 0));

	// Replacing the reference again starts from where its content stands, not from the reference.
	select({reference->getID()});
	ASSERT_EQ(replace(inPlace(), {{"meshes/cube.mesh", 1}}).replaced, 1);
	expectNear(node(selectedIDs()[0])->getWorldPosition(), dvec3(0, 0, 0));

	// Without references the file's nodes themselves come in, the root on the drawn transform.
	ReplaceSettings loaded = inPlace();
	loaded.use_node_reference = false;
	select({3});
	ASSERT_EQ(replace(loaded, {{"nodes/pile.node", 1}}).replaced, 1);
	const Ptr<Node> root = node(selectedIDs()[0]);
	ASSERT_NE(root, nullptr);
	EXPECT_EQ(root->getType(), int(Node::NODE_DUMMY));
	EXPECT_EQ(root->getName().str(), "tree");
	EXPECT_EQ(root->getParent(), node(1));
	expectNear(root->getWorldPosition(), dvec3(0, 0, 0));
	ASSERT_EQ(root->getNumChildren(), 1);
	EXPECT_EQ(root->getChild(0)->getName().str(), "Pebble");
	expectNear(root->getChild(0)->getWorldPosition(), dvec3(0, 1, 0));

	ASSERT_TRUE(Undo::undo());
	ASSERT_TRUE(Undo::undo());
	ASSERT_TRUE(Undo::undo());
	EXPECT_FALSE(Undo::canUndo());
	EXPECT_EQ(Orvanta::World::getNumNodes(), 4);
}

TEST_F(NodeReplacerTest, RowsThatGiveNoNodeLeaveTheNodeAsItWas)
{
	struct Case
	{
		const char *name;
		Orvanta::OGUID guid;
		bool use_node_reference;
		const char *warned; // the file named in the warning, or null
	};
	const Orvanta::OGUID unknown = Orvanta::OGUID::generate();
	const Case cases[] = {
		{"a damaged node file as a reference", runtimeOf("nodes/broken.node"), true, "nodes/broken.node"},
		{"a damaged node file loaded", runtimeOf("nodes/broken.node"), false, "nodes/broken.node"},
		{"a damaged mesh", runtimeOf("meshes/damaged.mesh"), true, "meshes/damaged.mesh"},
		{"an empty GUID", Orvanta::OGUID(), true, nullptr},
		{"a GUID of no runtime", unknown, true, nullptr},
	};
	const dmat4 lamp = node(4)->getTransform();
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		select({4});
		const int before = warnings().size();
		ReplaceSettings settings = shifted();
		settings.use_node_reference = c.use_node_reference;
		settings.rows.append({c.guid, 1});
		const ReplaceOutcome outcome = randomizer::replaceSelectedNodes(assets.get(), settings);
		EXPECT_EQ(outcome.failed, 1);
		EXPECT_FALSE(outcome.undo_step);
		EXPECT_FALSE(Undo::canUndo());
		ASSERT_NE(node(4), nullptr);
		EXPECT_EQ(node(4)->getTransform(), lamp);
		const QStringList lines = warnings().mid(before).filter(QStringLiteral("Can't open node"));
		if (c.warned)
		{
			ASSERT_EQ(lines.size(), 1);
			EXPECT_EQ(lines[0], QStringLiteral("Can't open node guid://") + QString::fromUtf8(c.guid.makeString().get()));
		}
		else
			EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
	}
}

} // namespace
