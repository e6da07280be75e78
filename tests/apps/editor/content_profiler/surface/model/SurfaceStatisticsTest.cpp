#include "content_profiler/surface/model/SurfaceStatistics.h"

#include <gtest/gtest.h>

#include <vector>

using prof::SurfaceItem;
using prof::SurfaceStatistics;

namespace
{

SurfaceItem record(const Orvanta::OGUID &mesh, int surface, int node, const Orvanta::OGUID &material)
{
	SurfaceItem item;
	item.mesh_guid = mesh;
	item.surface = surface;
	item.node_id = node;
	item.material_guid = material;
	return item;
}

const Orvanta::OGUID MESH_A(1, 0, 0, 0, 1);
const Orvanta::OGUID MESH_B(1, 0, 0, 0, 2);
const Orvanta::OGUID STONE(2, 0, 0, 0, 1);
const Orvanta::OGUID WOOD(2, 0, 0, 0, 2);

} // namespace

TEST(SurfaceStatistics, CountsDistinctSurfacesMeshesNodesAndMaterials)
{
	struct Case
	{
		const char *name;
		Orvanta::Vector<SurfaceItem> items;
		SurfaceStatistics expected;
	};
	Orvanta::Vector<SurfaceItem> forest;
	for (int node = 0; node < 100; ++node)
		for (int surface = 0; surface < 3; ++surface)
			forest.append(record(MESH_A, surface, node, STONE));
	const Orvanta::OGUID none;
	const Case cases[] = {
		{"no records", {}, {0, 0, 0, 0}},
		{"one mesh, 100 nodes, 3 surfaces, 1 material", forest, {3, 1, 100, 1}},
		{"unknown meshes and materials count once",
			{record(none, 0, 1, none), record(none, 0, 2, none), record(none, 1, 3, STONE)}, {2, 1, 3, 2}},
		// A decal is surface 0 of its mesh, the same surface as an object's surface 0 of that mesh.
		{"same surface index of two meshes",
			{record(MESH_A, 0, 1, STONE), record(MESH_B, 0, 2, WOOD), record(MESH_B, 0, 3, WOOD),
				record(MESH_A, 2, 1, WOOD)},
			{3, 2, 3, 2}},
	};
	for (const Case &c : cases)
	{
		const SurfaceStatistics statistics = SurfaceStatistics::compute(c.items);
		EXPECT_EQ(statistics.surfaces, c.expected.surfaces) << c.name;
		EXPECT_EQ(statistics.meshes, c.expected.meshes) << c.name;
		EXPECT_EQ(statistics.nodes, c.expected.nodes) << c.name;
		EXPECT_EQ(statistics.materials, c.expected.materials) << c.name;
	}
}
