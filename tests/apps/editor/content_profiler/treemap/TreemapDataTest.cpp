#include "TreemapFakes.h"

#include <zedaraveri/mat/ThumbnailProvider.h>

#include <gtest/gtest.h>

#include <QPixmap>
#include <QSignalSpy>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <limits>

namespace
{

using widgets::GroupByDefault;

TestItem keyed(int id, double weight, const Orvanta::OGUID &guid = Orvanta::OGUID())
{
	return testItem(id, weight, QString(), QString(), guid);
}

void show(TestData &data, const std::vector<TestItem> &items)
{
	data.set_items(itemsOf(items));
	data.set_value(weightOf);
	data.set_group_algo(std::make_unique<GroupByDefault<TestItem>>());
}

QIcon filled(Qt::GlobalColor color)
{
	QPixmap pixmap(4, 4);
	pixmap.fill(color);
	return QIcon(pixmap);
}

TEST(TreemapData, RectanglesAreTheUnitResultTimesAThousandWithTextAndGroupColours)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	show(*data, {keyed(7, 1), keyed(8, 3)});

	EXPECT_EQ(data->scene().sceneRect(), QRectF(0, 0, 1000, 1000));
	ASSERT_EQ(data->rect_items().size(), 2);
	const widgets::TreemapRect *second = data->rect_items()[1];
	ASSERT_NE(second, nullptr);
	EXPECT_EQ(second->rect(), QRectF(250, 0, 750, 1000));
	EXPECT_EQ(second->getText(), "item 8");
	const widgets::TreemapColorProvider colors;
	EXPECT_EQ(second->getNormalColor(), colors.getNormalColor(0));
	EXPECT_EQ(second->getSelectionColor(), colors.getSelectionColor(0));
	EXPECT_EQ(second->scene(), &data->scene());
}

// A rectangle too small for the single-precision millionth in either side, or not a number, is
// not drawn; a negative size counts by its magnitude.
TEST(TreemapData, ARectangleTooSmallToDrawGetsNoItem)
{
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const struct
	{
		QRectF unit;
		bool drawn;
	} cases[] = {
		{QRectF(0, 0, 0.5, 0.5), true},
		{QRectF(0.5, 0.5, 0, 0.5), false},
		{QRectF(0.5, 0.5, 0.5, 0), false},
		{QRectF(0, 0, 1e-9, 0.5), true}, // 1e-6 after scaling: above the float millionth
		{QRectF(0, 0, 0.5, 9.9e-10), false},
		{QRectF(0, 0, nan, 0.5), false},
		{QRectF(0, 0, -0.001, 0.5), true},
	};
	std::vector<PartitionCall> calls;
	RecordingPartition *partition = nullptr;
	auto data = makeData(&calls, &partition);
	std::vector<TestItem> items;
	Orvanta::Vector<QRectF> answer;
	for (int i = 0; i < int(std::size(cases)); ++i)
	{
		items.push_back(keyed(i, 1));
		answer.append(cases[i].unit);
	}
	partition->answers.push_back(answer);
	show(*data, items);

	int drawn = 0;
	for (int i = 0; i < int(std::size(cases)); ++i)
	{
		EXPECT_EQ(data->rect_items()[i] != nullptr, cases[i].drawn) << "case " << i;
		drawn += cases[i].drawn;
	}
	EXPECT_EQ(data->scene().items().size(), drawn);
}

TEST(TreemapData, AZeroValueGetsNoRectangleAndCannotBeSelected)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	show(*data, {keyed(1, 0), keyed(2, 1)});
	EXPECT_EQ(data->rect_items()[0], nullptr);
	data->selection().select_keys({1});
	EXPECT_TRUE(data->scene().selectedItems().isEmpty());
	EXPECT_TRUE(data->selection().selected_keys().empty());
}

TEST(TreemapSelection, SelectKeysAndSelectedKeysRoundTrip)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	show(*data, {keyed(1, 1), keyed(2, 1), keyed(3, 1), keyed(4, 1)});
	QSignalSpy changed(&data->selection(), &widgets::TreemapSelectionBase::selectionChanged);

	data->selection().select_keys({3, 99, 1});
	Orvanta::Vector<int> keys = data->selection().selected_keys();
	std::sort(keys.begin(), keys.end());
	EXPECT_EQ(keys, (Orvanta::Vector<int>{1, 3}));
	EXPECT_GE(changed.count(), 1);

	// Without clearing first.
	data->selection().select_keys({4});
	EXPECT_EQ(data->selection().selected_keys().size(), 3);
}

// The key index keeps the later of two items with one key; the selected keys keep repeats.
TEST(TreemapSelection, ALaterItemWithTheSameKeyWinsAndRepeatsAreKept)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	show(*data, {keyed(5, 1), keyed(6, 1), keyed(5, 1)});

	data->selection().select_keys({5});
	EXPECT_FALSE(data->rect_items()[0]->isSelected());
	EXPECT_TRUE(data->rect_items()[2]->isSelected());

	data->rect_items()[0]->setSelected(true);
	EXPECT_EQ(data->selection().selected_keys(), (Orvanta::Vector<int>{5, 5}));
}

TEST(TreemapSelection, ARebuildDropsTheOldRectanglesFromTheSelection)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	show(*data, {keyed(1, 1), keyed(2, 1)});
	data->selection().select_keys({1, 2});
	data->set_items(itemsOf({keyed(3, 1)}));
	data->rebuild();
	EXPECT_TRUE(data->selection().selected_keys().empty());
	data->selection().select_keys({1, 3});
	EXPECT_EQ(data->selection().selected_keys(), (Orvanta::Vector<int>{3}));
}

TEST(TreemapData, ALateThumbnailReplacesTheIconOfEveryRectangleOfItsGuid)
{
	const Orvanta::OGUID mesh(1, 2, 3, 4, 5);
	const Orvanta::OGUID other(9, 9, 9, 9, 9);
	ThumbnailProvider provider;
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls, nullptr, &provider);
	show(*data, {keyed(1, 1, mesh), keyed(2, 1, other), keyed(3, 1, mesh), keyed(4, 0, mesh)});
	for (const widgets::TreemapRect *rect : data->rect_items())
		EXPECT_TRUE(!rect || rect->getIcon().isNull());

	const QIcon icon = filled(Qt::red);
	emit provider.updateThumbnail(mesh, icon);
	EXPECT_EQ(data->rect_items()[0]->getIcon().cacheKey(), icon.cacheKey());
	EXPECT_EQ(data->rect_items()[2]->getIcon().cacheKey(), icon.cacheKey());
	EXPECT_TRUE(data->rect_items()[1]->getIcon().isNull());
	EXPECT_EQ(data->rect_items()[3], nullptr);
}

// The provider may go first at shutdown; the treemap then shows no icons.
TEST(TreemapData, OutlivesItsThumbnailProvider)
{
	auto provider = std::make_unique<ThumbnailProvider>();
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls, nullptr, provider.get());
	show(*data, {keyed(1, 1, Orvanta::OGUID(1, 2, 3, 4, 5))});
	provider.reset();
	data->rebuild();
	EXPECT_TRUE(data->rect_items()[0]->getIcon().isNull());
}

class CountingGroupAlgo : public GroupByDefault<TestItem>
{
public:
	CountingGroupAlgo(int *groups, bool *deleted) : groups_(groups), deleted_(deleted) {}
	~CountingGroupAlgo() override { *deleted_ = true; }
	widgets::TreemapGroupResult group(const TestData &data) override
	{
		++*groups_;
		return GroupByDefault<TestItem>::group(data);
	}

private:
	int *groups_;
	bool *deleted_;
};

TEST(TreemapData, ANewGroupingReplacesTheOldAndLaysOutAtOnce)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	data->set_items(itemsOf({keyed(1, 1)}));
	data->set_value(weightOf);
	int firstGroups = 0, secondGroups = 0;
	bool firstDeleted = false, secondDeleted = false;
	data->set_group_algo(std::make_unique<CountingGroupAlgo>(&firstGroups, &firstDeleted));
	EXPECT_EQ(firstGroups, 1);
	data->set_group_algo(std::make_unique<CountingGroupAlgo>(&secondGroups, &secondDeleted));
	EXPECT_TRUE(firstDeleted);
	EXPECT_EQ(firstGroups, 1);
	EXPECT_EQ(secondGroups, 1);
	EXPECT_FALSE(secondDeleted);

	// A new value function waits for the caller's rebuild.
	data->set_value([](const TestItem &) { return 2.0; });
	EXPECT_EQ(secondGroups, 1);
	data->rebuild();
	EXPECT_EQ(secondGroups, 2);
	// The grouping lives as long as the data, which goes before the flags it writes to.
	data.reset();
	EXPECT_TRUE(secondDeleted);
}

} // namespace
