#include "FileSystemFixture.h"
#include "LogCapture.h"
#include "WorldContent.h"

#include <Orvanta/Decal.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/ObjectMeshDynamic.h>
#include <Orvanta/ObjectMeshStatic.h>
#include <Orvanta/World.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using namespace Orvanta;

namespace
{

const char *const triangle = R"({"name": "tri", "vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 2],
	"surfaces": [{"name": "face", "first": 0, "count": 3}]})";

std::string moved(double x)
{
	return "[1,0,0,0, 0,1,0,0, 0,0,1,0, " + std::to_string(x) + ",0,0,1]";
}

// A ".node" file holding one reference to another file.
std::string referenceTo(const std::string &path)
{
	return R"({"nodes": [{"id": 1, "name": "inner", "type": "reference", "reference": ")" + path + "\"}]}";
}

std::vector<int> listedIDs()
{
	Vector<Ptr<Node>> nodes;
	World::getNodes(nodes);
	std::vector<int> ids;
	for (const Ptr<Node> &node : nodes)
		ids.push_back(node->getID());
	return ids;
}

Ptr<NodeReference> referenceNode(int id)
{
	const Ptr<Node> node = World::getNodeByID(id);
	return node && node->getType() == Node::NODE_REFERENCE ? std::static_pointer_cast<NodeReference>(node) : nullptr;
}

} // namespace

class WorldReferences : public FileSystemFixture
{
protected:
	void SetUp() override
	{
		FileSystemFixture::SetUp();
		folder.write("project/data/meshes/tri.mesh", triangle);
		// A pile of two stones, the second one the first's child; its IDs clash with the world's.
		folder.write("project/data/nodes/pile.node", (R"({"nodes": [
			{"id": 1, "name": "Stone", "type": "mesh", "mesh": "meshes/tri.mesh", "children": [2]},
			{"id": 2, "name": "Pebble", "type": "mesh", "mesh": "meshes/tri.mesh", "transform": )" + moved(1) + "}]}").c_str());
	}
	void TearDown() override
	{
		World::reset();
		FileSystemFixture::TearDown();
	}

	void load(const std::string &world)
	{
		folder.write("project/data/worlds/test.world", world.c_str());
		String error;
		ASSERT_TRUE(World::load("worlds/test.world", &error)) << error.get();
	}
};

TEST_F(WorldReferences, ContentNodesAreFoundByIDButNeitherListedNorCountedAndFollowTheirReference)
{
	load(R"({"nodes": [
		{"id": 1, "name": "Pile", "type": "reference", "reference": "nodes/pile.node", "transform": )" + moved(10) + R"(},
		{"id": 2, "name": "Other", "type": "dummy"}]})");

	EXPECT_EQ(World::getNumNodes(), 2);
	EXPECT_EQ(listedIDs(), (std::vector<int>{1, 2}));
	Vector<Ptr<Node>> roots;
	World::getRootNodes(roots);
	EXPECT_EQ(roots.size(), 2);

	const Ptr<NodeReference> pile = referenceNode(1);
	ASSERT_NE(pile, nullptr);
	EXPECT_EQ(pile->getLoadError().str(), "");
	ASSERT_EQ(pile->getContents().size(), 1);
	const Ptr<Node> stone = pile->getContents()[0];
	ASSERT_EQ(stone->getNumChildren(), 1);
	const Ptr<Node> pebble = stone->getChild(0);
	EXPECT_EQ(stone->getName().str(), "Stone");
	EXPECT_EQ(stone->getPossessor(), pile);
	EXPECT_EQ(pebble->getPossessor(), nullptr) << "only the content's roots are possessed";
	EXPECT_EQ(pebble->getWorldTransform().getTranslate(), Math::dvec3(11, 0, 0));

	// Fresh IDs of the world, above its own; the file's IDs are not kept.
	EXPECT_GT(stone->getID(), 2);
	EXPECT_GT(pebble->getID(), 2);
	EXPECT_NE(stone->getID(), pebble->getID());
	EXPECT_EQ(World::getNodeByID(stone->getID()), stone);
	EXPECT_EQ(World::getNodeByID(pebble->getID()), pebble);
	const int next = World::getNewNodeID();
	EXPECT_GT(next, std::max(stone->getID(), pebble->getID()));
	String error;
	EXPECT_FALSE(World::addNode(Node::create(Node::NODE_DUMMY), stone->getID(), NodePlace(), &error));
	EXPECT_EQ(error.str(), String::format("Can't add node %d: the ID is taken", stone->getID()).str());

	// Content meshes load as the world's do.
	const auto &stone_mesh = static_cast<const ObjectMeshStatic &>(*stone);
	ASSERT_NE(stone_mesh.getMesh(), nullptr);
	EXPECT_EQ(stone_mesh.getNumSurfaces(), 1);

	const int stone_id = stone->getID();
	const int pebble_id = pebble->getID();
	ASSERT_TRUE(World::removeNode(1));
	EXPECT_EQ(World::getNodeByID(stone_id), nullptr);
	EXPECT_EQ(World::getNodeByID(pebble_id), nullptr);
	EXPECT_FALSE(stone->isInWorld());
	EXPECT_EQ(World::getNumNodes(), 1);
}

TEST_F(WorldReferences, UnloadingForgetsTheContentAndAPutBackReferenceReadsItAgain)
{
	load(R"({"nodes": [{"id": 1, "name": "Pile", "type": "reference", "reference": "nodes/pile.node"}]})");
	const Ptr<NodeReference> pile = referenceNode(1);
	ASSERT_NE(pile, nullptr);
	ASSERT_EQ(pile->getContents().size(), 1);
	const int stone_id = pile->getContents()[0]->getID();
	const Ptr<Node> kept = pile->clone();

	ASSERT_TRUE(World::removeNode(1));
	EXPECT_TRUE(static_cast<NodeReference &>(*kept).getContents().empty());
	// Undo puts a copy back: it holds its content again, under new IDs.
	ASSERT_TRUE(World::addNode(kept, 1));
	const auto &back = static_cast<const NodeReference &>(*kept);
	ASSERT_EQ(back.getContents().size(), 1);
	EXPECT_EQ(back.getContents()[0]->getName().str(), "Stone");
	EXPECT_NE(back.getContents()[0]->getID(), stone_id);
	EXPECT_EQ(World::getNodeByID(back.getContents()[0]->getID()), back.getContents()[0]);

	const int content_id = back.getContents()[0]->getID();
	World::unload();
	EXPECT_EQ(World::getNodeByID(content_id), nullptr);
}

TEST_F(WorldReferences, AFileThatRefersToItselfIsRefusedWhateverPathNamesIt)
{
	folder.write("project/data/nodes/self.node", referenceTo("nodes/self.node").c_str());
	// a refers to b by path, b back to a by GUID.
	folder.write("project/data/nodes/a.node", referenceTo("nodes/b.node").c_str());
	folder.write("project/data/nodes/b.node", referenceTo(guidPath(1)).c_str());
	ASSERT_TRUE(FileSystem::addGUID("nodes/a.node", guid(1)));
	LogCapture log;
	load(R"({"nodes": [
		{"id": 1, "type": "reference", "reference": "nodes/self.node"},
		{"id": 2, "type": "reference", "reference": ")" + guidPath(1) + R"("}]})");

	// self.node is read once, as the world's reference; its own reference to itself is refused.
	const Ptr<NodeReference> self = referenceNode(1);
	ASSERT_EQ(self->getContents().size(), 1);
	const auto &inner = static_cast<const NodeReference &>(*self->getContents()[0]);
	EXPECT_TRUE(inner.getContents().empty());
	const std::string refused = "Can't load node reference \"nodes/self.node\": the file refers to itself";
	EXPECT_EQ(inner.getLoadError().str(), refused);
	EXPECT_EQ(log.count(Log::LEVEL_ERROR, refused), 1);

	const Ptr<NodeReference> a = referenceNode(2);
	ASSERT_EQ(a->getContents().size(), 1);
	const auto &to_b = static_cast<const NodeReference &>(*a->getContents()[0]);
	ASSERT_EQ(to_b.getContents().size(), 1);
	const auto &back_to_a = static_cast<const NodeReference &>(*to_b.getContents()[0]);
	EXPECT_TRUE(back_to_a.getContents().empty());
	EXPECT_EQ(back_to_a.getLoadError().str(), "Can't load node reference \"" + guidPath(1) + "\": the file refers to itself");
	EXPECT_EQ(log.count(Log::LEVEL_ERROR), 2);
}

TEST_F(WorldReferences, NestedReferencesAreReadUpToTheDepthLimit)
{
	const int files = NodeReference::MAX_DEPTH + 2;
	for (int i = 0; i < files; ++i)
		folder.write(("project/data/nodes/n" + std::to_string(i) + ".node").c_str(),
			referenceTo("nodes/n" + std::to_string(i + 1) + ".node").c_str());
	load(R"({"nodes": [{"id": 1, "type": "reference", "reference": "nodes/n0.node"}]})");

	int levels = 0;
	Ptr<NodeReference> reference = referenceNode(1);
	while (!reference->getContents().empty())
	{
		++levels;
		reference = std::static_pointer_cast<NodeReference>(reference->getContents()[0]);
	}
	EXPECT_EQ(levels, NodeReference::MAX_DEPTH);
	EXPECT_EQ(reference->getNodePath().str(), "nodes/n8.node");
	EXPECT_EQ(reference->getLoadError().str(),
		"Can't load node reference \"nodes/n8.node\": references nest deeper than 8 levels");
}

TEST_F(WorldReferences, AnUnreadableReferenceIsLeftEmptyAndTheWorldStillLoads)
{
	folder.write("project/data/nodes/bad.node", R"({"nodes": [{"id": 1, "type": "lamp"}]})");
	load(R"({"nodes": [{"id": 1, "type": "reference", "reference": "nodes/bad.node"},
		{"id": 2, "type": "reference", "reference": "nodes/none.node"}]})");
	EXPECT_TRUE(referenceNode(1)->getContents().empty());
	EXPECT_EQ(referenceNode(1)->getLoadError().str().rfind("Can't load node reference \"nodes/bad.node\": node #0: \"type\"", 0), 0u)
		<< referenceNode(1)->getLoadError().get();
	EXPECT_EQ(referenceNode(2)->getLoadError().str().rfind("Can't load node reference \"nodes/none.node\": Can't open", 0), 0u)
		<< referenceNode(2)->getLoadError().get();
}

TEST_F(WorldReferences, MeshesAreReadOncePerPathAndAMissingOneIsWarnedOfOnce)
{
	LogCapture log;
	load(R"({"nodes": [
		{"id": 1, "type": "mesh", "mesh": "meshes/tri.mesh"},
		{"id": 2, "type": "cluster", "mesh": "meshes/tri.mesh"},
		{"id": 3, "type": "decal", "mesh": "meshes/tri.mesh"},
		{"id": 4, "type": "dynamic", "mesh": "meshes/tri.mesh", "mesh_name": "procedural_box"},
		{"id": 5, "type": "mesh", "mesh": "meshes/gone.mesh"},
		{"id": 6, "type": "skinned", "mesh": "meshes/gone.mesh"},
		{"id": 7, "type": "dynamic", "mesh_name": "empty"},
		{"id": 8, "type": "dummy", "mesh": "meshes/tri.mesh"}]})");

	const auto object = [](int id) { return std::static_pointer_cast<Object>(World::getNodeByID(id)); };
	const Ptr<const Mesh> tri = object(1)->getMesh();
	ASSERT_NE(tri, nullptr);
	EXPECT_EQ(object(1)->getMeshError().str(), "");
	EXPECT_EQ(object(2)->getMesh(), tri);
	EXPECT_EQ(std::static_pointer_cast<DecalMesh>(World::getNodeByID(3))->getMeshCurrentRAM(), tri);
	EXPECT_EQ(object(4)->getMesh(), tri);
	EXPECT_EQ(object(4)->getNumTriangles(0), 1);

	for (int id : {5, 6})
	{
		EXPECT_EQ(object(id)->getMesh(), nullptr);
		EXPECT_EQ(object(id)->getMeshError().str().rfind("Can't load mesh \"meshes/gone.mesh\"", 0), 0u)
			<< object(id)->getMeshError().get();
	}
	EXPECT_EQ(log.count(Log::LEVEL_WARNING, "Can't load mesh \"meshes/gone.mesh\""), 1);
	EXPECT_EQ(object(7)->getMesh(), nullptr);
	EXPECT_EQ(object(7)->getMeshError().str(), "");
}

TEST_F(WorldReferences, ANodeAddedToTheWorldGetsItsMesh)
{
	load(R"({"nodes": []})");
	const Ptr<Node> node = Node::create(Node::OBJECT_MESH_CLUSTER);
	node->setMeshPath("meshes/tri.mesh");
	ASSERT_TRUE(World::addNode(node, World::getNewNodeID()));
	EXPECT_NE(std::static_pointer_cast<Object>(node)->getMesh(), nullptr);
}

TEST_F(WorldReferences, LoadTimeGrowsInProportionToTheNodes)
{
	const auto secondsToLoad = [this](int count) {
		std::string world = R"({"nodes": [)";
		for (int i = 0; i < count; ++i)
			world += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(i) +
				R"(, "type": "mesh", "mesh": "meshes/tri.mesh", "surfaces": [{"viewport_mask": 3}]})";
		world += "]}";
		const auto start = std::chrono::steady_clock::now();
		load(world);
		EXPECT_EQ(World::getNumNodes(), count);
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	};
	// Five times the nodes: about five times the time. A step that grows with the square of the
	// nodes (a mesh read or a search per node) would take twenty-five.
	const double small = secondsToLoad(20000);
	const double large = secondsToLoad(100000);
	EXPECT_LT(large, 12 * small) << small << " s, then " << large << " s";
}

// Many references to one file parse it once, and the text they bring in is capped: a world of many
// references to a large file would otherwise copy it without end.
TEST_F(WorldReferences, EachFileIsParsedOnceAndTheTextReferencesBringInIsCapped)
{
	const uint64_t pile_bytes = static_cast<uint64_t>(folder.read("project/data/nodes/pile.node").size());
	Vector<Ptr<Node>> references;
	for (int i = 0; i < 5; ++i)
	{
		const Ptr<Node> reference = Node::create(Node::NODE_REFERENCE);
		static_cast<NodeReference &>(*reference).setNodePath("nodes/pile.node");
		references.append(reference);
	}
	LogCapture log;
	int next_id = 100;
	HashMap<int, Ptr<Node>> content;
	WorldContent(String(), next_id, content, 3 * pile_bytes).load(references);

	std::vector<int> ids;
	for (int i = 0; i < 3; ++i)
	{
		const auto &reference = static_cast<const NodeReference &>(*references[i]);
		EXPECT_EQ(reference.getLoadError().str(), "") << i;
		ASSERT_EQ(reference.getContents().size(), 1) << i;
		const Ptr<Node> stone = reference.getContents()[0];
		EXPECT_EQ(stone->getName().str(), "Stone");
		EXPECT_EQ(stone->getPossessor(), references[i]);
		ASSERT_EQ(stone->getNumChildren(), 1);
		EXPECT_EQ(stone->getChild(0)->getName().str(), "Pebble");
		EXPECT_EQ(stone->getChild(0)->getParent(), stone);
		EXPECT_EQ(stone->getChild(0)->getWorldTransform().getTranslate(), Math::dvec3(1, 0, 0));
		ids.push_back(stone->getID());
		ids.push_back(stone->getChild(0)->getID());
	}
	std::sort(ids.begin(), ids.end());
	EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "each reference has copies of its own";
	EXPECT_EQ(content.size(), 6);

	const std::string refused = "Can't load node reference \"nodes/pile.node\": the references of this world hold more than "
		+ std::to_string(3 * pile_bytes) + " bytes of text";
	for (int i = 3; i < 5; ++i)
	{
		const auto &reference = static_cast<const NodeReference &>(*references[i]);
		EXPECT_TRUE(reference.getContents().empty()) << i;
		EXPECT_EQ(reference.getLoadError().str(), refused) << i;
	}
	EXPECT_EQ(log.count(Log::LEVEL_ERROR), 1) << "one error for the load, not one per reference";
	EXPECT_EQ(log.count(Log::LEVEL_ERROR, refused), 1);
}
