#include "content_profiler/surface/model/SurfaceCollapse.h"

#include "content_profiler/surface/model/SurfaceValueColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace
{

const Orvanta::OGUID MESH_A(1, 0, 0, 0, 0);
const Orvanta::OGUID MESH_B(2, 0, 0, 0, 0);
const int POLYGONS_PER_SURFACE = 4;
const int VIEWPORT_POLYGONS = 5;

prof::SurfaceItem record(int node, const Orvanta::OGUID &mesh, int surface, int polygons, int64_t viewport = 0)
{
	prof::SurfaceItem item;
	item.node_id = node;
	item.mesh_guid = mesh;
	item.surface = surface;
	item.polygons_per_surface = polygons;
	item.viewport_polygons = viewport;
	return item;
}

// Ten nodes showing surface 0 of one mesh, 1200 polygons each, drawn 1, 1, 2, 1, 3, 2, 1, 1, 3, 1 times.
Orvanta::Vector<prof::SurfaceItem> tenNodesOfOneMesh()
{
	const int draws[] = {1, 1, 2, 1, 3, 2, 1, 1, 3, 1};
	Orvanta::Vector<prof::SurfaceItem> records;
	for (int node = 0; node < 10; ++node)
		records.append(record(100 + node, MESH_A, 0, 1200, 1200 * draws[node]));
	return records;
}

std::set<prof::SurfaceKey> keySet(const Orvanta::Vector<prof::SurfaceKey> &keys)
{
	return std::set<prof::SurfaceKey>(keys.begin(), keys.end());
}

TEST(SurfaceCollapse, PlainDrawsEveryRecordForItself)
{
	const Orvanta::Vector<prof::SurfaceItem> records = tenNodesOfOneMesh();
	const prof::SurfaceCollapse plain = prof::collapse_plain(records);
	ASSERT_EQ(plain.drawn.size(), 10);
	for (int i = 0; i < 10; ++i)
	{
		const prof::SurfaceKey key = prof::keyOf(records[i]);
		EXPECT_EQ(prof::keyOf(plain.drawn[i]), key);
		EXPECT_EQ(plain.representative_of.value(key), key);
		EXPECT_EQ(plain.members_of.value(key), (Orvanta::Vector<prof::SurfaceKey>{key}));
	}
}

TEST(SurfaceCollapse, TenNodesOfOneMeshWithEqualPolygonsPerSurfaceAreOneRectangle)
{
	const Orvanta::Vector<prof::SurfaceItem> records = tenNodesOfOneMesh();
	const prof::SurfaceCollapse collapsed =
		prof::collapse_same(records, prof::value_function(POLYGONS_PER_SURFACE));

	ASSERT_EQ(collapsed.drawn.size(), 1);
	const prof::SurfaceKey representative = prof::keyOf(collapsed.drawn[0]);
	Orvanta::Vector<prof::SurfaceKey> all;
	for (const prof::SurfaceItem &r : records)
	{
		all.append(prof::keyOf(r));
		EXPECT_EQ(collapsed.representative_of.value(prof::keyOf(r), {-1, -1}), representative);
	}
	EXPECT_EQ(keySet(prof::to_members(collapsed.members_of, {representative})), keySet(all));
	EXPECT_EQ(prof::to_members(collapsed.members_of, {representative}).size(), 10);
	EXPECT_EQ(prof::to_representatives(collapsed.representative_of, {all[3], all[0], all[7]}),
		(Orvanta::Vector<prof::SurfaceKey>{representative}));
}

TEST(SurfaceCollapse, ViewportPolygonsGiveOneRectanglePerDistinctValue)
{
	const Orvanta::Vector<prof::SurfaceItem> records = tenNodesOfOneMesh();
	const prof::SurfaceCollapse collapsed = prof::collapse_same(records, prof::value_function(VIEWPORT_POLYGONS));

	ASSERT_EQ(collapsed.drawn.size(), 3);
	EXPECT_EQ(collapsed.drawn[0].viewport_polygons, 1200); // sorted by value
	EXPECT_EQ(collapsed.drawn[1].viewport_polygons, 2400);
	EXPECT_EQ(collapsed.drawn[2].viewport_polygons, 3600);
	// The representative is the first of its run: the lowest list index among equals.
	EXPECT_EQ(collapsed.drawn[0].node_id, 100);
	EXPECT_EQ(collapsed.members_of.value({102, 0}).size(), 2);
	EXPECT_EQ(collapsed.members_of.value({100, 0}).size(), 6);
	EXPECT_EQ(collapsed.representative_of.value({108, 0}), prof::SurfaceKey(104, 0));
}

TEST(SurfaceCollapse, DifferentMeshesOrSurfacesNeverShareARectangle)
{
	const Orvanta::Vector<prof::SurfaceItem> records = {record(1, MESH_B, 0, 50), record(2, MESH_A, 0, 50),
		record(3, MESH_A, 1, 50), record(4, MESH_B, 0, 50)};
	const prof::SurfaceCollapse collapsed =
		prof::collapse_same(records, prof::value_function(POLYGONS_PER_SURFACE));

	ASSERT_EQ(collapsed.drawn.size(), 3);
	// Equal values sort by the mesh GUID's bytes, then by surface.
	EXPECT_EQ(prof::keyOf(collapsed.drawn[0]), prof::SurfaceKey(2, 0));
	EXPECT_EQ(prof::keyOf(collapsed.drawn[1]), prof::SurfaceKey(3, 1));
	EXPECT_EQ(prof::keyOf(collapsed.drawn[2]), prof::SurfaceKey(1, 0));
	EXPECT_EQ(collapsed.representative_of.value({4, 0}), prof::SurfaceKey(1, 0));
}

// A NaN compares neither less nor greater: as a plain "<" it would break the sort's order.
TEST(SurfaceCollapse, NanValuesSortFirstAndCollapseTogether)
{
	const double nan = std::numeric_limits<double>::quiet_NaN();
	Orvanta::Vector<prof::SurfaceItem> records;
	Orvanta::Vector<double> values;
	for (int i = 0; i < 300; ++i)
	{
		records.append(record(i, i % 2 ? MESH_A : MESH_B, 0, 0));
		values.append(i % 3 == 0 ? nan : double((i * 7919) % 13));
	}
	const prof::SurfaceCollapse collapsed = prof::collapse_same(
		records, [&](const prof::SurfaceItem &item) { return values[item.node_id]; });

	// NaN for each of the two meshes, then 13 values for each.
	ASSERT_EQ(collapsed.drawn.size(), 2 + 2 * 13);
	EXPECT_TRUE(std::isnan(values[collapsed.drawn[0].node_id]));
	EXPECT_TRUE(std::isnan(values[collapsed.drawn[1].node_id]));
	for (int i = 3; i < collapsed.drawn.size(); ++i)
		EXPECT_LE(values[collapsed.drawn[i - 1].node_id], values[collapsed.drawn[i].node_id]);
	int members = 0;
	for (const prof::SurfaceItem &drawn : collapsed.drawn)
		members += collapsed.members_of.value(prof::keyOf(drawn)).size();
	EXPECT_EQ(members, 300);
	EXPECT_EQ(collapsed.representative_of.size(), 300);
}

TEST(SurfaceCollapse, WithoutAValueFunctionValuesCountAsEqual)
{
	const prof::SurfaceCollapse collapsed = prof::collapse_same(tenNodesOfOneMesh(), {});
	EXPECT_EQ(collapsed.drawn.size(), 1);
	EXPECT_TRUE(prof::collapse_same({}, prof::value_function(VIEWPORT_POLYGONS)).drawn.empty());
}

TEST(SurfaceCollapse, KeyTranslationSkipsWhatItDoesNotKnow)
{
	prof::RepresentativeMap representatives;
	representatives.append({1, 0}, {1, 0});
	representatives.append({2, 0}, {1, 0});
	representatives.append({3, 0}, {3, 0});
	EXPECT_EQ(prof::to_representatives(representatives, {{2, 0}, {9, 9}, {1, 0}, {3, 0}, {8, 8}}),
		(Orvanta::Vector<prof::SurfaceKey>{{1, 0}, {-1, -1}, {3, 0}}));

	prof::MembersMap members;
	members[{1, 0}] = {{1, 0}, {2, 0}};
	members[{3, 0}] = {{3, 0}};
	EXPECT_EQ(prof::to_members(members, {{3, 0}, {7, 7}, {1, 0}}),
		(Orvanta::Vector<prof::SurfaceKey>{{3, 0}, {1, 0}, {2, 0}}));
}

} // namespace
