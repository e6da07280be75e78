#include "RenderFixtures.h"
#include "SceneNodesFixture.h"

#include <Orvanta/Decal.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/ObjectMeshCluster.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/ObjectMeshSplineCluster.h>
#include <Orvanta/RenderStats.h>
#include <Orvanta/Renderer.h>
#include <Orvanta/World.h>

#include <functional>

using Orvanta::DecalMesh;
using Orvanta::Node;
using Orvanta::Object;
using Orvanta::Ptr;
using Orvanta::SurfaceStats;
using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;

namespace
{

dmat4 at(double x, double y, double z)
{
	return dmat4::translation(dvec3(x, y, z));
}

// From (-6, 0, 0) along +x: the origin is 6 units ahead.
Orvanta::Camera frontCamera()
{
	return cameraAt(dvec3(-6, 0, 0));
}

const long long FRAME = 7;

using RenderSceneStatsTest = SceneNodesFixture;

} // namespace

TEST_F(RenderSceneStatsTest, ADrawnSurfaceGetsTheFrameAndHowManyInstancesDrewIt)
{
	struct Case
	{
		const char *name;
		std::function<Ptr<Object>()> build;
		long long frame;
		int count;
	};
	auto withSettings = [this](const std::function<void(Orvanta::SurfaceSettings &)> &change) {
		const Ptr<Object> object = addObject(Node::OBJECT_MESH_STATIC, 1);
		Orvanta::SurfaceSettings settings;
		change(settings);
		object->setSurfaceSettings(0, settings);
		return object;
	};
	const Case cases[] = {
		{"a static mesh in view", [this] { return addObject(Node::OBJECT_MESH_STATIC, 1); }, FRAME, 1},
		{"a cluster of three in view",
			[this] {
				const Ptr<Object> object = addObject(Node::OBJECT_MESH_CLUSTER, 1);
				std::static_pointer_cast<Orvanta::ObjectMeshCluster>(object)->setMeshTransforms(
					{at(0, -1.5, 0), at(0, 0, 0), at(0, 1.5, 0)});
				return object;
			},
			FRAME, 3},
		{"a cluster with one of three instances behind the camera",
			[this] {
				const Ptr<Object> object = addObject(Node::OBJECT_MESH_CLUSTER, 1);
				std::static_pointer_cast<Orvanta::ObjectMeshCluster>(object)->setMeshTransforms(
					{at(0, -1.5, 0), at(0, 1.5, 0), at(-12, 0, 0)});
				return object;
			},
			FRAME, 2},
		{"a clutter of four",
			[this] {
				const Ptr<Object> object = addObject(Node::OBJECT_MESH_CLUTTER, 1);
				const auto clutter = std::static_pointer_cast<Orvanta::ObjectMeshClutter>(object);
				clutter->setSize(1.0f, 1.0f);
				clutter->setDensity(4.0f);
				return object;
			},
			FRAME, 4},
		{"a spline cluster of three",
			[this] {
				const Ptr<Object> object = addObject(Node::OBJECT_MESH_SPLINE_CLUSTER, 1);
				std::static_pointer_cast<Orvanta::ObjectMeshSplineCluster>(object)->setPoints(
					{dvec3(0, -1, 0), dvec3(0, 1, 0)});
				return object;
			},
			FRAME, 3},
		{"the content of a node reference",
			[this] {
				const auto reference = add<Orvanta::NodeReference>(Node::NODE_REFERENCE, 1);
				const auto object = std::dynamic_pointer_cast<Object>(Node::create(Node::OBJECT_MESH_STATIC));
				object->setMesh(makeCube());
				object->setPossessor(reference);
				reference->setContents({object});
				return object;
			},
			FRAME, 1},
		{"a static mesh behind the camera", [this] { return addObject(Node::OBJECT_MESH_STATIC, 1, dvec3(-12, 0, 0)); },
			-1, 0},
		{"a static mesh beyond its max visible distance",
			[&] { return withSettings([](Orvanta::SurfaceSettings &s) { s.max_visible_distance = 5.0f; }); }, -1, 0},
		{"a static mesh nearer than its min visible distance",
			[&] { return withSettings([](Orvanta::SurfaceSettings &s) { s.min_visible_distance = 6.5f; }); }, -1, 0},
		{"a static mesh whose viewport mask is 0",
			[&] { return withSettings([](Orvanta::SurfaceSettings &s) { s.viewport_mask = 0; }); }, -1, 0},
		{"a disabled static mesh",
			[this] {
				const Ptr<Object> object = addObject(Node::OBJECT_MESH_STATIC, 1);
				object->setEnabled(false);
				return object;
			},
			-1, 0},
	};
	for (const Case &c : cases)
	{
		reloadEmptyWorld();
		const Ptr<Object> object = c.build();
		scene.update();
		renderAndRecord(frontCamera(), FRAME);
		const SurfaceStats &stats = object->getSurfaceStats(0);
		EXPECT_EQ(stats.frame, c.frame) << c.name;
		EXPECT_EQ(stats.draw_calls, c.frame == FRAME ? 1 : 0) << c.name << ": one call for all instances";
		EXPECT_EQ(stats.draw_count_viewport, c.count) << c.name;
		EXPECT_EQ(stats.draw_count_shadow, 0) << c.name;
		EXPECT_EQ(stats.draw_count_reflection, 0) << c.name;
	}
}

TEST_F(RenderSceneStatsTest, SurfacesNotDrawnKeepTheirLastStatistics)
{
	const Ptr<Object> object = addObject(Node::OBJECT_MESH_STATIC, 1);
	object->setMesh(makeTwoSurfaceCube());
	Orvanta::SurfaceSettings hidden;
	hidden.viewport_mask = 0;
	object->setSurfaceSettings(1, hidden);
	SurfaceStats earlier;
	earlier.frame = 3;
	earlier.draw_calls = 1;
	earlier.draw_count_viewport = 5;
	object->setSurfaceStats(1, earlier);
	scene.update();

	renderAndRecord(frontCamera(), FRAME);
	EXPECT_EQ(object->getSurfaceStatFrame(0), FRAME);
	EXPECT_EQ(object->getSurfaceStatDrawCountViewport(0), 1);
	EXPECT_EQ(object->getSurfaceStatFrame(1), 3);
	EXPECT_EQ(object->getSurfaceStatDrawCountViewport(1), 5);

	Orvanta::Camera away = frontCamera();
	away.yaw += 180.0;
	renderAndRecord(away, FRAME + 1);
	EXPECT_EQ(object->getSurfaceStatFrame(0), FRAME) << "not drawn in the later frame";
}

TEST_F(RenderSceneStatsTest, DecalsCountLikeAnObjectsFirstSurface)
{
	struct Case
	{
		const char *name;
		dvec3 where;
		unsigned int viewport_mask;
		long long frame;
	};
	const Case cases[] = {
		{"in view", dvec3(), 0xffffffffu, FRAME},
		{"behind the camera", dvec3(-12, 0, 0), 0xffffffffu, -1},
		{"with a viewport mask of 0", dvec3(), 0u, -1},
	};
	for (const Case &c : cases)
	{
		reloadEmptyWorld();
		const Ptr<DecalMesh> decal = add<DecalMesh>(Node::DECAL_MESH, 1, c.where);
		decal->setMesh(makeTwoSurfaceCube());
		decal->setViewportMask(c.viewport_mask);
		scene.update();
		renderAndRecord(frontCamera(), FRAME);
		EXPECT_EQ(decal->getStatFrame(), c.frame) << c.name;
		EXPECT_EQ(decal->getStatDrawCalls(), c.frame == FRAME ? 1 : 0) << c.name;
		EXPECT_EQ(decal->getStatDrawCountViewport(), c.frame == FRAME ? 1 : 0) << c.name;
		EXPECT_EQ(decal->getStatDrawCountShadow(), 0) << c.name;
	}
}

TEST_F(RenderSceneStatsTest, StatisticsOfAnotherRenderOrOfRemovedNodesChangeNothing)
{
	const Ptr<Object> object = addObject(Node::OBJECT_MESH_STATIC, 1);
	addObject(Node::OBJECT_MESH_STATIC, 2, dvec3(0, 2, 0));
	scene.update();

	Orvanta::Image image(64, 48);
	Orvanta::RenderStats other;
	Orvanta::Renderer::render(frontCamera(), {cubeItem(9, 0xff0000ff, dvec3())}, image, Orvanta::RenderSettings(),
		&other);
	scene.recordStats(other, FRAME);
	EXPECT_EQ(object->getSurfaceStatFrame(0), -1) << "one item drawn, the scene has two";

	// The world frees a removed node; the scene's items still stand for it until the next update.
	std::weak_ptr<Node> second = Orvanta::World::getNodeByID(2);
	ASSERT_TRUE(Orvanta::World::removeNode(2));
	ASSERT_TRUE(second.expired());
	renderAndRecord(frontCamera(), FRAME);
	EXPECT_EQ(object->getSurfaceStatFrame(0), FRAME);
}
