#include "TreemapFakes.h"

#include "content_profiler/treemap/TreemapDirectoryPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace
{

using widgets::GroupByDefault;
using widgets::GroupByDir;

TestItem fileItem(int id, const QString &path, double weight)
{
	return testItem(id, weight, path);
}

TestItem groupItem(int id, const QString &group, double weight)
{
	return testItem(id, weight, QString(), group);
}

void layOut(TestData &data, const std::vector<TestItem> &items, std::unique_ptr<widgets::ITreemapGroupAlgo<TestItem>> algo)
{
	data.set_items(itemsOf(items));
	data.set_value(weightOf);
	data.set_group_algo(std::move(algo));
}

// What the fake partition answers, without recording it with the data's calls.
Orvanta::Vector<QRectF> slices(const Orvanta::Vector<double> &weights, const QRectF &rect)
{
	std::vector<PartitionCall> scratch;
	return RecordingPartition(&scratch).partition(weights, rect);
}

TEST(TreemapGroupByDefault, OneSplitOfTheUnitSquareAllInGroupZero)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	layOut(*data, {fileItem(1, "", 1), fileItem(2, "", 3), fileItem(3, "", 0)},
		std::make_unique<GroupByDefault<TestItem>>());

	ASSERT_EQ(calls.size(), 1u);
	EXPECT_EQ(calls[0].weights, (std::vector<double>{1, 3, 0}));
	EXPECT_EQ(calls[0].rect, QRectF(0, 0, 1, 1));
	EXPECT_EQ(data->groups(), (Orvanta::Vector<int>{0, 0, 0}));
	EXPECT_EQ(data->rects(), (Orvanta::Vector<QRectF>{QRectF(0, 0, 0.25, 1), QRectF(0.25, 0, 0.75, 1),
		QRectF(1, 0, 0, 1)}));
}

TEST(TreemapGroupByKey, SplitsAmongGroupsThenInsideEachGroupInIndexOrder)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	const std::vector<TestItem> items = {groupItem(0, "b", 1), groupItem(1, "a", 2), groupItem(2, "b", 4),
		groupItem(3, "c", 8), groupItem(4, "a", 16), groupItem(5, "b", 32)};
	layOut(*data, items, std::make_unique<GroupByTestGroup>());

	// One call for the groups, one for each group.
	ASSERT_EQ(calls.size(), 4u);
	EXPECT_EQ(calls[0].rect, QRectF(0, 0, 1, 1));
	const std::map<QString, std::vector<double>> members = {{"a", {2, 16}}, {"b", {1, 4, 32}}, {"c", {8}}};
	const std::map<QString, double> sums = {{"a", 18}, {"b", 37}, {"c", 8}};
	ASSERT_EQ(calls[0].weights.size(), 3u);
	const Orvanta::Vector<int> &groups = data->groups();
	for (int g = 0; g < 3; ++g)
	{
		// Which key group g is, from any of its items.
		QString key;
		for (int i = 0; i < int(items.size()); ++i)
			if (groups[i] == g)
				key = items[i].group;
		ASSERT_FALSE(key.isEmpty()) << "group " << g << " has no item";
		EXPECT_EQ(calls[0].weights[g], sums.at(key)) << key.toStdString();
		EXPECT_EQ(calls[g + 1].weights, members.at(key)) << key.toStdString();
		EXPECT_EQ(calls[g + 1].rect,
			slices({calls[0].weights[0], calls[0].weights[1], calls[0].weights[2]}, QRectF(0, 0, 1, 1))[g]);
	}
	for (int i = 0; i < int(items.size()); ++i)
		for (int j = 0; j < int(items.size()); ++j)
			EXPECT_EQ(groups[i] == groups[j], items[i].group == items[j].group) << i << " " << j;
}

// The group order comes from the key table, which holds no state of its own between runs.
TEST(TreemapGroupByKey, TheSameItemsGiveTheSameGroupsInEveryRun)
{
	std::vector<TestItem> items;
	for (int i = 0; i < 200; ++i)
		items.push_back(groupItem(i, QStringLiteral("key%1").arg(i % 37), 1 + i % 5));

	std::vector<PartitionCall> firstCalls;
	auto first = makeData(&firstCalls);
	layOut(*first, items, std::make_unique<GroupByTestGroup>());
	std::vector<PartitionCall> secondCalls;
	auto second = makeData(&secondCalls);
	layOut(*second, items, std::make_unique<GroupByTestGroup>());

	EXPECT_EQ(first->groups(), second->groups());
	EXPECT_EQ(first->rects(), second->rects());
	ASSERT_EQ(firstCalls.size(), 38u);
}

TEST(TreemapGroupByKey, OneKeyForAllIsGroupZeroOverTheWholeSquare)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	layOut(*data, {groupItem(0, "x", 1), groupItem(1, "x", 1)}, std::make_unique<GroupByTestGroup>());
	ASSERT_EQ(calls.size(), 2u);
	EXPECT_EQ(calls[1].rect, QRectF(0, 0, 1, 1));
	EXPECT_EQ(data->groups(), (Orvanta::Vector<int>{0, 0}));
}

TEST(TreemapGroupByExt, KeepsTheLetterCaseOfTheExtension)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	layOut(*data, {fileItem(0, "a/A.PNG", 1), fileItem(1, "b.png", 1), fileItem(2, "c/d.png", 1),
		fileItem(3, "noext", 1)}, widgets::createGroupByExt<TestItem>());
	const Orvanta::Vector<int> &groups = data->groups();
	EXPECT_NE(groups[0], groups[1]);
	EXPECT_EQ(groups[1], groups[2]);
	EXPECT_NE(groups[3], groups[1]);
	EXPECT_NE(groups[3], groups[0]);
}

TEST(TreemapDirectoryPath, StepsUpToTheEmptyPathOrARootThatIsItsOwnParent)
{
	const std::pair<QString, QString> cases[] = {
		{"a/b/c.png", "a/b"},
		{"a/b", "a"},
		{"a", ""},
		{"", ""},
		{"/x/y.png", "/x"},
		{"/x", "/"},
		{"/", "/"}, // its own parent: the walk stops there
		{"a/b/", "a/b"},
		{"a//b.png", "a"},
	};
	for (const auto &c : cases)
		EXPECT_EQ(widgets::parentDirectory(c.first), c.second) << c.first.toStdString();
}

TEST(TreemapGroupByDir, SubfoldersAreLaidOutAndNumberedBeforeTheirParentsFiles)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	layOut(*data, {fileItem(0, "a/b/x.png", 1), fileItem(1, "a/y.png", 2), fileItem(2, "c/z.png", 4),
		fileItem(3, "root.png", 8), fileItem(4, "a/b/w.png", 16)},
		std::make_unique<GroupByDir<TestItem>>());

	// The root: its own files first, then "a" (seen first, through a/b) and "c".
	ASSERT_EQ(calls.size(), 6u);
	EXPECT_EQ(calls[0].weights, (std::vector<double>{8, 19, 4}));
	EXPECT_EQ(calls[0].rect, QRectF(0, 0, 1, 1));
	const Orvanta::Vector<QRectF> root = slices({8, 19, 4}, QRectF(0, 0, 1, 1));
	EXPECT_EQ(calls[1].weights, (std::vector<double>{2, 17})); // "a": its file, then "a/b"
	EXPECT_EQ(calls[1].rect, root[1]);
	EXPECT_EQ(calls[2].weights, (std::vector<double>{1, 16})); // the files of "a/b"
	EXPECT_EQ(calls[3].weights, (std::vector<double>{2})); // the file of "a", after its subfolder
	EXPECT_EQ(calls[4].weights, (std::vector<double>{4})); // "c"
	EXPECT_EQ(calls[4].rect, root[2]);
	EXPECT_EQ(calls[5].weights, (std::vector<double>{8})); // the root's file, in the root's first part
	EXPECT_EQ(calls[5].rect, root[0]);
	EXPECT_EQ(data->groups(), (Orvanta::Vector<int>{0, 1, 2, 3, 0}));
}

TEST(TreemapGroupByDir, AFolderOfFoldersOnlyWeighsZeroAndHasNoGroup)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	layOut(*data, {fileItem(0, "p/q/r.png", 5), fileItem(1, "p/s/t.png", 3)},
		std::make_unique<GroupByDir<TestItem>>());

	ASSERT_EQ(calls.size(), 4u);
	EXPECT_EQ(calls[0].weights, (std::vector<double>{0, 8})); // the root: no files, "p"
	EXPECT_EQ(calls[1].weights, (std::vector<double>{0, 5, 3})); // "p": no files, "p/q", "p/s"
	EXPECT_EQ(calls[2].weights, (std::vector<double>{5}));
	EXPECT_EQ(calls[3].weights, (std::vector<double>{3}));
	EXPECT_EQ(data->groups(), (Orvanta::Vector<int>{0, 1}));
}

TEST(TreemapGroupByDir, ARootThatIsItsOwnParentEndsTheWalk)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	layOut(*data, {fileItem(0, "/x/y.png", 2), fileItem(1, "/z.png", 1)}, std::make_unique<GroupByDir<TestItem>>());

	// "" holds "/", which holds its file z.png and "/x".
	ASSERT_EQ(calls.size(), 4u);
	EXPECT_EQ(calls[0].weights, (std::vector<double>{0, 3}));
	EXPECT_EQ(calls[1].weights, (std::vector<double>{1, 2}));
	EXPECT_EQ(calls[2].weights, (std::vector<double>{2}));
	EXPECT_EQ(calls[3].weights, (std::vector<double>{1}));
	EXPECT_EQ(data->groups(), (Orvanta::Vector<int>{0, 1}));
}

// An infinite "Max Visibility" or a NaN must not reach the partition, nor a group's sum.
TEST(TreemapGrouping, ValuesThatAreNotFiniteOrNegativeWeighZero)
{
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const double inf = std::numeric_limits<double>::infinity();
	std::vector<TestItem> items = {fileItem(0, "d/a", nan), fileItem(1, "d/b", inf), fileItem(2, "d/c", -3),
		fileItem(3, "d/d", -inf), fileItem(4, "d/e", 2)};
	for (TestItem &item : items)
		item.group = "g";
	const std::vector<double> sanitised = {0, 0, 0, 0, 2};

	std::vector<std::function<std::unique_ptr<widgets::ITreemapGroupAlgo<TestItem>>()>> algos = {
		[] { return std::make_unique<GroupByDefault<TestItem>>(); },
		[] { return std::make_unique<GroupByTestGroup>(); },
		[] { return std::make_unique<GroupByDir<TestItem>>(); },
	};
	for (size_t a = 0; a < algos.size(); ++a)
	{
		std::vector<PartitionCall> calls;
		auto data = makeData(&calls);
		layOut(*data, items, algos[a]());
		ASSERT_FALSE(calls.empty());
		for (const PartitionCall &call : calls)
			for (double w : call.weights)
				EXPECT_TRUE(std::isfinite(w) && w >= 0 && w <= 2) << "algorithm " << a << " weight " << w;
		EXPECT_EQ(calls.back().weights, sanitised) << "algorithm " << a;
	}
}

// Laying out asks every value: without a value function nothing is laid out, and nothing throws.
TEST(TreemapGrouping, NoValueFunctionLaysOutNothing)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	data->set_items(itemsOf({fileItem(0, "a/b", 1), fileItem(1, "c", 2)}));
	EXPECT_NO_THROW(data->set_group_algo(std::make_unique<GroupByDir<TestItem>>()));
	EXPECT_NO_THROW(data->rebuild());
	EXPECT_TRUE(calls.empty());
	EXPECT_EQ(data->rects(), (Orvanta::Vector<QRectF>{QRectF(), QRectF()}));
	EXPECT_EQ(data->rect_items(), (Orvanta::Vector<widgets::TreemapRect *>{nullptr, nullptr}));
	EXPECT_TRUE(data->scene().items().isEmpty());
}

TEST(TreemapGrouping, NoItemsGiveEmptyResults)
{
	std::vector<PartitionCall> calls;
	auto data = makeData(&calls);
	data->set_value(weightOf);
	data->set_group_algo(std::make_unique<GroupByDir<TestItem>>());
	EXPECT_TRUE(data->rects().empty());
	data->set_group_algo(std::make_unique<GroupByTestGroup>());
	EXPECT_TRUE(data->rects().empty());
	EXPECT_TRUE(data->groups().empty());
}

} // namespace
