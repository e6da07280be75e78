#include "content_profiler/surface/model/SurfaceGroupKeys.h"

#include "content_profiler/treemap/TreemapData.h"

#include <gtest/gtest.h>

namespace
{

prof::SurfaceItem surface(const QString &name, const Orvanta::OGUID &mesh = Orvanta::OGUID(), int index = 0)
{
	prof::SurfaceItem item;
	item.surface_name = name;
	item.mesh_guid = mesh;
	item.surface = index;
	return item;
}

TEST(SurfaceGroupByPrefix, TheNameUpToItsFirstUnderscore)
{
	const std::pair<QString, QString> cases[] = {
		{"wall_a", "wall"},
		{"wall_b", "wall"},
		{"wall", "wall"},
		{"_x", ""},
		{"a_b_c", "a"},
		{"Wall_a", "Wall"}, // case kept
		{"", ""},
	};
	prof::GroupByPrefix prefix;
	for (const auto &c : cases)
		EXPECT_EQ(prefix.key(surface(c.first)), c.second) << c.first.toStdString();
}

TEST(SurfaceGroupBySurface, TheMeshAndTheSurfaceIndex)
{
	const Orvanta::OGUID mesh(1, 2, 3, 4, 5);
	prof::GroupBySurface bySurface;
	EXPECT_EQ(bySurface.key(surface("a", mesh, 3)), std::make_pair(mesh, 3));
	EXPECT_EQ(bySurface.key(surface("a")), std::make_pair(Orvanta::OGUID(), 0));
}

// Through a real treemap: surfaces of one mesh surface share a group, others do not.
TEST(SurfaceGroupBySurface, GroupsTheRecordsOfATreemap)
{
	const Orvanta::OGUID rock(1, 0, 0, 0, 0);
	const Orvanta::OGUID tree(2, 0, 0, 0, 0);
	Orvanta::Vector<prof::SurfaceItem> items = {surface("rock", rock, 0), surface("bark", tree, 0),
		surface("rock", rock, 0), surface("leaves", tree, 1), surface("rock", rock, 1)};
	for (int i = 0; i < items.size(); ++i)
		items[i].node_id = i;
	widgets::TreemapData<prof::SurfaceItem> data(nullptr);
	data.set_items(items);
	data.set_value([](const prof::SurfaceItem &) { return 1.0; });
	data.set_group_algo(prof::createGroupBySurface());

	const Orvanta::Vector<int> &groups = data.groups();
	EXPECT_EQ(groups[0], groups[2]);
	for (int i : {1, 3, 4})
		EXPECT_NE(groups[0], groups[i]) << i;
	EXPECT_NE(groups[1], groups[3]);
	EXPECT_NE(groups[3], groups[4]);
	EXPECT_EQ(data.rect_items()[0]->getText(), "rock");

	data.set_group_algo(prof::createGroupByPrefix());
	EXPECT_EQ(data.groups()[0], data.groups()[4]);
	EXPECT_NE(data.groups()[1], data.groups()[3]);
}

} // namespace
