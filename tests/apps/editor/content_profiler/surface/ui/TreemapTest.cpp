#include "content_profiler/surface/ui/Treemap.h"

#include <zedaraveri/CheckBox.h>
#include <zedaraveri/ComboBox.h>
#include <zedaraveri/widgets/treemap/TreemapRect.h>

#include <gtest/gtest.h>

#include <set>

using prof::SurfaceItem;
using prof::SurfaceKey;
using Keys = Orvanta::Vector<SurfaceKey>;

namespace
{

const Orvanta::OGUID ROCK(0xa1, 0, 0, 0, 1);
const Orvanta::OGUID TREE(0xa1, 0, 0, 0, 2);

SurfaceItem record(int node, const Orvanta::OGUID &mesh, int polygons, int64_t viewportPolygons = 100)
{
	SurfaceItem item;
	item.node_id = node;
	item.surface = 0;
	item.mesh_guid = mesh;
	item.surface_name = QStringLiteral("s0");
	item.polygons_per_surface = polygons;
	item.viewport_polygons = viewportPolygons;
	return item;
}

std::set<SurfaceKey> asSet(const Keys &keys)
{
	return std::set<SurfaceKey>(keys.begin(), keys.end());
}

class SurfaceTreemapTest : public ::testing::Test
{
protected:
	void SetUp() override { treemap.set_mode(1); }

	void show(Orvanta::Vector<SurfaceItem> items)
	{
		treemap.set_items(std::move(items));
		treemap.combine_changed();
	}
	void sortBy(int column) { treemap.sort_combo()->setCurrentIndex(treemap.sort_combo()->findData(column)); }
	void collapse(bool on)
	{
		if (treemap.collapse_box()->isChecked() != on)
			treemap.collapse_box()->click();
	}
	int drawn() const { return treemap.data().items().size(); }

	prof::Treemap treemap{nullptr};
};

// Ten nodes showing surface 0 of one mesh, with three different viewport polygon counts.
Orvanta::Vector<SurfaceItem> tenRocks()
{
	Orvanta::Vector<SurfaceItem> items;
	for (int node = 1; node <= 10; ++node)
		items.append(record(node, ROCK, 1200, 100 * (1 + node % 3)));
	return items;
}

Keys keysOf(const Orvanta::Vector<SurfaceItem> &items)
{
	Keys keys;
	for (const SurfaceItem &item : items)
		keys.append(prof::keyOf(item));
	return keys;
}

TEST_F(SurfaceTreemapTest, SortByOffersTheValueColumnsOfTheLocationByIndex)
{
	const auto columns = [this] {
		std::vector<int> result;
		for (int i = 0; i < treemap.sort_combo()->count(); ++i)
			result.push_back(treemap.sort_combo()->itemData(i).toInt());
		return result;
	};
	EXPECT_EQ(columns(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 24, 25, 26, 27, 28}));
	EXPECT_EQ(treemap.sort_column(), 3);

	sortBy(24);
	ASSERT_EQ(treemap.sort_combo()->currentText(), "VRAM Size");
	treemap.set_mode(2);
	EXPECT_EQ(columns(), (std::vector<int>{4, 9, 10, 11, 12, 13, 14}));
	EXPECT_EQ(treemap.sort_combo()->currentText(), "Polygons Per Surface");
	EXPECT_EQ(treemap.sort_column(), 4);
}

TEST_F(SurfaceTreemapTest, CollapsedSurfacesShareOneRectangleStandingForEveryRecord)
{
	Orvanta::Vector<SurfaceItem> items = tenRocks();
	const Keys rocks = keysOf(items);
	items.append(record(11, TREE, 1200));
	sortBy(4);
	collapse(true);
	show(items);

	ASSERT_EQ(drawn(), 2) << "one rectangle per mesh: equal figures of two meshes never share";
	const Keys representative = treemap.to_representatives(rocks);
	ASSERT_EQ(representative.size(), 1);
	EXPECT_EQ(asSet(treemap.to_members(representative)), asSet(rocks));
	EXPECT_EQ(treemap.to_representatives({{11, 0}}), (Keys{{11, 0}}));
	EXPECT_EQ(treemap.to_representatives({{99, 0}}), (Keys{{-1, -1}}));
	EXPECT_TRUE(treemap.to_members({{99, 0}}).empty());

	sortBy(5);
	EXPECT_EQ(drawn(), 4) << "three viewport polygon counts of the rock, one of the tree";
	EXPECT_EQ(asSet(treemap.to_members(treemap.to_representatives(rocks))), asSet(rocks));

	collapse(false);
	EXPECT_EQ(drawn(), 11);
	EXPECT_EQ(treemap.to_members({{4, 0}}), (Keys{{4, 0}}));
}

TEST_F(SurfaceTreemapTest, AZeroFigureGetsNoRectangle)
{
	sortBy(4);
	show({record(1, ROCK, 0), record(2, TREE, 30)});
	ASSERT_EQ(drawn(), 2);
	const auto &rects = treemap.data().rect_items();
	EXPECT_EQ(rects[0], nullptr);
	ASSERT_NE(rects[1], nullptr);

	treemap.data().selection().select_keys({{1, 0}, {2, 0}});
	EXPECT_EQ(treemap.data().selection().selected_keys(), (Keys{{2, 0}}));
}

TEST_F(SurfaceTreemapTest, GroupingKeepsTheCollapseAndTheFigure)
{
	Orvanta::Vector<SurfaceItem> items = tenRocks();
	items.append(record(11, TREE, 500));
	sortBy(4);
	collapse(true);
	show(items);
	ASSERT_EQ(drawn(), 2);

	treemap.group_combo()->setCurrentIndex(1);
	EXPECT_TRUE(treemap.collapse_box()->isChecked());
	EXPECT_EQ(treemap.sort_column(), 4);
	EXPECT_EQ(drawn(), 2);
	EXPECT_NE(treemap.data().groups()[0], treemap.data().groups()[1]) << "one group per mesh surface";

	treemap.group_combo()->setCurrentIndex(0);
	EXPECT_EQ(treemap.data().groups()[0], treemap.data().groups()[1]);
}

TEST_F(SurfaceTreemapTest, EveryGroupingLabelsARectangleWithItsSurfaceName)
{
	SurfaceItem bark = record(1, ROCK, 300);
	bark.surface_name = QStringLiteral("bark");
	bark.node_name = QStringLiteral("oak");
	SurfaceItem leaf = record(2, TREE, 200);
	leaf.surface_name = QStringLiteral("leaf_a");
	leaf.node_name = QStringLiteral("birch");
	sortBy(4);
	show({bark, leaf});

	for (int grouping : {0, 1, 2})
	{
		treemap.group_combo()->setCurrentIndex(grouping);
		const auto &rects = treemap.data().rect_items();
		ASSERT_EQ(rects.size(), 2) << "grouping " << grouping;
		ASSERT_TRUE(rects[0] && rects[1]) << "grouping " << grouping;
		EXPECT_EQ(rects[0]->getText(), treemap.data().items()[0].surface_name) << "grouping " << grouping;
		EXPECT_EQ(rects[1]->getText(), treemap.data().items()[1].surface_name) << "grouping " << grouping;
	}
}

} // namespace
