#include <packages/UserSelection.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace
{

Orvanta::OGUID guid(int n)
{
	return Orvanta::OGUID(static_cast<uint32_t>(n), 0, 0, 0, 1);
}

Orvanta::Vector<Orvanta::OGUID> guids(const std::vector<int> &numbers)
{
	Orvanta::Vector<Orvanta::OGUID> result;
	for (const int n : numbers)
		result.append(guid(n));
	return result;
}

Orvanta::Vector<Orvanta::String> paths(const char *prefix, int count)
{
	Orvanta::Vector<Orvanta::String> result;
	for (int i = 0; i < count; ++i)
		result.append(Orvanta::String::format("/project/data/%s%d.txt", prefix, i));
	return result;
}

struct AddCase
{
	const char *name;
	std::vector<int> held_assets;
	int held_paths;
	std::vector<int> added_assets;
	int added_paths;
};

class UserSelectionAdd : public ::testing::TestWithParam<AddCase>
{
};

// The graph reads each addition as the last n entries of each list, so the counts must match what
// was appended, and the entries must arrive in order behind what was held.
TEST_P(UserSelectionAdd, AppendsBehindWhatWasHeldAndAnnouncesTheCounts)
{
	const AddCase &row = GetParam();
	pkg::UserSelection selection;
	selection.add_assets(guids(row.held_assets), paths("held", row.held_paths));

	QSignalSpy added(&selection, &pkg::UserSelection::onAdded);
	QSignalSpy paths_added(&selection, &pkg::UserSelection::onPathsAdded);
	Orvanta::Vector<Orvanta::OGUID> ids = guids(row.added_assets);
	Orvanta::Vector<Orvanta::String> new_paths = paths("new", row.added_paths);
	selection.add_assets(std::move(ids), std::move(new_paths));

	EXPECT_TRUE(ids.empty());
	EXPECT_TRUE(new_paths.empty());
	ASSERT_EQ(added.count(), 1);
	EXPECT_EQ(added[0][0].toInt(), static_cast<int>(row.added_assets.size()));
	EXPECT_EQ(added[0][1].toInt(), row.added_paths);
	EXPECT_EQ(paths_added.count(), 0);

	Orvanta::Vector<Orvanta::OGUID> expected_assets = guids(row.held_assets);
	expected_assets.append(guids(row.added_assets));
	Orvanta::Vector<Orvanta::String> expected_paths = paths("held", row.held_paths);
	expected_paths.append(paths("new", row.added_paths));
	EXPECT_TRUE(selection.assets() == expected_assets);
	EXPECT_TRUE(selection.paths() == expected_paths);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserSelectionAdd,
	::testing::Values(AddCase{"ThreeAndTwoOnFiveAndFour", {1, 2, 3, 4, 5}, 4, {6, 7, 8}, 2},
		AddCase{"NothingStillAnnounced", {1}, 1, {}, 0},
		AddCase{"SameIdTwiceKeptTwice", {7}, 0, {7, 7}, 1}),
	[](const ::testing::TestParamInfo<AddCase> &info) { return std::string(info.param.name); });

TEST(UserSelection, AddPathsAppendsAndAnnouncesOnlyPaths)
{
	pkg::UserSelection selection;
	selection.add_assets(guids({1}), paths("held", 2));
	QSignalSpy paths_added(&selection, &pkg::UserSelection::onPathsAdded);
	QSignalSpy added(&selection, &pkg::UserSelection::onAdded);

	Orvanta::Vector<Orvanta::String> new_paths = paths("new", 3);
	selection.add_paths(std::move(new_paths));

	EXPECT_TRUE(new_paths.empty());
	ASSERT_EQ(paths_added.count(), 1);
	EXPECT_EQ(paths_added[0][0].toInt(), 3);
	EXPECT_EQ(added.count(), 0);
	EXPECT_EQ(selection.assets().size(), 1);
	ASSERT_EQ(selection.paths().size(), 5);
	EXPECT_EQ(selection.paths()[4], paths("new", 3)[2]);
}

TEST(UserSelection, ClearEmptiesBothListsAndAnnouncesEvenWhenEmpty)
{
	pkg::UserSelection selection;
	QSignalSpy cleared(&selection, &pkg::UserSelection::cleared);
	selection.clear();
	EXPECT_EQ(cleared.count(), 1);

	selection.add_assets(guids({1, 2}), paths("held", 2));
	selection.clear();
	EXPECT_EQ(cleared.count(), 2);
	EXPECT_TRUE(selection.assets().empty());
	EXPECT_TRUE(selection.paths().empty());
}

} // namespace
