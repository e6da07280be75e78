#include "RenderFixtures.h"
#include "SceneNodesFixture.h"

#include <Orvanta/ObjectMeshCluster.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/ObjectMeshStatic.h>

#include <cmath>

using Orvanta::Node;
using Orvanta::Ptr;
using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;
using Orvanta::Math::WorldBoundBox;

namespace
{

const double PI = 3.14159265358979323846;

void expectNear(const dvec3 &actual, const dvec3 &expected, double tolerance = 1e-9)
{
	EXPECT_NEAR(actual.x, expected.x, tolerance);
	EXPECT_NEAR(actual.y, expected.y, tolerance);
	EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void expectMatrixNear(const dmat4 &actual, const dmat4 &expected)
{
	for (int i = 0; i < 16; ++i)
		EXPECT_NEAR(actual.m[i], expected.m[i], 1e-9) << i;
}

Orvanta::NodePlace under(int parent)
{
	Orvanta::NodePlace place;
	place.parent = parent;
	return place;
}

} // namespace

class NodeBoundsTest : public SceneNodesFixture
{
protected:
	// A static cube added under a parent (-1: a root) with that local transform.
	Ptr<Orvanta::Object> addCube(int id, int parent, const dmat4 &transform)
	{
		const Ptr<Orvanta::Object> cube = std::dynamic_pointer_cast<Orvanta::Object>(Node::create(Node::OBJECT_MESH_STATIC));
		cube->setMesh(makeCube());
		cube->setTransform(transform);
		EXPECT_TRUE(Orvanta::World::addNode(cube, id, under(parent)));
		return cube;
	}
};

TEST_F(NodeBoundsTest, AParentAndItsChildAreBoundInWorldSpace)
{
	const Ptr<Orvanta::Object> parent =
		addCube(1, -1, dmat4::translation(dvec3(10, 0, 0)) * Orvanta::Math::rotateZ(PI / 2));
	// Local +X of the turned parent is the world's +Y.
	addCube(2, 1, dmat4::translation(dvec3(2, 0, 0)));
	// A node without a mesh far away counts nothing.
	const Ptr<Node> empty = Node::create(Node::NODE_DUMMY);
	empty->setTransform(dmat4::translation(dvec3(100, 100, 100)));
	ASSERT_TRUE(Orvanta::World::addNode(empty, 3, under(2)));

	const WorldBoundBox box = parent->getHierarchyWorldBoundBox(true);
	ASSERT_TRUE(box.isValid());
	expectNear(box.min, dvec3(9.5, -0.5, -0.5));
	expectNear(box.max, dvec3(10.5, 2.5, 0.5));
	const Orvanta::Math::WorldBoundSphere sphere = parent->getHierarchyWorldBoundSphere(true);
	ASSERT_TRUE(sphere.isValid());
	expectNear(sphere.center, dvec3(10, 1, 0));
	EXPECT_NEAR(sphere.radius, 0.5 * std::sqrt(11.0), 1e-9);

	// The child alone.
	const WorldBoundBox child = Orvanta::World::getNodeByID(2)->getHierarchyWorldBoundBox(true);
	expectNear(child.min, dvec3(9.5, 1.5, -0.5));
	expectNear(child.max, dvec3(10.5, 2.5, 0.5));
	// Nothing with a mesh: invalid, and so is its sphere.
	EXPECT_FALSE(empty->getHierarchyWorldBoundBox(false).isValid());
	EXPECT_FALSE(empty->getHierarchyWorldBoundSphere(false).isValid());
}

TEST_F(NodeBoundsTest, OnlyEnabledLeavesOutADisabledNodeWithItsChildren)
{
	const Ptr<Orvanta::Object> root = addCube(1, -1, dmat4());
	const Ptr<Orvanta::Object> disabled = addCube(2, 1, dmat4::translation(dvec3(4, 0, 0)));
	addCube(3, 2, dmat4::translation(dvec3(0, 0, 6))); // enabled, under the disabled one
	disabled->setEnabled(false);
	struct Case
	{
		bool only_enabled;
		dvec3 max;
	};
	const Case cases[] = {{false, dvec3(4.5, 0.5, 6.5)}, {true, dvec3(0.5, 0.5, 0.5)}};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.only_enabled);
		const WorldBoundBox box = root->getHierarchyWorldBoundBox(c.only_enabled);
		expectNear(box.min, dvec3(-0.5, -0.5, -0.5));
		expectNear(box.max, c.max);
	}
	// A disabled root leaves nothing when only enabled nodes count; its own switch counts otherwise.
	root->setEnabled(false);
	EXPECT_FALSE(root->getHierarchyWorldBoundBox(true).isValid());
	EXPECT_TRUE(root->getHierarchyWorldBoundBox(false).isValid());
}

TEST_F(NodeBoundsTest, InstancedClassesAreBoundByEveryInstance)
{
	const Ptr<Orvanta::ObjectMeshCluster> cluster = add<Orvanta::ObjectMeshCluster>(Node::OBJECT_MESH_CLUSTER, 1,
		dvec3(0, 0, 10));
	cluster->setMesh(makeCube());
	cluster->setMeshTransforms({dmat4::translation(dvec3(5, 0, 0)), dmat4::translation(dvec3(-3, 1, 0))});
	WorldBoundBox box = cluster->getHierarchyWorldBoundBox(false);
	expectNear(box.min, dvec3(-3.5, -0.5, 9.5));
	expectNear(box.max, dvec3(5.5, 1.5, 10.5));
	cluster->setMeshTransforms({});
	EXPECT_FALSE(cluster->getHierarchyWorldBoundBox(false).isValid());

	// A clutter scatters over its 10 x 10 square: the bounds reach over it, not the mesh at its origin.
	const Ptr<Orvanta::ObjectMeshClutter> clutter = add<Orvanta::ObjectMeshClutter>(Node::OBJECT_MESH_CLUTTER, 2,
		dvec3(100, 0, 0));
	clutter->setMesh(makeCube());
	clutter->setSize(10.0f, 10.0f);
	clutter->setDensity(0.5f);
	const Orvanta::Vector<dmat4> instances = clutter->getInstanceTransforms();
	ASSERT_GT(instances.size(), 10);
	WorldBoundBox expected;
	for (const dmat4 &instance : instances)
	{
		Orvanta::RenderItem item;
		item.mesh = clutter->getMesh();
		item.transform = clutter->getWorldTransform() * instance;
		WorldBoundBox one;
		ASSERT_TRUE(Orvanta::Renderer::getWorldBounds(item, one.min, one.max));
		expected.expand(one);
	}
	box = clutter->getHierarchyWorldBoundBox(true);
	expectNear(box.min, expected.min);
	expectNear(box.max, expected.max);
	EXPECT_GT(box.max.x - box.min.x, 8.0);
	EXPECT_GT(box.max.y - box.min.y, 8.0);
}

TEST_F(NodeBoundsTest, ADetachedStaticMeshReadsItsMeshWhenCreated)
{
	const Ptr<Orvanta::ObjectMeshStatic> mesh = Orvanta::ObjectMeshStatic::create(cube_path.toUtf8().constData());
	ASSERT_TRUE(mesh->getMesh());
	EXPECT_TRUE(mesh->getMeshError().empty());
	EXPECT_FALSE(mesh->isInWorld());
	mesh->setTransform(dmat4::translation(dvec3(0, -3, 0)));
	mesh->setEnabled(false); // the impostor creator's grab node of a clutter is disabled
	const WorldBoundBox box = mesh->getHierarchyWorldBoundBox(false);
	expectNear(box.min, dvec3(-0.5, -3.5, -0.5));
	expectNear(box.max, dvec3(0.5, -2.5, 0.5));

	const Ptr<Orvanta::ObjectMeshStatic> missing =
		Orvanta::ObjectMeshStatic::create(folder.file(QStringLiteral("missing.mesh")).toUtf8().constData());
	EXPECT_FALSE(missing->getMesh());
	EXPECT_FALSE(missing->getMeshError().empty());
	EXPECT_FALSE(missing->getHierarchyWorldBoundBox(false).isValid());
}

TEST_F(NodeBoundsTest, SetWorldTransformSolvesTheLocalOneUnderTheParent)
{
	dmat4 scale;
	scale(0, 0) = 2.0;
	scale(1, 1) = 3.0;
	const Ptr<Orvanta::Object> parent =
		addCube(1, -1, dmat4::translation(dvec3(1, 2, 3)) * Orvanta::Math::rotateZ(0.4) * scale);
	const Ptr<Orvanta::Object> child = addCube(2, 1, dmat4());
	const dmat4 target = dmat4::translation(dvec3(-4, 5, 6)) * Orvanta::Math::rotateX(1.0);
	child->setWorldTransform(target);
	expectMatrixNear(child->getWorldTransform(), target);
	expectMatrixNear(parent->getWorldTransform() * child->getTransform(), target);

	// Without a parent the local transform is the world one.
	const Ptr<Node> detached = Node::create(Node::NODE_DUMMY);
	detached->setWorldTransform(target);
	EXPECT_EQ(detached->getTransform(), target);
}
