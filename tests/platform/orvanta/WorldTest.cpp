#include "FileSystemFixture.h"
#include "MemoryMount.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/World.h>

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using Orvanta::FileSystem;
using Orvanta::Node;
using Orvanta::Ptr;
using Orvanta::World;

namespace
{

// Ground (1, a mesh moved up by 2); Trees (2) holding Tree A (3) and Tree B (4), which holds Leaf (5).
const char *const meadow = R"({"nodes": [
	{"id": 1, "name": "Ground", "type": "mesh", "mesh": "guid://00000000000000000000000000000000000000a1",
	 "materials": ["guid://00000000000000000000000000000000000000b1", "guid://00000000000000000000000000000000000000b2"],
	 "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,2,0,1]},
	{"id": 2, "name": "Trees", "type": "dummy", "children": [3, 4],
	 "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 10,0,0,1]},
	{"id": 3, "name": "Tree A", "type": "mesh", "mesh": "guid://00000000000000000000000000000000000000a2"},
	{"id": 4, "name": "Tree B", "type": "mesh", "children": [5],
	 "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,5,1]},
	{"id": 5, "name": "Leaf", "type": "dummy"}
]})";

std::vector<int> ids(const Orvanta::Vector<Ptr<Node>> &nodes)
{
	std::vector<int> result;
	for (const Ptr<Node> &node : nodes)
		result.push_back(node->getID());
	return result;
}

std::vector<int> allIDs()
{
	Orvanta::Vector<Ptr<Node>> nodes;
	World::getNodes(nodes);
	return ids(nodes);
}

} // namespace

class WorldTest : public FileSystemFixture
{
protected:
	void SetUp() override
	{
		FileSystemFixture::SetUp();
		folder.write("project/data/worlds/meadow.world", meadow);
		Orvanta::String error;
		ASSERT_TRUE(World::load("worlds/meadow.world", &error)) << error.get();
		subscription = World::getEventNodeRemoved().connect([this](int id) {
			removed.push_back(id);
			found_while_removed.push_back(World::getNodeByID(id) != nullptr);
		});
	}
	void TearDown() override
	{
		World::getEventNodeRemoved().disconnect(subscription);
		World::reset();
		FileSystemFixture::TearDown();
	}

	int subscription = 0;
	std::vector<int> removed;
	std::vector<bool> found_while_removed;
};

TEST_F(WorldTest, LoadsNodesWithTheirHierarchyMeshesAndTransforms)
{
	EXPECT_TRUE(World::isLoaded());
	EXPECT_EQ(World::getPath().str(), "worlds/meadow.world");
	EXPECT_EQ(World::getNumNodes(), 5);
	EXPECT_EQ(allIDs(), (std::vector<int>{1, 2, 3, 4, 5}));

	const Ptr<Node> ground = World::getNodeByID(1);
	ASSERT_NE(ground, nullptr);
	EXPECT_EQ(ground->getName().str(), "Ground");
	EXPECT_EQ(ground->getType(), Node::OBJECT_MESH_STATIC);
	EXPECT_EQ(std::string(ground->getTypeName()), "mesh");
	EXPECT_EQ(ground->getMeshPath().str(), "guid://00000000000000000000000000000000000000a1");
	ASSERT_EQ(ground->getMaterialPaths().size(), 2);
	EXPECT_EQ(ground->getMaterialPaths()[1].str(), "guid://00000000000000000000000000000000000000b2");
	EXPECT_EQ(ground->getTransform().getTranslate(), Orvanta::Math::dvec3(0, 2, 0));
	EXPECT_EQ(ground->getParent(), nullptr);

	const Ptr<Node> leaf = World::getNodeByName("Leaf");
	ASSERT_NE(leaf, nullptr);
	EXPECT_EQ(leaf->getID(), 5);
	EXPECT_EQ(leaf->getType(), Node::NODE_DUMMY);
	EXPECT_EQ(leaf->getMeshPath().str(), "");
	EXPECT_EQ(leaf->getParent(), World::getNodeByID(4));
	EXPECT_EQ(leaf->getWorldTransform().getTranslate(), Orvanta::Math::dvec3(10, 0, 5));
	EXPECT_TRUE(leaf->getTransform().isIdentity());

	const Ptr<Node> trees = World::getNodeByID(2);
	ASSERT_EQ(trees->getNumChildren(), 2);
	EXPECT_EQ(trees->getChild(0)->getName().str(), "Tree A");
	EXPECT_EQ(trees->getChild(2), nullptr);
	EXPECT_EQ(World::getNodeByID(42), nullptr);
	EXPECT_EQ(World::getNodeByName("Nobody"), nullptr);
}

TEST_F(WorldTest, RemovingANodeAnnouncesItAndItsChildrenBeforeFreeingThem)
{
	const Ptr<Node> tree_b = World::getNodeByID(4);
	ASSERT_TRUE(World::removeNode(4));

	EXPECT_EQ(removed, (std::vector<int>{5, 4}));
	EXPECT_EQ(found_while_removed, (std::vector<bool>{true, true}));
	EXPECT_EQ(World::getNodeByID(4), nullptr);
	EXPECT_EQ(World::getNodeByID(5), nullptr);
	EXPECT_EQ(allIDs(), (std::vector<int>{1, 2, 3}));
	EXPECT_EQ(World::getNodeByID(2)->getNumChildren(), 1);
	// A pointer kept by someone else stays valid but is out of the world.
	EXPECT_FALSE(tree_b->isInWorld());
	EXPECT_EQ(tree_b->getParent(), nullptr);
	EXPECT_EQ(tree_b->getNumChildren(), 0);
	EXPECT_EQ(tree_b->getName().str(), "Tree B");

	removed.clear();
	EXPECT_FALSE(World::removeNode(4));
	EXPECT_FALSE(World::removeNode(-1));
	EXPECT_TRUE(removed.empty());
}

TEST_F(WorldTest, AHandlerMayRemoveOtherNodesWhileBeingTold)
{
	const int cascade = World::getEventNodeRemoved().connect([](int id) {
		if (id == 5)
			World::removeNode(1);
	});
	ASSERT_TRUE(World::removeNode(2));
	World::getEventNodeRemoved().disconnect(cascade);

	EXPECT_EQ(removed, (std::vector<int>{3, 5, 1, 4, 2}));
	EXPECT_EQ(found_while_removed, (std::vector<bool>(5, true)));
	EXPECT_EQ(World::getNumNodes(), 0);
	EXPECT_TRUE(allIDs().empty());
}

TEST_F(WorldTest, UnloadAnnouncesEveryNode)
{
	World::unload();
	EXPECT_EQ(removed, (std::vector<int>{1, 3, 5, 4, 2}));
	EXPECT_FALSE(World::isLoaded());
	EXPECT_EQ(World::getPath().str(), "");
	EXPECT_EQ(World::getNumNodes(), 0);
}

TEST_F(WorldTest, EndingALoadedWorldIsAnnouncedOnceAfterItsNodes)
{
	std::vector<int> nodes_left;
	const int unloaded = World::getEventWorldUnloaded().connect([&nodes_left] {
		nodes_left.push_back(World::getNumNodes());
		EXPECT_FALSE(World::isLoaded());
	});
	folder.write("project/data/worlds/small.world", R"({"nodes": [{"id": 7, "type": "dummy"}]})");

	ASSERT_TRUE(World::load("worlds/small.world"));
	EXPECT_EQ(nodes_left, (std::vector<int>{0}));
	EXPECT_EQ(removed.size(), 5u);
	// A failed load keeps the world it had.
	EXPECT_FALSE(World::load("worlds/missing.world"));
	EXPECT_EQ(nodes_left.size(), 1u);
	World::unload();
	World::unload();
	EXPECT_EQ(nodes_left, (std::vector<int>{0, 0}));
	World::getEventWorldUnloaded().disconnect(unloaded);
}

TEST_F(WorldTest, LoadsFromEveryKindOfPath)
{
	folder.write("project/data/worlds/small.world", R"({"nodes": [{"id": 7, "type": "dummy"}]})");
	ASSERT_TRUE(FileSystem::addGUID("worlds/small.world", guid(1)));
	auto package = std::make_shared<MemoryMount>(data() + "packages/rocks.opackage");
	package->add("worlds/packed.world", guid(2), R"({"nodes": [{"id": 8, "type": "mesh"}]})");
	ASSERT_NE(FileSystem::addMount(package, "", Orvanta::FileSystemMount::ACCESS_READONLY), nullptr);

	const struct
	{
		std::string path;
		std::string shown;
		int id;
	} cases[] = {
		{data() + "worlds/meadow.world", "worlds/meadow.world", 1},
		{guidPath(1), "worlds/small.world", 7},
		{"worlds/packed.world", "worlds/packed.world", 8},
		{guidPath(2), "worlds/packed.world", 8},
	};
	for (const auto &c : cases)
	{
		Orvanta::String error;
		ASSERT_TRUE(World::load(c.path.c_str(), &error)) << error.get();
		EXPECT_EQ(World::getPath().str(), c.shown);
		EXPECT_NE(World::getNodeByID(c.id), nullptr) << c.path;
	}
	// Loading another world first removes the nodes of the one before.
	EXPECT_EQ(removed, (std::vector<int>{1, 3, 5, 4, 2, 1, 3, 5, 4, 2, 7, 8}));
}

TEST_F(WorldTest, BadWorldFilesAreRefusedAndTheLoadedWorldStays)
{
	const struct
	{
		const char *content;
		const char *error;
	} cases[] = {
		{"{\"nodes\": [", "line 1, column 12: unexpected end of text"},
		{"{\"nodes\": [] } x", "line 1, column 16: text after the end of the document"},
		{"[]", "no \"nodes\" list"},
		{"{\"nodes\": {}}", "no \"nodes\" list"},
		{"{\"nodes\": [3]}", "node #0: not an object"},
		{"{\"nodes\": [{\"type\": \"dummy\"}]}", "node #0: \"id\" must be a whole number, 0 or more"},
		{"{\"nodes\": [{\"id\": -1, \"type\": \"dummy\"}]}", "node #0: \"id\" must be a whole number, 0 or more"},
		{"{\"nodes\": [{\"id\": 1.5, \"type\": \"dummy\"}]}", "node #0: \"id\" must be a whole number, 0 or more"},
		{"{\"nodes\": [{\"id\": 1e12, \"type\": \"dummy\"}]}", "node #0: \"id\" must be a whole number, 0 or more"},
		{"{\"nodes\": [{\"id\": 1, \"type\": \"light\"}]}",
			"node #0: \"type\" must be one of \"dummy\", \"reference\", \"decal\", \"mesh\", \"cluster\", "
			"\"clutter\", \"skinned\", \"dynamic\", \"spline_cluster\", \"grass\", \"billboards\""},
		{"{\"nodes\": [{\"id\": 1, \"type\": \"mesh\", \"name\": 5}]}", "node #0: \"name\" must be a text"},
		{"{\"nodes\": [{\"id\": 1, \"type\": \"mesh\", \"materials\": [1]}]}",
			"node #0: \"materials\" must be a list of texts"},
		{"{\"nodes\": [{\"id\": 1, \"type\": \"mesh\", \"transform\": [1, 2]}]}",
			"node #0: \"transform\" must be a list of 16 numbers"},
		{"{\"nodes\": [{\"id\": 1, \"type\": \"dummy\"}, {\"id\": 1, \"type\": \"dummy\"}]}",
			"node #1: id 1 is used twice"},
		{"{\"nodes\": [{\"id\": 1, \"type\": \"dummy\", \"children\": [9]}]}", "node #0: child 9 does not exist"},
		{"{\"nodes\": [{\"id\": 1, \"type\": \"dummy\", \"children\": [1]}]}", "node #0: node 1 already has a parent"},
		{"{\"nodes\": [{\"id\": 1, \"type\": \"dummy\", \"children\": [3]}, {\"id\": 2, \"type\": \"dummy\", "
		 "\"children\": [3]}, {\"id\": 3, \"type\": \"dummy\"}]}",
			"node #1: node 3 already has a parent"},
		{"{\"nodes\": [{\"id\": 1, \"type\": \"dummy\", \"children\": [2]}, {\"id\": 2, \"type\": \"dummy\", "
		 "\"children\": [1]}]}",
			"the children lists form a loop"},
		{"{\"nodes\": [{\"id\": 1, \"type\": \"dummy\", \"name\": \"bad \\ud800 half\"}]}",
			"line 1, column 58: lone surrogate in \\u escape"},
	};
	for (const auto &c : cases)
	{
		folder.write("project/data/worlds/bad.world", c.content);
		Orvanta::String error;
		EXPECT_FALSE(World::load("worlds/bad.world", &error)) << c.content;
		EXPECT_EQ(error.str(), std::string("Can't load world \"worlds/bad.world\": ") + c.error) << c.content;
	}
	Orvanta::String error;
	EXPECT_FALSE(World::load("worlds/missing.world", &error));
	EXPECT_EQ(error.str(), "Can't load world \"worlds/missing.world\": Can't open \"" + data() +
							   "worlds/missing.world\": No such file or directory");

	EXPECT_TRUE(removed.empty());
	EXPECT_EQ(World::getPath().str(), "worlds/meadow.world");
	EXPECT_EQ(World::getNumNodes(), 5);
}

TEST_F(WorldTest, ReadsUnicodeNamesAndDeepHierarchies)
{
	std::string deep = "{\"nodes\": [";
	const int depth = 5000;
	for (int i = 0; i < depth; ++i)
		deep += "{\"id\": " + std::to_string(i) + ", \"type\": \"dummy\"" +
				(i + 1 < depth ? ", \"children\": [" + std::to_string(i + 1) + "]" : std::string()) + "},";
	deep += "{\"id\": 99999, \"type\": \"dummy\", \"name\": \"B\\u00e4r \\ud83c\\udf32\"}]}";
	folder.write("project/data/worlds/deep.world", QByteArray::fromStdString(deep));
	Orvanta::String error;
	ASSERT_TRUE(World::load("worlds/deep.world", &error)) << error.get();
	EXPECT_EQ(World::getNumNodes(), depth + 1);
	EXPECT_EQ(World::getNodeByID(99999)->getName().str(), "B\xc3\xa4r \xf0\x9f\x8c\xb2");
	EXPECT_EQ(World::getNodeByID(depth - 1)->getParent()->getID(), depth - 2);
}

TEST_F(WorldTest, WorldTransformOfANodeNestedVeryDeep)
{
	// Each node moves one unit along x from its parent; far deeper than a call per parent could go.
	const int depth = 100000;
	std::string chain = "{\"nodes\": [";
	for (int i = 0; i < depth; ++i)
		chain += (i ? "," : "") + std::string("{\"id\": ") + std::to_string(i) +
				 ", \"type\": \"dummy\", \"transform\": [1,0,0,0, 0,1,0,0, 0,0,1,0, 1,0,0,1]" +
				 (i + 1 < depth ? ", \"children\": [" + std::to_string(i + 1) + "]" : std::string()) + "}";
	chain += "]}";
	folder.write("project/data/worlds/chain.world", QByteArray::fromStdString(chain));
	Orvanta::String error;
	ASSERT_TRUE(World::load("worlds/chain.world", &error)) << error.get();
	EXPECT_EQ(World::getNodeByID(depth - 1)->getWorldTransform().getTranslate(), Orvanta::Math::dvec3(depth, 0, 0));
}

TEST_F(WorldTest, UnloadingAWorldOfManyRootsAnnouncesEachOnceInFileOrder)
{
	const int count = 100000;
	std::string flat = "{\"nodes\": [";
	for (int i = 0; i < count; ++i)
		flat += (i ? "," : "") + std::string("{\"id\": ") + std::to_string(i) + ", \"type\": \"dummy\"}";
	flat += "]}";
	folder.write("project/data/worlds/flat.world", QByteArray::fromStdString(flat));
	Orvanta::String error;
	ASSERT_TRUE(World::load("worlds/flat.world", &error)) << error.get();
	removed.clear();
	World::unload();
	ASSERT_EQ(removed.size(), static_cast<size_t>(count));
	for (int i = 0; i < count; ++i)
		ASSERT_EQ(removed[static_cast<size_t>(i)], i);
	EXPECT_EQ(World::getNumNodes(), 0);
}

// A sparse 1 GB world cost 20 s and 1.1 GB before it was found to be no world.
TEST_F(WorldTest, WorldFileLargerThanAWorldMayBeIsNotRead)
{
	const QString path = folder.write("project/data/worlds/huge.world", meadow);
	ASSERT_TRUE(QFile::resize(path, qint64(1) << 30));
	Orvanta::String error;
	EXPECT_FALSE(World::load("worlds/huge.world", &error));
	EXPECT_EQ(error.str(),
		"Can't load world \"worlds/huge.world\": the file is 1.00 GB, larger than the 256.0 MB allowed");
	EXPECT_TRUE(removed.empty());
	EXPECT_EQ(World::getPath().str(), "worlds/meadow.world");
}

TEST_F(WorldTest, AddedNodesTakeTheirPlaceAndBadAdditionsChangeNothing)
{
	using Place = World::NodePlace;
	struct Case
	{
		const char *name;
		int id;
		Place place;
		bool added;
		std::vector<int> order;      // file order afterwards
		std::vector<int> trees;      // children of Trees (2) afterwards
		const char *error;
	};
	const std::vector<int> before{1, 2, 3, 4, 5};
	const Case cases[] = {
		{"a root, last", 6, Place(), true, {1, 2, 3, 4, 5, 6}, {3, 4}, ""},
		{"a root, first in file order", 6, Place{-1, -1, 0}, true, {6, 1, 2, 3, 4, 5}, {3, 4}, ""},
		{"a child, between its siblings", 6, Place{2, 1, 3}, true, {1, 2, 3, 6, 4, 5}, {3, 6, 4}, ""},
		{"a child, indexes out of range", 6, Place{2, 99, 99}, true, {1, 2, 3, 4, 5, 6}, {3, 4, 6}, ""},
		{"an ID that is taken", 4, Place(), false, before, {3, 4}, "Can't add node 4: the ID is taken"},
		{"a negative ID", -3, Place(), false, before, {3, 4}, "Can't add node -3: the ID is taken"},
		{"a parent that does not exist", 6, Place{42, 0, 0}, false, before, {3, 4},
			"Can't add node 6: the parent does not exist"},
	};
	for (const Case &c : cases)
	{
		World::removeNode(6);
		const Ptr<Node> node = Node::create(Node::OBJECT_MESH_STATIC);
		node->setName("Bush");
		node->setMeshPath("guid://00000000000000000000000000000000000000a3");
		node->setTransform(Orvanta::Math::dmat4::translation(Orvanta::Math::dvec3(1, 2, 3)));
		Orvanta::String error;
		EXPECT_EQ(World::addNode(node, c.id, c.place, &error), c.added) << c.name;
		EXPECT_EQ(error.str(), c.error) << c.name;
		EXPECT_EQ(allIDs(), c.order) << c.name;
		const Ptr<Node> trees = World::getNodeByID(2);
		std::vector<int> children;
		for (int i = 0; i < trees->getNumChildren(); ++i)
			children.push_back(trees->getChild(i)->getID());
		EXPECT_EQ(children, c.trees) << c.name;
		EXPECT_EQ(node->isInWorld(), c.added) << c.name;
		if (!c.added)
			continue;
		EXPECT_EQ(World::getNodeByID(c.id), node) << c.name;
		World::NodePlace place;
		ASSERT_TRUE(World::getNodePlace(c.id, place)) << c.name;
		EXPECT_EQ(place.parent, c.place.parent) << c.name;
		EXPECT_EQ(place.order, static_cast<int>(std::find(c.order.begin(), c.order.end(), 6) - c.order.begin()))
			<< c.name;
		EXPECT_EQ(node->getWorldTransform().getTranslate(),
			c.place.parent == 2 ? Orvanta::Math::dvec3(11, 2, 3) : Orvanta::Math::dvec3(1, 2, 3))
			<< c.name;
	}
	World::NodePlace place;
	EXPECT_FALSE(World::getNodePlace(42, place));
	World::unload();
	Orvanta::String error;
	EXPECT_FALSE(World::addNode(Node::create(Node::NODE_DUMMY), 1, World::NodePlace(), &error));
	EXPECT_EQ(error.str(), "Can't add node 1: no world is loaded");
}

TEST_F(WorldTest, NewIDsAreNeverHandedOutTwiceWhileAWorldIsLoaded)
{
	EXPECT_EQ(World::getNewNodeID(), 6);
	const int id = World::getNewNodeID();
	EXPECT_EQ(id, 7);
	ASSERT_TRUE(World::addNode(Node::create(Node::NODE_DUMMY), id));
	ASSERT_TRUE(World::removeNode(id));
	EXPECT_EQ(World::getNewNodeID(), 8) << "a removed node's ID stays its own, for its return";
	ASSERT_TRUE(World::addNode(Node::create(Node::NODE_DUMMY), 40));
	EXPECT_EQ(World::getNewNodeID(), 41);
	EXPECT_FALSE(World::addNode(World::getNodeByID(1), 50)) << "a node of the world is not added twice";
}

namespace
{

std::vector<int> childIDs(int id)
{
	std::vector<int> result;
	const Ptr<Node> node = World::getNodeByID(id);
	for (int i = 0; node && i < node->getNumChildren(); ++i)
		result.push_back(node->getChild(i)->getID());
	return result;
}

} // namespace

TEST_F(WorldTest, MovedNodesTakeTheirSubtreeToTheNewPlaceAndBadMovesChangeNothing)
{
	using Place = World::NodePlace;
	struct Case
	{
		const char *name;
		int id;
		Place place;
		bool moved;
		std::vector<int> order;      // file order afterwards
		std::vector<int> roots;      // root nodes afterwards
		std::vector<int> trees;      // children of Trees (2) afterwards
		std::vector<int> ground;     // children of Ground (1) afterwards
		const char *error;
	};
	const std::vector<int> before{1, 2, 3, 4, 5};
	const Case cases[] = {
		{"a child with its own child to a root, last", 4, Place(), true, {1, 2, 3, 5, 4}, {1, 2, 4}, {3}, {}, ""},
		{"a child under another parent, keeping file order", 4, Place{1, -1, 3}, true, before, {1, 2}, {3}, {4},
			""},
		{"a child before its sibling", 4, Place{2, 0, 3}, true, before, {1, 2}, {4, 3}, {}, ""},
		{"a root under a node, first in file order", 1, Place{5, 0, 0}, true, before, {2}, {3, 4}, {}, ""},
		{"indexes out of range", 3, Place{1, 99, 99}, true, {1, 2, 4, 5, 3}, {1, 2}, {4}, {3}, ""},
		{"a node that does not exist", 42, Place(), false, before, {1, 2}, {3, 4}, {},
			"Can't move node 42: no node of the world has that ID"},
		{"a parent that does not exist", 3, Place{42, 0, 0}, false, before, {1, 2}, {3, 4}, {},
			"Can't move node 3: the parent does not exist"},
		{"under itself", 4, Place{4, 0, 0}, false, before, {1, 2}, {3, 4}, {},
			"Can't move node 4: the parent is the node itself or lies under it"},
		{"under its own grandchild", 2, Place{5, 0, 0}, false, before, {1, 2}, {3, 4}, {},
			"Can't move node 2: the parent is the node itself or lies under it"},
	};
	for (const Case &c : cases)
	{
		Orvanta::String error;
		ASSERT_TRUE(World::load("worlds/meadow.world", &error)) << error.get();
		const Ptr<Node> node = World::getNodeByID(c.id);
		const Orvanta::Math::dmat4 local = node ? node->getTransform() : Orvanta::Math::dmat4();
		EXPECT_EQ(World::moveNode(c.id, c.place, &error), c.moved) << c.name;
		EXPECT_EQ(error.str(), c.error) << c.name;
		EXPECT_EQ(allIDs(), c.order) << c.name;
		Orvanta::Vector<Ptr<Node>> roots;
		World::getRootNodes(roots);
		EXPECT_EQ(ids(roots), c.roots) << c.name;
		EXPECT_EQ(childIDs(2), c.trees) << c.name;
		EXPECT_EQ(childIDs(1), c.ground) << c.name;
		EXPECT_EQ(childIDs(4), std::vector<int>{5}) << c.name << ": the subtree moves whole";
		if (node)
		{
			EXPECT_EQ(node->getTransform(), local) << c.name;
		}
		if (!c.moved)
			continue;
		World::NodePlace place;
		ASSERT_TRUE(World::getNodePlace(c.id, place)) << c.name;
		EXPECT_EQ(place.parent, c.place.parent) << c.name;
	}
}

TEST_F(WorldTest, MovingANodeBackToThePlaceReadBeforeUndoesTheMove)
{
	struct Move
	{
		int id;
		World::NodePlace place;
	};
	// Each undone in turn, last first, from the place read just before it.
	const Move moves[] = {{3, {4, 1, 0}}, {5, {-1, -1, -1}}, {4, {1, 0, 0}}, {3, {1, 0, 4}}};
	std::vector<World::NodePlace> previous;
	const std::vector<int> order = allIDs();
	for (const Move &move : moves)
	{
		World::NodePlace place;
		ASSERT_TRUE(World::getNodePlace(move.id, place));
		previous.push_back(place);
		ASSERT_TRUE(World::moveNode(move.id, move.place));
	}
	for (int i = static_cast<int>(std::size(moves)) - 1; i >= 0; --i)
		ASSERT_TRUE(World::moveNode(moves[i].id, previous[i])) << i;
	EXPECT_EQ(allIDs(), order);
	EXPECT_EQ(childIDs(2), (std::vector<int>{3, 4}));
	EXPECT_EQ(childIDs(4), std::vector<int>{5});
	EXPECT_EQ(childIDs(1), std::vector<int>{});
}

TEST_F(WorldTest, AMovedNodeIsNeitherAnnouncedAsRemovedNorGivenUpByTheWorld)
{
	const Ptr<Node> leaf = World::getNodeByID(5);
	ASSERT_TRUE(World::moveNode(5, World::NodePlace{1, 0, -1}));
	EXPECT_TRUE(removed.empty());
	EXPECT_TRUE(leaf->isInWorld());
	EXPECT_EQ(World::getNodeByID(5), leaf);
	EXPECT_EQ(leaf->getParent(), World::getNodeByID(1));
	EXPECT_EQ(leaf->getWorldTransform().getTranslate(), Orvanta::Math::dvec3(0, 2, 0)) << "under Ground now";
	ASSERT_TRUE(World::removeNode(1));
	EXPECT_EQ(removed, (std::vector<int>{5, 1})) << "the moved node goes with its new parent";
}
