#include "RenderFixtures.h"
#include "SceneNodesFixture.h"

#include <Orvanta/Decal.h>
#include <Orvanta/Materials.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/ObjectMeshCluster.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/ObjectMeshSplineCluster.h>
#include <Orvanta/Renderer.h>
#include <Orvanta/World.h>

#include <functional>
#include <limits>

using Orvanta::DecalMesh;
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

dmat4 at(double x, double y, double z)
{
	return dmat4::translation(dvec3(x, y, z));
}

class RenderSceneNodesTest : public SceneNodesFixture
{
protected:
	// A reference at a point whose content is these root nodes.
	Ptr<NodeReference> addReference(int id, const dvec3 &where, const Vector<Ptr<Node>> &contents)
	{
		const Ptr<NodeReference> reference = add<NodeReference>(Node::NODE_REFERENCE, id, where);
		for (const Ptr<Node> &root : contents)
			root->setPossessor(reference);
		reference->setContents(contents);
		return reference;
	}
};

// A static mesh outside the world (as reference content is), holding the cube.
Ptr<Object> contentObject(const dmat4 &transform)
{
	const auto object = std::dynamic_pointer_cast<Object>(Node::create(Node::OBJECT_MESH_STATIC));
	object->setMesh(makeCube());
	object->setTransform(transform);
	return object;
}

} // namespace

TEST_F(RenderSceneNodesTest, EveryMeshClassDrawsItsItems)
{
	struct Case
	{
		const char *name;
		std::function<void()> build;
		int items;
	};
	const Case cases[] = {
		{"static mesh", [this] { addObject(Node::OBJECT_MESH_STATIC, 1); }, 1},
		{"skinned mesh, in its bind pose", [this] { addObject(Node::OBJECT_MESH_SKINNED, 1); }, 1},
		{"dynamic mesh", [this] { addObject(Node::OBJECT_MESH_DYNAMIC, 1); }, 1},
		{"cluster of three",
			[this] {
				std::static_pointer_cast<Orvanta::ObjectMeshCluster>(addObject(Node::OBJECT_MESH_CLUSTER, 1))
					->setMeshTransforms({at(-1.5, 0, 0), at(0, 0, 0), at(1.5, 0, 0)});
			},
			3},
		{"cluster without instances", [this] { addObject(Node::OBJECT_MESH_CLUSTER, 1); }, 0},
		{"clutter of 2 x 2 at one per square unit",
			[this] {
				const auto clutter =
					std::static_pointer_cast<Orvanta::ObjectMeshClutter>(addObject(Node::OBJECT_MESH_CLUTTER, 1));
				clutter->setSize(2.0f, 2.0f);
				clutter->setDensity(1.0f);
			},
			4},
		{"spline cluster of 2 units at a spacing of 1",
			[this] {
				const auto spline = std::static_pointer_cast<Orvanta::ObjectMeshSplineCluster>(
					addObject(Node::OBJECT_MESH_SPLINE_CLUSTER, 1));
				spline->setPoints({dvec3(-1, 0, 0), dvec3(1, 0, 0)});
			},
			3},
		{"mesh decal",
			[this] { add<DecalMesh>(Node::DECAL_MESH, 1)->setMesh(makeCube()); }, 1},
		{"disabled static mesh", [this] { addObject(Node::OBJECT_MESH_STATIC, 1)->setEnabled(false); }, 0},
		{"disabled cluster",
			[this] {
				const auto cluster =
					std::static_pointer_cast<Orvanta::ObjectMeshCluster>(addObject(Node::OBJECT_MESH_CLUSTER, 1));
				cluster->setMeshTransforms({at(0, 0, 0)});
				cluster->setEnabled(false);
			},
			0},
		{"static mesh known by its path only",
			[this] {
				add<Object>(Node::OBJECT_MESH_STATIC, 1)->setMeshPath(cube_path.toUtf8().constData());
			},
			1},
		{"static mesh whose file could not be read",
			[this] {
				const auto object = add<Object>(Node::OBJECT_MESH_STATIC, 1);
				object->setMeshPath(cube_path.toUtf8().constData());
				object->setMeshError("Can't load mesh");
			},
			0},
		{"decal without a mesh", [this] { add<DecalMesh>(Node::DECAL_MESH, 1); }, 0},
		{"dummy", [this] { add<Node>(Node::NODE_DUMMY, 1); }, 0},
		{"content of a node reference",
			[this] { addReference(1, dvec3(), {contentObject(dmat4())}); }, 1},
	};
	const Orvanta::Camera camera = cameraAt(dvec3(5, -5, 4));
	for (const Case &c : cases)
	{
		reloadEmptyWorld();
		c.build();
		scene.update();
		EXPECT_EQ(scene.getItems().size(), c.items) << c.name;
		const int pixels = drawnPixels(camera);
		EXPECT_EQ(pixels > 0, c.items > 0) << c.name << ": " << pixels << " pixels drawn";
	}
}

TEST_F(RenderSceneNodesTest, InstancesAreTheNodesTransformTimesEachInstanceTransform)
{
	const auto cluster = std::static_pointer_cast<Orvanta::ObjectMeshCluster>(
		addObject(Node::OBJECT_MESH_CLUSTER, 7, dvec3(10, 0, 0)));
	dmat4 turned; // a quarter turn about Z
	turned(0, 0) = turned(1, 1) = 0.0;
	turned(1, 0) = 1.0;
	turned(0, 1) = -1.0;
	cluster->setTransform(at(10, 0, 0) * turned);
	cluster->setMeshTransforms({at(1, 0, 0), at(0, 2, 0), at(0, 0, 3)});
	scene.update();
	const Vector<RenderItem> &items = scene.getItems();
	ASSERT_EQ(items.size(), 3);
	const dvec3 expected[] = {dvec3(10, 1, 0), dvec3(8, 0, 0), dvec3(10, 0, 3)};
	for (int i = 0; i < 3; ++i)
	{
		EXPECT_EQ(items[i].id, 7);
		EXPECT_EQ(items[i].instance, i);
		EXPECT_EQ(items[i].transform.getTranslate(), expected[i]) << "instance " << i;
		EXPECT_EQ(items[i].mesh, cluster->getMesh());
	}
}

TEST_F(RenderSceneNodesTest, ReferenceContentIsDrawnUnderTheReferenceAtEveryDepth)
{
	// A at (5, 0, 0) holds S1 at (0, 1, 0) and B at (0, 2, 0), which holds S2 at (1, 0, 0).
	const Ptr<Object> s1 = contentObject(at(0, 1, 0));
	const Ptr<Object> s2 = contentObject(at(1, 0, 0));
	const auto b = std::static_pointer_cast<NodeReference>(Node::create(Node::NODE_REFERENCE));
	b->setTransform(at(0, 2, 0));
	s2->setPossessor(b);
	b->setContents({s2});
	addReference(1, dvec3(5, 0, 0), {s1, b});
	scene.update();
	const Vector<RenderItem> &items = scene.getItems();
	ASSERT_EQ(items.size(), 2);
	EXPECT_EQ(items[0].transform.getTranslate(), dvec3(5, 1, 0));
	EXPECT_EQ(items[1].transform.getTranslate(), dvec3(6, 2, 0));
}

TEST_F(RenderSceneNodesTest, ReferencesHoldingEachOtherAreWalkedOnce)
{
	// Loading refuses such files; content put together in code must still not hang the scene.
	const Ptr<Object> inner = contentObject(at(0, 0, 0));
	const auto b = std::static_pointer_cast<NodeReference>(Node::create(Node::NODE_REFERENCE));
	const Ptr<NodeReference> a = addReference(1, dvec3(), {b, inner});
	b->setContents({a, inner});
	scene.update();
	EXPECT_EQ(scene.getItems().size(), 1);
	b->setContents({}); // the loop would keep both alive

}

TEST_F(RenderSceneNodesTest, EachMeshGetsOneRendererCopyGivenToEveryNodeDrawingIt)
{
	const Ptr<Object> first = addObject(Node::OBJECT_MESH_STATIC, 1);
	const Ptr<Object> second = add<Object>(Node::OBJECT_MESH_STATIC, 2);
	second->setMesh(first->getMesh());
	const Ptr<DecalMesh> decal = add<DecalMesh>(Node::DECAL_MESH, 3);
	decal->setMesh(first->getMesh());
	const Ptr<Object> hidden = addObject(Node::OBJECT_MESH_STATIC, 4);
	hidden->setEnabled(false);
	EXPECT_EQ(first->getMeshRender(), nullptr) << "none before the first draw";

	scene.update();
	ASSERT_NE(first->getMeshRender(), nullptr);
	EXPECT_EQ(second->getMeshRender(), first->getMeshRender());
	EXPECT_EQ(decal->getMeshCurrentVRAM(), first->getMeshRender());
	EXPECT_EQ(hidden->getMeshRender(), nullptr) << "never drawn";
	// The cube: 8 vertices of 8 floats, 36 indices of 4 bytes.
	EXPECT_EQ(first->getMeshRender()->getVideoMemoryUsage(), 8u * 8u * 4u + 36u * 4u);

	const Ptr<const Orvanta::MeshRender> kept = first->getMeshRender();
	scene.update();
	EXPECT_EQ(first->getMeshRender(), kept) << "made once";
	first->setMesh(makeTwoSurfaceCube());
	EXPECT_EQ(first->getMeshRender(), nullptr) << "another mesh drops the copy";
	decal->setMesh(makeTwoQuads());
	EXPECT_EQ(decal->getMeshCurrentVRAM(), nullptr);
	scene.update();
	ASSERT_NE(first->getMeshRender(), nullptr);
	EXPECT_NE(first->getMeshRender(), kept);
	ASSERT_NE(decal->getMeshCurrentVRAM(), nullptr);
	EXPECT_EQ(decal->getMeshCurrentVRAM()->getNumVertices(), 8);
}

TEST_F(RenderSceneNodesTest, AnObjectKnownByItsPathGetsTheMeshReadOncePerPath)
{
	const Ptr<Object> first = add<Object>(Node::OBJECT_MESH_STATIC, 1);
	const Ptr<Object> second = add<Object>(Node::OBJECT_MESH_CLUSTER, 2);
	for (const Ptr<Object> &object : {first, second})
		object->setMeshPath(cube_path.toUtf8().constData());
	std::static_pointer_cast<Orvanta::ObjectMeshCluster>(second)->setMeshTransforms({at(0, 0, 0)});
	scene.update();
	ASSERT_NE(first->getMesh(), nullptr);
	EXPECT_EQ(first->getMesh(), second->getMesh());
	EXPECT_EQ(first->getNumSurfaces(), 1);
	EXPECT_EQ(first->getNumTriangles(0), 12);
}

TEST_F(RenderSceneNodesTest, ItemsCarryEachSurfacesVisibility)
{
	const Ptr<Object> object = addObject(Node::OBJECT_MESH_STATIC, 1);
	object->setMesh(makeTwoSurfaceCube());
	Orvanta::SurfaceSettings settings;
	settings.min_visible_distance = 2.0f;
	settings.max_visible_distance = 30.0f;
	settings.viewport_mask = 0x10u;
	object->setSurfaceSettings(1, settings);
	scene.update();
	ASSERT_EQ(scene.getItems().size(), 1);
	const Ptr<const Vector<RenderItem::SurfaceVisibility>> &visibility = scene.getItems()[0].visibility;
	ASSERT_NE(visibility, nullptr);
	ASSERT_EQ(visibility->size(), 2);
	EXPECT_EQ((*visibility)[0].min_distance, 0.0f);
	EXPECT_EQ((*visibility)[0].max_distance, std::numeric_limits<float>::infinity());
	EXPECT_EQ((*visibility)[0].viewport_mask, 0xffffffffu);
	EXPECT_EQ((*visibility)[1].min_distance, 2.0f);
	EXPECT_EQ((*visibility)[1].max_distance, 30.0f);
	EXPECT_EQ((*visibility)[1].viewport_mask, 0x10u);
}

TEST_F(RenderSceneNodesTest, ADisabledSurfaceIsNeitherDrawnNorPicked)
{
	const Ptr<Object> object = addObject(Node::OBJECT_MESH_STATIC, 1);
	object->setMesh(makeTwoSurfaceCube());
	const Orvanta::Camera camera = cameraAt(dvec3(-3, -2, 1.5));
	scene.update();
	const int both = drawnPixels(camera);
	ASSERT_GT(both, 0);

	object->setEnabled(false, 1);
	EXPECT_TRUE(object->isEnabled()) << "the node's own switch is another";
	scene.update();
	const int first = drawnPixels(camera);
	EXPECT_GT(first, 0);
	EXPECT_LT(first, both);
	ASSERT_EQ(scene.getItems().size(), 1);
	EXPECT_EQ((*scene.getItems()[0].visibility)[1].viewport_mask, 0u);

	object->setEnabled(false, 0);
	scene.update();
	EXPECT_EQ(drawnPixels(camera), 0);
	EXPECT_EQ(Orvanta::Renderer::pick(camera, scene.getItems(), 32, 24, 64, 48), -1);
	object->setEnabled(true, 0);
	scene.update();
	EXPECT_EQ(Orvanta::Renderer::pick(camera, scene.getItems(), 32, 24, 64, 48), 1);
}

TEST_F(RenderSceneNodesTest, ADecalDrawsItsMeshsFirstSurfaceWithItsMaterial)
{
	const QString material = folder.write(QStringLiteral("decal.mat"),
		R"({"parameters": {"albedo_color": [0.5, 1, 0.25, 1]}})");
	const Ptr<DecalMesh> decal = add<DecalMesh>(Node::DECAL_MESH, 1);
	decal->setMesh(makeTwoQuads());
	decal->setMaterialPath(material.toUtf8().constData());
	scene.update();
	ASSERT_EQ(scene.getItems().size(), 1);
	Orvanta::Materials::flushShadersCompiling();
	EXPECT_TRUE(scene.refreshColors());
	EXPECT_EQ(scene.getItems()[0].colors, (Vector<uint32_t>{Orvanta::Image::pack(128, 255, 64)}));

	// From above: the first quad is left of the picture's centre, the second right of it.
	Orvanta::Camera camera;
	camera.position = dvec3(1, 0, 6);
	camera.yaw = 90.0; // the screen's right is +x
	camera.pitch = -90.0;
	Orvanta::Image image(64, 64);
	const Orvanta::RenderSettings settings;
	Orvanta::Renderer::render(camera, scene.getItems(), image, settings);
	bool left = false;
	bool right = false;
	for (int y = 0; y < 64; ++y)
		for (int x = 0; x < 64; ++x)
			if (image.getPixel(x, y) != settings.background)
				(x < 32 ? left : right) = true;
	EXPECT_TRUE(left) << "the first surface";
	EXPECT_FALSE(right) << "not the second";
}

TEST_F(RenderSceneNodesTest, HighlightFollowsTheNodeIDsAcrossInstances)
{
	std::static_pointer_cast<Orvanta::ObjectMeshCluster>(addObject(Node::OBJECT_MESH_CLUSTER, 1))
		->setMeshTransforms({at(0, 0, 0), at(2, 0, 0)});
	addObject(Node::OBJECT_MESH_STATIC, 2);
	scene.setHighlighted({1});
	scene.update();
	ASSERT_EQ(scene.getItems().size(), 3);
	EXPECT_TRUE(scene.getItems()[0].highlighted);
	EXPECT_TRUE(scene.getItems()[1].highlighted);
	EXPECT_FALSE(scene.getItems()[2].highlighted);
	scene.setHighlighted({2});
	EXPECT_FALSE(scene.getItems()[0].highlighted);
	EXPECT_TRUE(scene.getItems()[2].highlighted);
}
