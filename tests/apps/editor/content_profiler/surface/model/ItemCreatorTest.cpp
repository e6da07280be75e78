#include "SurfaceWorld.h"

#include "LogLines.h"

#include "content_profiler/surface/model/Item.h"
#include "content_profiler/surface/model/ItemCreator.h"

#include <Orvanta/Decal.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/MeshRender.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/ObjectMeshCluster.h>
#include <Orvanta/ObjectMeshDynamic.h>
#include <Orvanta/ObjectMeshSkinned.h>
#include <Orvanta/ObjectMeshStatic.h>

#include <QElapsedTimer>

#include <cmath>
#include <limits>
#include <map>

using Orvanta::DecalMesh;
using Orvanta::Node;
using Orvanta::ObjectMeshCluster;
using Orvanta::ObjectMeshDynamic;
using Orvanta::ObjectMeshSkinned;
using Orvanta::ObjectMeshStatic;
using Orvanta::Ptr;
using prof::ItemCreator;
using prof::SurfaceItem;

namespace
{

const unsigned ALL = 0xFFFFFFFFu;

std::map<int, std::vector<int>> surfacesByNode(const Orvanta::Vector<SurfaceItem> &items)
{
	std::map<int, std::vector<int>> result;
	for (const SurfaceItem &item : items)
		result[item.node_id].push_back(item.surface);
	return result;
}

const SurfaceItem *find(const Orvanta::Vector<SurfaceItem> &items, int node_id, int surface)
{
	for (const SurfaceItem &item : items)
		if (item.node_id == node_id && item.surface == surface)
			return &item;
	return nullptr;
}

// A static mesh that reports surfaces while it has no mesh in memory, as one whose mesh was dropped.
class MeshlessStatic : public ObjectMeshStatic
{
public:
	int getNumSurfaces() const override { return 2; }
};

} // namespace

class ItemCreatorTest : public SurfaceWorld
{
protected:
	void SetUp() override
	{
		SurfaceWorld::SetUp();
		creator.set_current_frame_for_test(FRAME);
	}

	Ptr<ObjectMeshStatic> addRock(int id, const char *name = "rock", int parent = -1)
	{
		auto rock = add<ObjectMeshStatic>(Node::OBJECT_MESH_STATIC, id, name, parent);
		rock->setMeshPath(ROCK_PATH);
		rock->setMesh(rockMesh);
		return rock;
	}

	Orvanta::Vector<SurfaceItem> collect(int location = ItemCreator::LOCATION_WORLD)
	{
		creator.set_location(location);
		creator.collect_world();
		return creator.take_items();
	}

	void setMask(int index, unsigned value)
	{
		Orvanta::Vector<bool> flags = {false, false, false, false, false, false};
		Orvanta::Vector<unsigned> values = {ALL, ALL, ALL, ALL, ALL, ALL};
		if (index >= 0)
		{
			flags[index] = true;
			values[index] = value;
		}
		creator.set_masks(flags, values);
	}

	Ptr<const Orvanta::Mesh> rockMesh = makeMesh({{"top", 4}, {"side", 2}});
	ItemCreator creator{nullptr};
};

TEST_F(ItemCreatorTest, FillsEveryFieldOfAStaticMeshSurface)
{
	auto rock = addRock(7, "Felsen \xc3\xa4");
	rock->setMaterialPaths({"", MATERIAL_PATH});
	Orvanta::SurfaceSettings settings;
	settings.min_visible_distance = 1.5f;
	settings.min_fade_distance = 2.0f;
	settings.max_fade_distance = 3.0f;
	settings.min_parent = 1;
	settings.max_parent = 2;
	settings.intersection = false;
	settings.collision = true;
	settings.physics_intersection = true;
	settings.cast_shadow = false;
	settings.cast_world_shadow = true;
	settings.cast_env_probe_shadow = true;
	settings.lighting_mode = 2;
	settings.lightmap = true;
	settings.custom_texture = true;
	rock->setSurfaceSettings(1, settings);
	draw(*rock, 1, 3, 4, 5, 6);
	rock->setMeshRender(Orvanta::MeshRender::create(*rockMesh));

	const Orvanta::Vector<SurfaceItem> items = collect();

	ASSERT_EQ(items.size(), 2);
	const SurfaceItem &item = items[1];
	EXPECT_EQ(item.mesh_guid, ROCK);
	EXPECT_EQ(item.material_guid, MATERIAL);
	EXPECT_TRUE(items[0].material_guid.isEmpty());
	EXPECT_EQ(item.surface, 1);
	EXPECT_EQ(item.node_id, 7);
	EXPECT_EQ(item.node_type, Node::OBJECT_MESH_STATIC);
	EXPECT_EQ(item.surface_name, "side");
	EXPECT_EQ(item.mesh_name, "rock.mesh");
	EXPECT_EQ(item.node_name, QString::fromUtf8("Felsen \xc3\xa4"));
	EXPECT_EQ(item.min_visibility, 1.5);
	EXPECT_TRUE(std::isinf(item.max_visibility));
	EXPECT_EQ(item.min_fade, 2.0);
	EXPECT_EQ(item.max_fade, 3.0);
	EXPECT_EQ(item.vram_size, Orvanta::MeshRender::create(*rockMesh)->getVideoMemoryUsage());
	EXPECT_EQ(item.ram_size, rockMesh->getMemoryUsage());
	EXPECT_GT(item.ram_size, 0u);
	EXPECT_EQ(item.disk_size, ROCK_FILE_SIZE);
	EXPECT_EQ(item.polygons_per_surface, 2);
	EXPECT_EQ(item.draw_count, 3 + 5);
	EXPECT_EQ(item.dips, 6);
	EXPECT_EQ(item.sum_dips, 6);
	EXPECT_EQ(item.mesh_instances, 3);
	EXPECT_EQ(item.viewport_polygons, 3 * 2);
	EXPECT_EQ(item.shadow_polygons, 4 * 2);
	EXPECT_EQ(item.reflection_polygons, 5 * 2);
	EXPECT_EQ(item.sum_polygons, 2u * (3 + 5));
	EXPECT_EQ(item.min_parent, 1);
	EXPECT_EQ(item.max_parent, 2);
	EXPECT_EQ(item.lighting_mode, 2);
	EXPECT_FALSE(item.intersection);
	EXPECT_TRUE(item.collision);
	EXPECT_TRUE(item.physics_intersection);
	EXPECT_TRUE(item.lightmap);
	EXPECT_TRUE(item.custom_texture);
	EXPECT_FALSE(item.cast_shadow);
	EXPECT_TRUE(item.cast_world_shadow);
	EXPECT_TRUE(item.cast_env_probe_shadow);
}

TEST_F(ItemCreatorTest, OnlyStaticMeshesHaveLightmapAndCustomTextureFlags)
{
	Orvanta::SurfaceSettings settings;
	settings.lightmap = true;
	settings.custom_texture = true;
	auto cluster = add<ObjectMeshCluster>(Node::OBJECT_MESH_CLUSTER, 1, "cluster");
	cluster->setMeshPath(ROCK_PATH);
	cluster->setMesh(rockMesh);
	cluster->setSurfaceSettings(0, settings);

	const Orvanta::Vector<SurfaceItem> items = collect();

	ASSERT_EQ(items.size(), 2);
	EXPECT_FALSE(items[0].lightmap);
	EXPECT_FALSE(items[0].custom_texture);
	EXPECT_EQ(items[0].ram_size, rockMesh->getMemoryUsage());
}

TEST_F(ItemCreatorTest, NamesThatAreEmptyOrNotUtf8AreShownWithoutHarm)
{
	addRock(1, "");
	addRock(2, "bad \xff\xfe name");
	auto odd = add<ObjectMeshStatic>(Node::OBJECT_MESH_STATIC, 3, "odd");
	odd->setMesh(makeMesh({{"", 1}, {"\xc3", 1}}));

	const Orvanta::Vector<SurfaceItem> items = collect();

	ASSERT_EQ(items.size(), 6);
	EXPECT_EQ(find(items, 1, 0)->node_name, QString());
	EXPECT_TRUE(find(items, 2, 0)->node_name.startsWith("bad "));
	EXPECT_TRUE(find(items, 2, 0)->node_name.contains(QChar::ReplacementCharacter));
	EXPECT_EQ(find(items, 3, 0)->surface_name, QString());
	EXPECT_EQ(find(items, 3, 1)->surface_name, QString(QChar::ReplacementCharacter));
	// No mesh path: the file system knows nothing, the mesh has no name and no size.
	EXPECT_TRUE(find(items, 3, 0)->mesh_guid.isEmpty());
	EXPECT_EQ(find(items, 3, 0)->mesh_name, QString());
	EXPECT_EQ(find(items, 3, 0)->disk_size, 0);
}

TEST_F(ItemCreatorTest, FromViewportKeepsOnlySurfacesDrawnInTheCurrentFrame)
{
	struct Case
	{
		const char *name;
		int location;
		long long drawn_in; // -1: never drawn
		bool decal;
		bool kept;
	};
	const Case cases[] = {
		{"object drawn now, from viewport", ItemCreator::LOCATION_VIEWPORT, FRAME, false, true},
		{"object drawn before, from viewport", ItemCreator::LOCATION_VIEWPORT, FRAME - 1, false, false},
		{"object never drawn, from viewport", ItemCreator::LOCATION_VIEWPORT, -1, false, false},
		{"object drawn before, from world", ItemCreator::LOCATION_WORLD, FRAME - 1, false, true},
		{"object never drawn, from world", ItemCreator::LOCATION_WORLD, -1, false, true},
		{"decal drawn now, from viewport", ItemCreator::LOCATION_VIEWPORT, FRAME, true, true},
		{"decal drawn before, from viewport", ItemCreator::LOCATION_VIEWPORT, FRAME - 1, true, false},
		{"decal never drawn, from world", ItemCreator::LOCATION_WORLD, -1, true, true},
	};
	for (const Case &c : cases)
	{
		Orvanta::World::removeNode(1);
		if (c.decal)
		{
			auto decal = add<DecalMesh>(Node::DECAL_MESH, 1, "decal");
			decal->setMesh(rockMesh);
			DecalMesh::Stats stats;
			stats.frame = c.drawn_in;
			decal->setStats(stats);
		}
		else
		{
			auto rock = addRock(1);
			rock->setMesh(makeMesh({{"only", 1}}));
			draw(*rock, 0, 1, 0, 0, 1, c.drawn_in);
		}
		EXPECT_EQ(collect(c.location).size(), c.kept ? 1 : 0) << c.name;
	}
}

TEST_F(ItemCreatorTest, EachMaskFilterTestsItsOwnSurfaceProperty)
{
	struct Case
	{
		const char *name;
		int mask; // -1: every filter off
		unsigned value;
		void (*change)(Orvanta::SurfaceSettings &);
		bool kept;
	};
	using S = Orvanta::SurfaceSettings;
	const Case cases[] = {
		{"filters off: nothing decides", -1, 0,
			[](S &s) {
				s = S();
				s.viewport_mask = s.shadow_mask = s.intersection_mask = s.physics_intersection_mask = 0;
				s.collision_mask = s.sound_occlusion_mask = 0;
				s.intersection = s.physics_intersection = s.collision = false;
			},
			true},
		{"viewport bits shared", ItemCreator::MASK_VIEWPORT, 0x3, [](S &s) { s.viewport_mask = 0x2; }, true},
		{"viewport bits apart", ItemCreator::MASK_VIEWPORT, 0x1, [](S &s) { s.viewport_mask = 0x2; }, false},
		{"shadow bits apart", ItemCreator::MASK_SHADOW, 0x1, [](S &s) { s.shadow_mask = 0x2; }, false},
		{"shadow bits shared", ItemCreator::MASK_SHADOW, 0x2, [](S &s) { s.shadow_mask = 0x2; }, true},
		{"intersection off, all bits", ItemCreator::MASK_INTERSECTION, ALL, [](S &s) { s.intersection = false; },
			false},
		{"intersection on, bits shared", ItemCreator::MASK_INTERSECTION, 0x4,
			[](S &s) {
				s.intersection = true;
				s.intersection_mask = 0x4;
			},
			true},
		{"intersection on, bits apart", ItemCreator::MASK_INTERSECTION, 0x8,
			[](S &s) {
				s.intersection = true;
				s.intersection_mask = 0x4;
			},
			false},
		{"physics intersection off, all bits", ItemCreator::MASK_PHYSICS_INTERSECTION, ALL,
			[](S &s) { s.physics_intersection = false; }, false},
		{"physics intersection on, bits shared", ItemCreator::MASK_PHYSICS_INTERSECTION, 0x10,
			[](S &s) {
				s.physics_intersection = true;
				s.physics_intersection_mask = 0x30;
			},
			true},
		{"physics intersection on, bits apart", ItemCreator::MASK_PHYSICS_INTERSECTION, 0x10,
			[](S &s) {
				s.physics_intersection = true;
				s.physics_intersection_mask = 0x20;
			},
			false},
		{"collision off, all bits", ItemCreator::MASK_COLLISION, ALL, [](S &s) { s.collision = false; }, false},
		{"collision on, bits shared", ItemCreator::MASK_COLLISION, 0x80000000u,
			[](S &s) {
				s.collision = true;
				s.collision_mask = 0x80000000u;
			},
			true},
		{"collision on, bits apart", ItemCreator::MASK_COLLISION, 0x1,
			[](S &s) {
				s.collision = true;
				s.collision_mask = 0x2;
			},
			false},
		{"sound occlusion bits apart", ItemCreator::MASK_SOUND_OCCLUSION, 0x1,
			[](S &s) { s.sound_occlusion_mask = 0x2; }, false},
		{"sound occlusion bits shared", ItemCreator::MASK_SOUND_OCCLUSION, 0x3,
			[](S &s) { s.sound_occlusion_mask = 0x2; }, true},
		// A filter tests its own value only: the others' values do not matter while they are off.
		{"other filters' masks ignored", ItemCreator::MASK_SHADOW, ALL,
			[](S &s) {
				s.viewport_mask = 0;
				s.intersection = false;
			},
			true},
	};
	auto rock = addRock(1);
	for (const Case &c : cases)
	{
		Orvanta::SurfaceSettings settings;
		c.change(settings);
		rock->setSurfaceSettings(0, settings);
		setMask(c.mask, c.value);
		const Orvanta::Vector<SurfaceItem> items = collect();
		EXPECT_EQ(find(items, 1, 0) != nullptr, c.kept) << c.name;
	}
}

TEST_F(ItemCreatorTest, OnlyTheViewportMaskFiltersDecals)
{
	auto decal = add<DecalMesh>(Node::DECAL_MESH, 1, "decal");
	decal->setMesh(rockMesh);
	decal->setViewportMask(0x2);

	for (int mask = ItemCreator::MASK_SHADOW; mask < ItemCreator::MASK_COUNT; ++mask)
	{
		setMask(mask, 0);
		EXPECT_EQ(collect().size(), 1) << mask;
	}
	setMask(ItemCreator::MASK_VIEWPORT, 0x1);
	EXPECT_EQ(collect().size(), 0);
	setMask(ItemCreator::MASK_VIEWPORT, 0x2);
	EXPECT_EQ(collect().size(), 1);
}

TEST_F(ItemCreatorTest, AHiddenRootTakesItsWholeHierarchyAway)
{
	auto hidden = add<Node>(Node::NODE_DUMMY, 1, "hidden");
	addRock(2, "under hidden", 1);
	add<Node>(Node::NODE_DUMMY, 3, "shown");
	addRock(4, "under shown", 3);
	addRock(5, "deeper", 4);
	addRock(6, "hidden root mesh")->setShowInEditorEnabled(false);
	hidden->setShowInEditorEnabled(false);

	const std::map<int, std::vector<int>> expected = {{4, {0, 1}}, {5, {0, 1}}};
	EXPECT_EQ(surfacesByNode(collect()), expected);
}

TEST_F(ItemCreatorTest, SurfacesInsideANodeReferenceAreCollected)
{
	auto reference = add<Orvanta::NodeReference>(Node::NODE_REFERENCE, 1, "reference");
	auto inner = std::dynamic_pointer_cast<ObjectMeshStatic>(Node::create(Node::OBJECT_MESH_STATIC));
	inner->setName("inner");
	inner->setMeshPath(TREE_PATH);
	inner->setMesh(makeMesh({{"trunk", 1}}));
	inner->setPossessor(reference);
	reference->setContents({inner});

	const Orvanta::Vector<SurfaceItem> items = collect();

	ASSERT_EQ(items.size(), 1);
	EXPECT_EQ(items[0].node_name, "inner");
	EXPECT_EQ(items[0].surface_name, "trunk");
	EXPECT_EQ(items[0].mesh_guid, TREE);
}

TEST_F(ItemCreatorTest, ADecalIsSurfaceZeroOfItsMesh)
{
	auto mesh = makeMesh({{"print", 3}, {"unused", 5}});
	auto decal = add<DecalMesh>(Node::DECAL_MESH, 9, "decal");
	decal->setMeshPath(TREE_PATH);
	decal->setMesh(mesh);
	decal->setMaterialPath(MATERIAL_PATH);
	decal->setVisibleDistances(1.0f, 20.0f);
	decal->setFadeDistances(2.0f, std::numeric_limits<float>::infinity());
	DecalMesh::Stats stats;
	stats.frame = FRAME;
	stats.draw_calls = 2;
	stats.draw_count_viewport = 3;
	stats.draw_count_shadow = 4;
	stats.draw_count_reflection = 5;
	decal->setStats(stats);

	Orvanta::Vector<SurfaceItem> items = collect(ItemCreator::LOCATION_VIEWPORT);

	ASSERT_EQ(items.size(), 1);
	const SurfaceItem &item = items[0];
	EXPECT_EQ(item.surface, 0);
	EXPECT_EQ(item.node_id, 9);
	EXPECT_EQ(item.node_type, Node::DECAL_MESH);
	EXPECT_EQ(item.mesh_guid, TREE);
	EXPECT_EQ(item.mesh_name, "tree.mesh");
	EXPECT_EQ(item.disk_size, 4);
	EXPECT_EQ(item.material_guid, MATERIAL);
	EXPECT_EQ(item.surface_name, "print");
	// 9 indices: 3 triangles (a surface's indices always come in threes).
	EXPECT_EQ(item.polygons_per_surface, 3);
	EXPECT_EQ(item.min_visibility, 1.0);
	EXPECT_EQ(item.max_visibility, 20.0);
	EXPECT_EQ(item.min_fade, 2.0);
	EXPECT_TRUE(std::isinf(item.max_fade));
	EXPECT_EQ(item.ram_size, mesh->getMemoryUsage());
	EXPECT_EQ(item.vram_size, 0u);
	EXPECT_EQ(item.dips, 2);
	EXPECT_EQ(item.draw_count, 3 + 5);
	EXPECT_EQ(item.viewport_polygons, 9);
	EXPECT_EQ(item.shadow_polygons, 12);
	EXPECT_EQ(item.reflection_polygons, 15);
	EXPECT_EQ(item.mesh_instances, 3);
	EXPECT_EQ(item.sum_polygons, 3u * 8);

	// The record as the table shows it: static lighting, every flag off, no parents.
	const prof::Item row(item);
	EXPECT_EQ(row.data(20, Qt::DisplayRole).toString(), "Static");
	for (int column = 15; column <= 23; ++column)
	{
		if (column != 20)
		{
			EXPECT_EQ(row.data(column, Qt::DisplayRole), QVariant(false)) << column;
		}
	}
	EXPECT_EQ(row.data(13, Qt::DisplayRole), QVariant(0));
	EXPECT_EQ(row.data(14, Qt::DisplayRole), QVariant(0));

	decal->setMeshRender(Orvanta::MeshRender::create(*mesh));
	items = collect(ItemCreator::LOCATION_VIEWPORT);
	ASSERT_EQ(items.size(), 1);
	EXPECT_EQ(items[0].vram_size, Orvanta::MeshRender::create(*mesh)->getVideoMemoryUsage());
}

TEST_F(ItemCreatorTest, ADecalWithoutAUsableMeshGivesNothingAndSaysSo)
{
	const QString assertion = "SOFT ASSERT: \"mesh_info && mesh_info->getNumSurfaces() > 0\"";
	auto empty = std::make_shared<Orvanta::Mesh>();
	ASSERT_TRUE(empty->create({}, {}, {}));
	ASSERT_EQ(empty->getNumSurfaces(), 0);

	add<DecalMesh>(Node::DECAL_MESH, 1, "no mesh");
	add<DecalMesh>(Node::DECAL_MESH, 2, "no surfaces")->setMesh(empty);
	LogLines errors(Orvanta::Log::LEVEL_ERROR);

	EXPECT_EQ(collect().size(), 0);
	EXPECT_EQ(errors.countStartingWith(assertion), 2) << errors.lines().join('\n').toStdString();
}

TEST_F(ItemCreatorTest, AnObjectWithoutItsMeshInMemoryStillGivesItsSurfacesWithoutSizes)
{
	auto meshless = std::make_shared<MeshlessStatic>();
	meshless->setMeshPath(ROCK_PATH);
	ASSERT_TRUE(Orvanta::World::addNode(meshless, 1));
	LogLines errors(Orvanta::Log::LEVEL_ERROR);

	const Orvanta::Vector<SurfaceItem> items = collect();

	ASSERT_EQ(items.size(), 2);
	for (const SurfaceItem &item : items)
	{
		EXPECT_EQ(item.ram_size, 0u);
		EXPECT_EQ(item.vram_size, 0u);
		EXPECT_EQ(item.disk_size, ROCK_FILE_SIZE);
	}
	// Once per object, not once per surface.
	EXPECT_EQ(errors.countStartingWith("SOFT ASSERT: \"mesh_info\" in file"), 1)
		<< errors.lines().join('\n').toStdString();
}

TEST_F(ItemCreatorTest, ClassesWithoutMemoryFiguresShowZeroSizesWithoutComplaint)
{
	auto skinned = add<ObjectMeshSkinned>(Node::OBJECT_MESH_SKINNED, 1, "skinned");
	skinned->setMeshPath(ROCK_PATH);
	skinned->setMesh(rockMesh);
	skinned->setMeshRender(Orvanta::MeshRender::create(*rockMesh));
	auto dynamic = add<ObjectMeshDynamic>(Node::OBJECT_MESH_DYNAMIC, 2, "dynamic");
	dynamic->setMeshName("procedural");
	dynamic->setMesh(rockMesh);
	LogLines errors(Orvanta::Log::LEVEL_ERROR);

	const Orvanta::Vector<SurfaceItem> items = collect();

	ASSERT_EQ(items.size(), 4);
	for (const SurfaceItem &item : items)
	{
		EXPECT_EQ(item.ram_size, 0u) << item.node_id;
		EXPECT_EQ(item.vram_size, 0u) << item.node_id;
	}
	EXPECT_EQ(find(items, 1, 0)->mesh_guid, ROCK);
	// A dynamic mesh's path is its name in memory, which no file answers to.
	EXPECT_TRUE(find(items, 2, 0)->mesh_guid.isEmpty());
	EXPECT_EQ(find(items, 2, 0)->mesh_name, "procedural") << "named, not left empty";
	EXPECT_EQ(errors.lines(), QStringList());
}

TEST_F(ItemCreatorTest, RecordsOfOneMeshSurfaceShareTheirSums)
{
	// Two paths of one file: grouped by the file's GUID, not by the path.
	auto a = addRock(1, "a");
	auto b = addRock(2, "b");
	b->setMeshPath(Orvanta::FileSystem::guidToPath(ROCK).get());
	auto cluster = add<ObjectMeshCluster>(Node::OBJECT_MESH_CLUSTER, 3, "cluster");
	cluster->setMeshPath(ROCK_PATH);
	cluster->setMesh(rockMesh);
	draw(*a, 0, 3, 0, 1, 2);
	draw(*b, 0, 5, 0, 0, 3);
	draw(*cluster, 0, 2, 0, 0, 1);
	draw(*a, 1, 7, 0, 0, 4);

	const Orvanta::Vector<SurfaceItem> items = collect(ItemCreator::LOCATION_VIEWPORT);

	ASSERT_EQ(items.size(), 4);
	const SurfaceItem &a0 = *find(items, 1, 0);
	const SurfaceItem &b0 = *find(items, 2, 0);
	const SurfaceItem &c0 = *find(items, 3, 0);
	const SurfaceItem &a1 = *find(items, 1, 1);
	EXPECT_EQ(a0.mesh_instances, 8);
	EXPECT_EQ(b0.mesh_instances, 8);
	EXPECT_EQ(c0.mesh_instances, 2);
	// Surface 0 has 4 triangles; draws: a 3 + 1 reflection, b 5, the cluster 2.
	const uint64_t polygons = 4 * (4 + 5 + 2);
	for (const SurfaceItem *item : {&a0, &b0, &c0})
	{
		EXPECT_EQ(item->sum_polygons, polygons) << item->node_id;
		EXPECT_EQ(item->sum_dips, 2 + 3 + 1) << item->node_id;
	}
	EXPECT_EQ(a1.mesh_instances, 7);
	EXPECT_EQ(a1.sum_polygons, 2u * 7);
	EXPECT_EQ(a1.sum_dips, 4);
}

TEST_F(ItemCreatorTest, RecordsOfUnknownMeshesAreNotSummedTogether)
{
	auto first = add<ObjectMeshDynamic>(Node::OBJECT_MESH_DYNAMIC, 1, "first");
	first->setMeshName("road");
	first->setMesh(makeMesh({{"asphalt", 10}}));
	auto second = addRock(2, "second");
	second->setMeshPath("meshes/missing.mesh");
	second->setMesh(makeMesh({{"gone", 1}}));
	draw(*first, 0, 2, 0, 0, 1);
	draw(*second, 0, 3, 0, 0, 1);

	const Orvanta::Vector<SurfaceItem> items = collect(ItemCreator::LOCATION_VIEWPORT);

	ASSERT_EQ(items.size(), 2);
	EXPECT_TRUE(items[0].mesh_guid.isEmpty());
	EXPECT_TRUE(items[1].mesh_guid.isEmpty());
	EXPECT_EQ(find(items, 1, 0)->sum_polygons, 10u * 2);
	EXPECT_EQ(find(items, 2, 0)->sum_polygons, 1u * 3);
	EXPECT_EQ(find(items, 2, 0)->mesh_instances, 3);
	EXPECT_EQ(find(items, 2, 0)->sum_dips, 1);
}

TEST_F(ItemCreatorTest, PolygonCountsPastTwoBillionAreKept)
{
	auto rock = addRock(1);
	rock->setMesh(makeMesh({{"dense", 1000}}));
	const int draws = 3000000;
	draw(*rock, 0, draws, draws, draws);

	const Orvanta::Vector<SurfaceItem> items = collect(ItemCreator::LOCATION_VIEWPORT);

	ASSERT_EQ(items.size(), 1);
	EXPECT_EQ(items[0].viewport_polygons, 3000000000LL);
	EXPECT_EQ(items[0].shadow_polygons, 3000000000LL);
	EXPECT_EQ(items[0].reflection_polygons, 3000000000LL);
	EXPECT_EQ(items[0].draw_count, 6000000LL);
	EXPECT_EQ(items[0].sum_polygons, 6000000000ULL);
	const prof::Item row(items[0]);
	EXPECT_EQ(row.data(5, Qt::DisplayRole), QVariant(qlonglong(3000000000LL)));
	EXPECT_EQ(row.data(8, prof::Item::SORT_ROLE), QVariant(qulonglong(6000000000ULL)));
}

TEST_F(ItemCreatorTest, EveryCollectionStartsAfreshAndTakingEmptiesTheList)
{
	auto rock = addRock(1);
	draw(*rock, 0, 3);
	creator.set_location(ItemCreator::LOCATION_VIEWPORT);

	creator.collect_world();
	creator.collect_world();

	ASSERT_EQ(creator.items().size(), 1);
	EXPECT_EQ(creator.items()[0].mesh_instances, 3);
	EXPECT_EQ(creator.items()[0].draw_count, 3);
	EXPECT_EQ(creator.take_items().size(), 1);
	EXPECT_EQ(creator.items().size(), 0);

	// The file sizes are read again by the next collection.
	folder.write(QString("data/") + ROCK_PATH, "new");
	creator.collect_world();
	ASSERT_EQ(creator.items().size(), 1);
	EXPECT_EQ(creator.items()[0].disk_size, 3);
}

TEST_F(ItemCreatorTest, WithoutALoadedWorldNothingIsCollected)
{
	addRock(1);
	Orvanta::World::unload();

	EXPECT_EQ(collect().size(), 0);
}

TEST_F(ItemCreatorTest, AHundredThousandSurfacesAreCollectedQuickly)
{
	auto mesh = makeMesh({{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"e", 1}, {"f", 1}, {"g", 1}, {"h", 1},
		{"i", 1}, {"j", 1}});
	for (int id = 0; id < 10000; ++id)
	{
		auto rock = add<ObjectMeshStatic>(Node::OBJECT_MESH_STATIC, id, "rock");
		rock->setMeshPath(id % 2 ? ROCK_PATH : TREE_PATH);
		rock->setMesh(mesh);
	}

	QElapsedTimer timer;
	timer.start();
	const Orvanta::Vector<SurfaceItem> items = collect();
	const qint64 elapsed = timer.elapsed();

	ASSERT_EQ(items.size(), 100000);
	// A release build takes a few tens of milliseconds, an instrumented one on a busy machine up to
	// about one second; a scan per record (quadratic) would take minutes.
	EXPECT_LT(elapsed, 3000);
}
