#include "FileSystemFixture.h"
#include "LogCapture.h"

#include <Orvanta/NodeReference.h>
#include <Orvanta/ObjectMeshStatic.h>
#include <Orvanta/World.h>

#include <gtest/gtest.h>

#include <string>

using namespace Orvanta;

namespace
{

const char *const triangle = R"({"name": "tri", "vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 2],
	"surfaces": [{"name": "face", "first": 0, "count": 3}]})";

// A stone moved to x = 4 holding a pebble.
const char *const pile = R"({"nodes": [
	{"id": 7, "name": "Stone", "type": "mesh", "mesh": "meshes/tri.mesh", "children": [9],
	 "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 4,0,0,1]},
	{"id": 9, "name": "Pebble", "type": "dummy"}]})";

class NodeFiles : public FileSystemFixture
{
protected:
	void SetUp() override
	{
		FileSystemFixture::SetUp();
		folder.write("project/data/meshes/tri.mesh", triangle);
		folder.write("project/data/nodes/pile.node", pile);
		folder.write("project/data/nodes/pair.node",
			R"({"nodes": [{"id": 1, "name": "A", "type": "dummy"}, {"id": 2, "name": "B", "type": "dummy"}]})");
	}
	void TearDown() override
	{
		World::reset();
		FileSystemFixture::TearDown();
	}
};

TEST_F(NodeFiles, LoadNodeGivesTheFilesRootWithItsChildrenOutsideTheWorld)
{
	for (bool cache : {true, false, true})
	{
		SCOPED_TRACE(cache);
		const Ptr<Node> stone = World::loadNode("nodes/pile.node", cache);
		ASSERT_NE(stone, nullptr);
		EXPECT_EQ(stone->getName().str(), "Stone");
		EXPECT_EQ(stone->getType(), int(Node::OBJECT_MESH_STATIC));
		EXPECT_EQ(stone->getTransform().getTranslate(), Math::dvec3(4, 0, 0));
		EXPECT_FALSE(stone->isInWorld());
		EXPECT_EQ(stone->getID(), -1);
		ASSERT_EQ(stone->getNumChildren(), 1);
		EXPECT_EQ(stone->getChild(0)->getName().str(), "Pebble");
		// Each load is a copy of its own: a change to one never shows in the next.
		stone->setName("Changed");
	}
}

TEST_F(NodeFiles, AFileOfSeveralRootsComesAsADummyNamedAfterIt)
{
	const Ptr<Node> pair = World::loadNode("nodes/pair.node");
	ASSERT_NE(pair, nullptr);
	EXPECT_EQ(pair->getType(), int(Node::NODE_DUMMY));
	EXPECT_EQ(pair->getName().str(), "pair");
	ASSERT_EQ(pair->getNumChildren(), 2);
	EXPECT_EQ(pair->getChild(0)->getName().str(), "A");
	EXPECT_EQ(pair->getChild(1)->getName().str(), "B");
}

TEST_F(NodeFiles, DamagedOrMissingFilesGiveNoNodeAndAWarning)
{
	struct Case
	{
		const char *content; // null: no file
		const char *reason;
	};
	const Case cases[] = {
		{nullptr, "Can't open"},
		{"{\"nodes\": [", ""},
		{R"({"nodes": []})", "the file holds no nodes"},
		{R"({"nodes": [{"id": 1, "type": "dummy", "children": [5]}]})", ""},
		{R"({"nodes": [{"id": 1, "type": "dummy"}, {"id": 1, "type": "dummy"}]})", ""},
		{R"({"nodes": [{"id": 1, "type": "dummy", "children": [1]}]})", ""},
		{R"({"nodes": [{"id": -3, "type": "dummy"}]})", ""},
		{R"({"nodes": [{"id": 1, "type": "lamp"}]})", ""},
	};
	int index = 0;
	for (const Case &c : cases)
	{
		const std::string path = "nodes/bad" + std::to_string(index++) + ".node";
		SCOPED_TRACE(path);
		if (c.content)
			folder.write(("project/data/" + path).c_str(), c.content);
		const std::string prefix = "Can't load node \"" + path + "\": ";
		{
			LogCapture log;
			String error;
			EXPECT_EQ(World::loadNode(path.c_str(), true, &error), nullptr);
			EXPECT_EQ(error.str().rfind(prefix + c.reason, 0), 0u) << error.get();
			EXPECT_EQ(log.count(Log::LEVEL_WARNING, prefix), 1);
		}
		{
			LogCapture log;
			String error;
			EXPECT_EQ(NodeReference::create(path.c_str(), &error), nullptr);
			EXPECT_EQ(error.str().rfind("Can't load node reference \"" + path + "\": " + c.reason, 0), 0u)
				<< error.get();
			EXPECT_EQ(log.count(Log::LEVEL_WARNING, "Can't load node reference"), 1);
		}
	}
}

TEST_F(NodeFiles, AChangedFileIsReadAgainDespiteTheCache)
{
	ASSERT_NE(World::loadNode("nodes/pile.node", true), nullptr);
	folder.write("project/data/nodes/pile.node", R"({"nodes": [{"id": 1, "name": "Boulder", "type": "dummy"}]})");
	const Ptr<Node> node = World::loadNode("nodes/pile.node", true);
	ASSERT_NE(node, nullptr);
	EXPECT_EQ(node->getName().str(), "Boulder");
}

TEST_F(NodeFiles, ACreatedReferenceAnswersItsReferencedNodeAndTheWorldReadsItsOwnContent)
{
	const Ptr<NodeReference> reference = NodeReference::create("nodes/pile.node");
	ASSERT_NE(reference, nullptr);
	EXPECT_EQ(reference->getNodePath().str(), "nodes/pile.node");
	const Ptr<Node> stone = reference->getReference();
	ASSERT_NE(stone, nullptr);
	EXPECT_EQ(stone->getName().str(), "Stone");
	EXPECT_EQ(stone->getTransform().getTranslate(), Math::dvec3(4, 0, 0));
	EXPECT_EQ(NodeReference::create("nodes/pair.node")->getReference(), nullptr);

	folder.write("project/data/worlds/empty.world", R"({"nodes": []})");
	ASSERT_TRUE(World::load("worlds/empty.world"));
	ASSERT_TRUE(World::addNode(reference, World::getNewNodeID()));
	const Ptr<Node> content = reference->getReference();
	ASSERT_NE(content, nullptr);
	EXPECT_TRUE(content->isInWorld());
	EXPECT_GE(content->getID(), 0);
	EXPECT_EQ(World::getNodeByID(content->getID()), content);
	EXPECT_EQ(content->getPossessor(), reference);
	EXPECT_EQ(content->getWorldTransform().getTranslate(), Math::dvec3(4, 0, 0));
}

TEST_F(NodeFiles, CreatedMeshObjectsShareTheMeshOfOnePathUntilTheFileChanges)
{
	const Ptr<ObjectMeshStatic> first = ObjectMeshStatic::create("meshes/tri.mesh");
	const Ptr<ObjectMeshStatic> second = ObjectMeshStatic::create("meshes/tri.mesh");
	ASSERT_NE(first->getMesh(), nullptr);
	EXPECT_EQ(first->getMesh(), second->getMesh());
	EXPECT_EQ(second->getNumSurfaces(), 1);
	EXPECT_EQ(second->getMeshPath().str(), "meshes/tri.mesh");

	folder.write("project/data/meshes/tri.mesh", R"({"name": "tri", "vertices": [0, 0, 0, 2, 0, 0, 0, 2, 0],
		"indices": [0, 1, 2], "surfaces": [{"name": "face", "first": 0, "count": 3}]})");
	const Ptr<ObjectMeshStatic> third = ObjectMeshStatic::create("meshes/tri.mesh");
	ASSERT_NE(third->getMesh(), nullptr);
	EXPECT_NE(third->getMesh(), first->getMesh());

	LogCapture log;
	const Ptr<ObjectMeshStatic> missing = ObjectMeshStatic::create("meshes/gone.mesh");
	EXPECT_EQ(missing->getMesh(), nullptr);
	EXPECT_NE(missing->getMeshError().str(), "");
}

} // namespace
