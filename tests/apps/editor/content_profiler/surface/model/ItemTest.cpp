#include "content_profiler/surface/model/Item.h"

#include <zedaraveri/core/TreeModel.h>

#include <Orvanta/String.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using prof::Item;
using prof::SurfaceItem;

namespace
{

const int SORT = Item::SORT_ROLE;

SurfaceItem filled()
{
	SurfaceItem item;
	item.mesh_guid = Orvanta::OGUID(1, 2, 3, 4, 5);
	item.material_guid = Orvanta::OGUID(6, 7, 8, 9, 10);
	item.surface = 2;
	item.node_id = 17;
	item.node_type = 36;
	item.surface_name = "bark";
	item.mesh_name = "tree.mesh";
	item.node_name = "oak";
	item.min_visibility = 0.5;
	item.max_visibility = std::numeric_limits<double>::infinity();
	item.min_fade = 1.25;
	item.max_fade = 2.5;
	item.vram_size = 2048;
	item.ram_size = 1536;
	item.disk_size = 3 * 1024 * 1024;
	item.sum_polygons = 6000000000ULL;
	item.draw_count = 9;
	item.sum_dips = 11;
	item.mesh_instances = 8;
	item.polygons_per_surface = 12;
	item.viewport_polygons = 3000000000LL;
	item.shadow_polygons = 24;
	item.reflection_polygons = 36;
	item.lighting_mode = 1;
	item.dips = 4;
	item.min_parent = -1;
	item.max_parent = 3;
	item.intersection = true;
	item.collision = false;
	item.physics_intersection = true;
	item.lightmap = false;
	item.custom_texture = true;
	item.cast_shadow = true;
	item.cast_world_shadow = false;
	item.cast_env_probe_shadow = true;
	return item;
}

QString memory(unsigned long long bytes)
{
	return QString::fromUtf8(Orvanta::String::memory(bytes).get());
}

// Same type and value: QVariant's own == converts between numeric types.
void expectSame(const QVariant &actual, const QVariant &expected, const std::string &what)
{
	EXPECT_EQ(actual.userType(), expected.userType()) << what << ": " << actual.typeName();
	EXPECT_EQ(actual, expected) << what << ": " << actual.toString().toStdString();
}

} // namespace

TEST(SurfaceItemTable, EveryColumnHasItsTitleLocationAndValues)
{
	struct Column
	{
		const char *title;
		int location;
		QVariant display;
		QVariant sort; // invalid: as display
	};
	const double inf = std::numeric_limits<double>::infinity();
	const std::vector<Column> columns = {
		{"Surface Name", 0, QString("bark"), {}},
		{"Mesh Name", 0, QString("tree.mesh"), {}},
		{"World Node", 3, QString("oak"), {}},
		{"Mesh Instances", 1, 8, {}},
		{"Polygons Per Surface", 3, 12, {}},
		{"Viewport Polygons", 1, qlonglong(3000000000LL), {}},
		{"Shadow Polygons", 1, qlonglong(24), {}},
		{"Reflection Polygons", 1, qlonglong(36), {}},
		{"Sum Polygons", 1, qulonglong(6000000000ULL), {}},
		{"Min Visibility", 3, 0.5, {}},
		{"Max Visibility", 3, inf, {}},
		{"Min Fade", 3, 1.25, {}},
		{"Max Fade", 3, 2.5, {}},
		{"Min Parent", 3, -1, {}},
		{"Max Parent", 3, 3, {}},
		{"Intersection", 3, true, {}},
		{"Collision", 3, false, {}},
		{"Physics Intersection", 3, true, {}},
		{"Lightmap", 3, false, {}},
		{"Custom Surface Texture", 3, true, {}},
		{"Lighting Mode", 3, QString("Dynamic"), {}},
		{"Cast Omni And Proj Shadows", 3, true, {}},
		{"Cast World Shadows", 3, false, {}},
		{"Cast Environment Probe Shadows", 3, true, {}},
		{"VRAM Size", 1, memory(2048), qulonglong(2048)},
		{"RAM Size", 1, memory(1536), qulonglong(1536)},
		{"Disk Size", 1, memory(3 * 1024 * 1024), qulonglong(3 * 1024 * 1024)},
		{"Dips", 1, 4, {}},
		{"Sum Dips", 1, 11, {}},
	};
	ASSERT_EQ(int(columns.size()), Item::COLUMN_COUNT);
	const Orvanta::Vector<QString> titles = Item::column_titles();
	const Orvanta::Vector<int> locations = Item::column_locations();
	ASSERT_EQ(titles.size(), Item::COLUMN_COUNT);
	ASSERT_EQ(locations.size(), Item::COLUMN_COUNT);

	const Item item(filled());
	for (int c = 0; c < Item::COLUMN_COUNT; ++c)
	{
		const Column &column = columns[size_t(c)];
		EXPECT_EQ(titles[c], column.title) << c;
		EXPECT_EQ(locations[c], column.location) << column.title;
		expectSame(item.data(c, Qt::DisplayRole), column.display, column.title);
		expectSame(item.data(c, SORT), column.sort.isValid() ? column.sort : column.display, column.title);
		// The keys answer in every column.
		expectSame(item.data(c, Item::NODE_ID_ROLE), 17, column.title);
		expectSame(item.data(c, Item::SURFACE_ROLE), 2, column.title);
		EXPECT_FALSE(item.data(c, Qt::ToolTipRole).isValid()) << column.title;
		EXPECT_FALSE(item.data(c, Qt::UserRole).isValid()) << column.title;
	}
	expectSame(item.data(Qt::DisplayRole), QString("bark"), "column 0 alone");
	EXPECT_EQ(item.flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

TEST(SurfaceItemTable, ColumnsOutsideTheTableAnswerNothingButTheKeys)
{
	const Item item(filled());
	for (int column : {-1, Item::COLUMN_COUNT, 1000})
	{
		EXPECT_FALSE(item.data(column, Qt::DisplayRole).isValid()) << column;
		EXPECT_FALSE(item.data(column, SORT).isValid()) << column;
		EXPECT_EQ(item.data(column, Item::NODE_ID_ROLE), QVariant(17)) << column;
		EXPECT_EQ(item.data(column, Item::SURFACE_ROLE), QVariant(2)) << column;
	}
}

TEST(SurfaceItemTable, LightingModesHaveTheirTexts)
{
	struct Case
	{
		int mode;
		const char *text;
	};
	for (const Case &c : {Case{0, "Static"}, Case{1, "Dynamic"}, Case{2, "Advanced"}, Case{3, "3"}, Case{-1, "-1"}})
	{
		SurfaceItem record;
		record.lighting_mode = c.mode;
		const Item item(record);
		EXPECT_EQ(Item::lighting_mode_text(c.mode), c.text);
		EXPECT_EQ(item.data(20, Qt::DisplayRole), QVariant(QString(c.text))) << c.mode;
		EXPECT_EQ(item.data(20, SORT), QVariant(QString(c.text))) << c.mode;
	}
}

TEST(SurfaceItemTable, AFreshRecordShowsZerosAndNoNegativeDiskSize)
{
	SurfaceItem record;
	record.disk_size = -5;
	const Item item(record);
	EXPECT_EQ(item.data(26, SORT), QVariant(qulonglong(0)));
	EXPECT_EQ(item.data(26, Qt::DisplayRole).toString(), memory(0));
	EXPECT_EQ(item.data(20, Qt::DisplayRole).toString(), "Static");
	EXPECT_EQ(item.data(13, Qt::DisplayRole), QVariant(0));
}

namespace
{

// A table of records sorted by one column; the node IDs in the order the sort model shows them.
std::vector<int> sortedIds(const std::vector<SurfaceItem> &records, int column, Qt::SortOrder order)
{
	core::TreeModel model;
	QStringList header;
	for (const QString &title : Item::column_titles())
		header.append(title);
	model.setHeader(header);
	for (const SurfaceItem &record : records)
		model.root()->pushBack(new Item(record));
	prof::SortModel sort;
	sort.setSourceModel(&model);
	sort.sort(column, order);
	std::vector<int> ids;
	for (int row = 0; row < sort.rowCount(); ++row)
		ids.push_back(sort.index(row, column).data(Item::NODE_ID_ROLE).toInt());
	return ids;
}

SurfaceItem record(int id, void (*fill)(SurfaceItem &, int))
{
	SurfaceItem item;
	item.node_id = id;
	fill(item, id);
	return item;
}

} // namespace

TEST(SurfaceSortModel, SortsEachColumnByItsRawValue)
{
	struct Case
	{
		const char *name;
		int column;
		void (*fill)(SurfaceItem &, int);
		std::vector<int> ascending; // of the IDs 1, 2, 3
		std::vector<int> descending = {}; // empty: the reverse (no ties)
	};
	const Case cases[] = {
		// "1.0 MB" sorts before "2.0 KB" as text; by bytes it comes last.
		{"VRAM Size", 24,
			[](SurfaceItem &item, int id) { item.vram_size = id == 1 ? 1048576 : (id == 2 ? 2048 : 4096); },
			{2, 3, 1}},
		{"Disk Size", 26, [](SurfaceItem &item, int id) { item.disk_size = id == 1 ? 5000000000LL : 10 * id; },
			{2, 3, 1}},
		{"Max Visibility", 10,
			[](SurfaceItem &item, int id) {
				item.max_visibility = id == 1 ? std::numeric_limits<double>::infinity() : (id == 2 ? 100.5 : -2.0);
			},
			{3, 2, 1}},
		{"Mesh Name", 1,
			[](SurfaceItem &item, int id) { item.mesh_name = id == 1 ? "rock" : (id == 2 ? "Tree" : "bush"); },
			{2, 3, 1}},
		{"Sum Polygons", 8,
			[](SurfaceItem &item, int id) { item.sum_polygons = id == 1 ? 6000000000ULL : 7 - id; }, {3, 2, 1}},
		{"Viewport Polygons", 5,
			[](SurfaceItem &item, int id) { item.viewport_polygons = id == 2 ? 3000000000LL : id; }, {1, 3, 2}},
		// Equal values keep their rows' order both ways.
		{"Collision", 16, [](SurfaceItem &item, int id) { item.collision = id != 2; }, {2, 1, 3}, {1, 3, 2}},
		{"Lighting Mode", 20, [](SurfaceItem &item, int id) { item.lighting_mode = id - 1; }, {3, 2, 1}},
		{"Min Parent", 13, [](SurfaceItem &item, int id) { item.min_parent = -id; }, {3, 2, 1}},
	};
	for (const Case &c : cases)
	{
		const std::vector<SurfaceItem> records = {record(1, c.fill), record(2, c.fill), record(3, c.fill)};
		EXPECT_EQ(sortedIds(records, c.column, Qt::AscendingOrder), c.ascending) << c.name;
		const std::vector<int> descending =
			c.descending.empty() ? std::vector<int>(c.ascending.rbegin(), c.ascending.rend()) : c.descending;
		EXPECT_EQ(sortedIds(records, c.column, Qt::DescendingOrder), descending) << c.name;
	}
}
