#include "RenderFixtures.h"
#include "SceneNodesFixture.h"

#include <Orvanta/NodeReference.h>
#include <Orvanta/World.h>

#include <map>

using Orvanta::Node;
using Orvanta::NodeReference;
using Orvanta::Object;
using Orvanta::Ptr;
using Orvanta::RenderItem;
using Orvanta::Vector;
using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;

namespace
{

Orvanta::NodePlace under(int parent)
{
	Orvanta::NodePlace place;
	place.parent = parent;
	return place;
}

} // namespace

class RenderSceneChosenNodesTest : public SceneNodesFixture
{
};

TEST_F(RenderSceneChosenNodesTest, EachNodeOfTheHierarchiesIsReadOnceEnabledOrNot)
{
	// 1 (disabled) > 2 > reference 3, whose content is a cube; 4 is a root of its own, not asked for.
	const Ptr<Object> root = addObject(Node::OBJECT_MESH_STATIC, 1, dvec3(1, 0, 0));
	const Ptr<Object> child = std::dynamic_pointer_cast<Object>(Node::create(Node::OBJECT_MESH_STATIC));
	child->setMesh(makeCube());
	child->setTransform(dmat4::translation(dvec3(0, 2, 0)));
	ASSERT_TRUE(Orvanta::World::addNode(child, 2, under(1)));
	const auto reference = std::static_pointer_cast<NodeReference>(Node::create(Node::NODE_REFERENCE));
	ASSERT_TRUE(Orvanta::World::addNode(reference, 3, under(2)));
	const Ptr<Object> content = std::dynamic_pointer_cast<Object>(Node::create(Node::OBJECT_MESH_STATIC));
	content->setMesh(makeCube());
	content->setTransform(dmat4::translation(dvec3(0, 0, 3)));
	content->setPossessor(reference);
	reference->setContents({content});
	addObject(Node::OBJECT_MESH_STATIC, 4, dvec3(50, 0, 0));
	root->setEnabled(false);
	child->setEnabled(false);

	// The child is asked for twice more, once on its own and once as a root's child.
	std::map<const Node *, int> visits;
	scene.updateNodes({root, child, nullptr, child}, [&visits](const Ptr<Node> &node) { ++visits[node.get()]; });
	const Vector<RenderItem> &items = scene.getItems();
	ASSERT_EQ(items.size(), 3);
	EXPECT_EQ(items[0].transform.getTranslate(), dvec3(1, 0, 0));
	EXPECT_EQ(items[1].transform.getTranslate(), dvec3(1, 2, 0));
	EXPECT_EQ(items[2].transform.getTranslate(), dvec3(1, 2, 3));
	EXPECT_EQ(visits.size(), 4u);
	for (const auto &entry : visits)
		EXPECT_EQ(entry.second, 1);
	EXPECT_EQ(visits.count(content.get()), 1u);

	// The loaded world's own reading still leaves disabled objects out, and carries no textures.
	scene.update();
	ASSERT_EQ(scene.getItems().size(), 2);
	EXPECT_EQ(scene.getItems()[0].transform.getTranslate(), dvec3(1, 2, 3));
	EXPECT_EQ(scene.getItems()[1].transform.getTranslate(), dvec3(50, 0, 0));
	for (const RenderItem &item : scene.getItems())
		EXPECT_TRUE(item.textures.empty());
}
