#include "cleaner/model/SimilarSearcher.h"
#include "cleaner/model/SimilarSearcherState.h"
#include "cleaner/model/UnionFind.h"

#include "SimilarGroupNames.h"
#include "TestProject.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/tbb/CallableJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/FileSystem.h>

#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <future>
#include <map>

namespace
{

using Orvanta::Image;
using Orvanta::OGUID;
using cleaner::SimilarSearcher;
using cleaner::SimilarSearcherState;

OGUID guid(int n)
{
	return OGUID(0xabc00000u + static_cast<uint32_t>(n), 1, 2, 3, 4);
}

TEST(SimilarUnionFind, JoinsBySizeAndCompressesPaths)
{
	cleaner::UnionFind sets;
	sets.init(6);
	EXPECT_EQ(sets.parents(), (Orvanta::Vector<int>{-1, -1, -1, -1, -1, -1}));
	EXPECT_EQ(sets.unite(1, 0), 1) << "equal sizes: the first argument's root stays";
	EXPECT_EQ(sets.unite(2, 0), 1) << "the larger set keeps its root";
	EXPECT_EQ(sets.unite(4, 3), 4);
	EXPECT_EQ(sets.unite(5, 3), 4);
	EXPECT_EQ(sets.unite(3, 2), 4) << "equal sizes again: the root of the first argument's set";
	EXPECT_EQ(sets.unite(0, 5), 4) << "already joined";
	EXPECT_EQ(sets.parents(), (Orvanta::Vector<int>{4, 4, 1, 4, -6, 4})) << "0 was found through 1";
	EXPECT_EQ(sets.find(2), 4);
	EXPECT_EQ(sets.parents()[2], 4) << "the whole path points at the root after a find";

	sets.init(5);
	sets.unite(3, 1);
	const auto lists = sets.sets();
	ASSERT_EQ(lists.size(), 4);
	EXPECT_EQ(lists[1], (Orvanta::Vector<int>{1, 3})) << "members ascending";
	sets.init(0);
	EXPECT_TRUE(sets.sets().empty());
}

// A run over count items with the given similar pairs, joined as the comparison does.
std::shared_ptr<SimilarSearcherState::Run> runWith(int count, const std::vector<std::pair<int, int>> &pairs)
{
	auto run = std::make_shared<SimilarSearcherState::Run>();
	run->count = count;
	for (int i = 0; i < count; ++i)
		run->items.append(guid(i));
	run->neighbours.resize(count);
	run->marks.resize(count);
	for (int &mark : run->marks)
		mark = -1;
	run->union_find.init(count);
	for (const auto &pair : pairs)
	{
		run->neighbours[pair.first].append(pair.second);
		run->neighbours[pair.second].append(pair.first);
		run->union_find.unite(pair.first, pair.second);
	}
	return run;
}

// The groups as sorted lists of item numbers, in a sorted list.
std::vector<std::vector<int>> numbers(const cleaner::GuidGroups &groups)
{
	std::vector<std::vector<int>> result;
	for (const auto &group : groups)
	{
		std::vector<int> members;
		for (const OGUID &g : group)
			for (int i = 0; i < 16; ++i)
				if (g == guid(i))
					members.push_back(i);
		std::sort(members.begin(), members.end());
		result.push_back(members);
	}
	std::sort(result.begin(), result.end());
	return result;
}

TEST(SimilarGrouping, EveryGroupIsPairwiseSimilar)
{
	using Groups = std::vector<std::vector<int>>;
	struct Case
	{
		const char *name;
		int count;
		std::vector<std::pair<int, int>> pairs;
		std::vector<Groups> allowed;
	};
	const Case cases[] = {
		{"a~b, b~c, not a~c: b takes one of them", 3, {{0, 1}, {1, 2}}, {{{0, 1}, {2}}, {{0}, {1, 2}}}},
		{"a clique", 3, {{0, 1}, {1, 2}, {0, 2}}, {{{0, 1, 2}}}},
		{"one item", 1, {}, {{{0}}}},
		{"a clique and a tail", 4, {{0, 1}, {1, 2}, {0, 2}, {2, 3}}, {{{0, 1, 2}, {3}}}},
	};
	for (const Case &c : cases)
	{
		auto run = runWith(c.count, c.pairs);
		const auto sets = run->union_find.sets();
		run->pending = sets.size();
		for (const auto &set : sets)
			cleaner::collect_groups(*run, set);
		EXPECT_EQ(run->pending, 0) << c.name;
		const Groups got = numbers(run->groups);
		EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), got), c.allowed.end()) << c.name;
	}

	auto none = runWith(0, {});
	none->pending = 1;
	cleaner::collect_groups(*none, {});
	EXPECT_TRUE(none->groups.empty());
	EXPECT_EQ(none->pending, 0);

	auto cancelled = runWith(2, {{0, 1}});
	cancelled->pending = 1;
	cancelled->cancelled = true;
	cleaner::collect_groups(*cancelled, {0, 1});
	EXPECT_TRUE(cancelled->groups.empty());
	EXPECT_EQ(cancelled->pending, 1) << "a cancelled job counts nothing";
}

TEST(SimilarGrouping, ItemsWithoutFingerprintAreNeverNeighbours)
{
	auto run = runWith(4, {});
	run->threshold = 0; // everything comparable passes
	run->fingerprints.resize(4);
	auto black = std::make_shared<Image>(4, 4, Image::FORMAT_RGB8);
	for (int i : {0, 2, 3})
		cleaner::fingerprint(run->fingerprints[i], black, 2);
	run->pending = 3;
	for (int i = 0; i < 3; ++i)
		cleaner::compare_with_later(*run, i);
	EXPECT_EQ(run->pending, 0);
	EXPECT_EQ(run->neighbours[0], (Orvanta::Vector<int>{2, 3}));
	EXPECT_TRUE(run->neighbours[1].empty());
	EXPECT_EQ(run->union_find.sets().size(), 2);
}

// A kind of asset for the tests: text assets whose file names have a picture here.
class PictureState : public SimilarSearcherState
{
public:
	PictureState(tbb::Queue *queue, std::map<QString, Orvanta::Ptr<Image>> pictures)
		: SimilarSearcherState(queue), pictures_(std::move(pictures))
	{
	}

	void collect(const Orvanta::Vector<as::Asset> &assets) override
	{
		items_.clear();
		chosen_.clear();
		for (const as::Asset &asset : assets)
		{
			const auto it = pictures_.find(QFileInfo(asset.path()).fileName());
			if (it == pictures_.end())
				continue;
			items_.append(asset.guid());
			chosen_.push_back(it->second);
		}
		prepare();
	}
	void start() override
	{
		issue_fingerprints([chosen = chosen_](int k) { return chosen[static_cast<size_t>(k)]; });
	}

	void force(int phase, int jobs, int pending)
	{
		phase_ = phase;
		jobs_ = jobs;
		run_->pending = pending;
	}

private:
	std::map<QString, Orvanta::Ptr<Image>> pictures_;
	std::vector<Orvanta::Ptr<Image>> chosen_;
};

Orvanta::Ptr<Image> picture(int r, int g, int b)
{
	auto image = std::make_shared<Image>(32, 32, Image::FORMAT_RGBA8);
	image->fill(Image::pack(r, g, b));
	return image;
}

// The searcher steps as the tab steps it: one next_state() per tick, a tick once the jobs of the
// step before are done. The ticks up to finished(), or -1.
int runToFinished(SimilarSearcher &searcher, const int &finishedCount, int maxTicks = 50)
{
	for (int tick = 1; tick <= maxTicks; ++tick)
	{
		const int before = finishedCount;
		searcher.next_state();
		if (finishedCount != before)
			return tick;
		const bool settled = QTest::qWaitFor([&searcher] {
			for (const auto &state : searcher.states())
				if (state->pending() != 0)
					return false;
			return true;
		}, 20000);
		if (!settled)
			return -1;
	}
	return -1;
}

// Opens when the test says so or ends: the queue's first job waits for it, holding the rest back.
class Gate
{
public:
	explicit Gate(tbb::Queue &queue)
	{
		auto opened = promise_.get_future().share();
		queue.enqueue(std::make_shared<tbb::CallableJob>([opened] { opened.wait(); }));
	}
	~Gate() { open(); }
	void open()
	{
		if (!open_)
			promise_.set_value();
		open_ = true;
	}

private:
	std::promise<void> promise_;
	bool open_ = false;
};

// Text assets of a small project, given pictures by the states of the tests.
class SimilarSearcherFixture : public ::testing::Test
{
protected:
	void SetUp() override
	{
		for (const char *file : {"pics/red_a.txt", "pics/red_b.txt", "pics/nearly_red.txt", "pics/blue.txt",
				 "pics/black.txt", "pics/broken.txt", "core/red_core.txt", "materials/red_m.txt", "mat/blue_mat.txt"})
			project.write(file, "x");
		// Data-relative paths are the engine's.
		Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
		assets = project.open();
		ASSERT_TRUE(assets);
	}
	void TearDown() override
	{
		if (assets)
			assets->shutdown();
		assets.reset();
		Orvanta::FileSystem::setDataPath("");
	}

	std::map<QString, Orvanta::Ptr<Image>> colours() const
	{
		return {{"red_a.txt", picture(255, 0, 0)}, {"red_b.txt", picture(255, 0, 0)},
			{"nearly_red.txt", picture(250, 0, 0)}, {"blue.txt", picture(0, 0, 255)}, {"black.txt", picture(0, 0, 0)},
			{"broken.txt", std::make_shared<Image>()}, {"red_core.txt", picture(255, 0, 0)},
			{"red_m.txt", picture(255, 0, 0)}, {"blue_mat.txt", picture(0, 0, 255)}};
	}
	std::vector<std::string> names(const cleaner::GuidGroups &groups) const { return groupNames(*assets, groups); }
	OGUID of(const QString &relative) const { return assets->asset(project.path(relative)).guid(); }

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	tbb::Queue queue;
};

TEST_F(SimilarSearcherFixture, AssetsOutsideCoreAndInsideTheFolder)
{
	SimilarSearcher searcher(assets.get(), Orvanta::Vector<std::shared_ptr<SimilarSearcherState>>{});
	auto relative = [&](const SimilarSearcher &s) {
		std::vector<std::string> paths;
		for (const as::Asset &a : s.collect_assets())
			paths.push_back(a.path().mid(project.root().size()).toStdString());
		std::sort(paths.begin(), paths.end());
		return paths;
	};
	const struct
	{
		const char *directory;
		std::vector<std::string> expected;
	} cases[] = {
		{"", {"mat/blue_mat.txt", "materials/red_m.txt", "pics/black.txt", "pics/blue.txt", "pics/broken.txt",
				 "pics/nearly_red.txt", "pics/red_a.txt", "pics/red_b.txt"}},
		{"mat", {"mat/blue_mat.txt"}},
		{"mat/", {"mat/blue_mat.txt"}},
		{"core", {}},
	};
	for (const auto &c : cases)
	{
		searcher.setDirectory(c.directory);
		EXPECT_EQ(relative(searcher), c.expected) << c.directory;
	}
}

TEST_F(SimilarSearcherFixture, GroupsOfPairwiseSimilarPictures)
{
	auto pictures = std::make_shared<PictureState>(&queue, colours());
	SimilarSearcher searcher(assets.get(), {pictures});
	int finished = 0;
	QObject::connect(&searcher, &SimilarSearcher::finished, [&finished] { ++finished; });
	EXPECT_EQ(runToFinished(searcher, finished), 1) << "idle after construction: one tick per state";

	searcher.setDirectory("pics");
	searcher.setEnabled({true});
	const struct
	{
		int threshold;
		std::vector<std::string> groups;
	} cases[] = {
		{95, {"black", "blue", "nearly_red red_a red_b"}},
		{99, {"black", "blue", "nearly_red", "red_a red_b"}},
		{0, {"black blue nearly_red red_a red_b"}},
	};
	for (const auto &c : cases)
	{
		searcher.setThreshold(c.threshold);
		searcher.start();
		finished = 0;
		ASSERT_GT(runToFinished(searcher, finished), 0) << c.threshold;
		EXPECT_EQ(finished, 1);
		EXPECT_EQ(names(searcher.results()), c.groups) << c.threshold << ": the broken picture joins nothing";
		EXPECT_EQ(searcher.progress(), 100.0);
	}
	EXPECT_EQ(searcher.similarityOf(of("pics/red_a.txt"), of("pics/red_b.txt")), 100.0);
	EXPECT_DOUBLE_EQ(searcher.similarityOf(of("pics/red_a.txt"), of("pics/nearly_red.txt")),
		(1.0 - 5.0 / 255.0) * 100.0);
	EXPECT_EQ(searcher.similarityOf(of("pics/broken.txt"), of("pics/black.txt")), 0.0);
	EXPECT_EQ(searcher.similarityOf(of("pics/red_a.txt"), of("materials/red_m.txt")), 0.0) << "not searched";

	// While a new run works, the last one's answers are gone rather than half rewritten.
	searcher.start();
	searcher.next_state();
	EXPECT_EQ(searcher.similarityOf(of("pics/red_a.txt"), of("pics/red_b.txt")), 0.0);
}

TEST_F(SimilarSearcherFixture, NoItemsPassEachPhaseInOneTick)
{
	auto pictures = std::make_shared<PictureState>(&queue, colours());
	SimilarSearcher searcher(assets.get(), {pictures});
	int finished = 0;
	QObject::connect(&searcher, &SimilarSearcher::finished, [&finished] { ++finished; });
	searcher.setEnabled({false});
	searcher.start();
	std::vector<int> phases;
	for (int tick = 0; tick < 5; ++tick)
	{
		searcher.next_state();
		phases.push_back(pictures->phase());
	}
	EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 4}));
	EXPECT_EQ(finished, 1);
	EXPECT_TRUE(searcher.results().empty());
}

TEST_F(SimilarSearcherFixture, ProgressIsTheMeanOfTheStates)
{
	auto first = std::make_shared<PictureState>(&queue, colours());
	auto second = std::make_shared<PictureState>(&queue, colours());
	SimilarSearcher searcher(assets.get(), {first, second});
	const struct
	{
		int phase0, jobs0, pending0, phase1, jobs1, pending1;
		double expected;
	} cases[] = {
		{0, 0, 0, 0, 0, 0, 0.0},
		{1, 8, 8, 0, 0, 0, 0.0},
		{1, 8, 4, 0, 0, 0, 12.5},
		{1, 8, 0, 0, 0, 0, 25.0},
		{2, 4, 2, 0, 0, 0, 37.5},
		{3, 3, 3, 0, 0, 0, 50.0},
		{4, 0, 0, 0, 0, 0, 50.0},
		{4, 0, 0, 1, 10, 5, 62.5},
		{4, 0, 0, 2, 10, 0, 100.0},
		{4, 0, 0, 4, 0, 0, 100.0},
		{1, 0, 0, 2, 0, 0, 0.0},
	};
	for (const auto &c : cases)
	{
		first->force(c.phase0, c.jobs0, c.pending0);
		second->force(c.phase1, c.jobs1, c.pending1);
		EXPECT_DOUBLE_EQ(searcher.progress(), c.expected) << c.phase0 << "/" << c.pending0 << " " << c.phase1;
	}
	first->force(4, 0, 0);
	second->force(4, 0, 0);
}

TEST_F(SimilarSearcherFixture, ACancelledSearchLeavesTheNextOneAlone)
{
	Gate gate(queue);
	auto pictures = std::make_shared<PictureState>(&queue, colours());
	auto blues = std::make_shared<PictureState>(&queue, colours());
	SimilarSearcher searcher(assets.get(), {pictures, blues});
	int finished = 0;
	QObject::connect(&searcher, &SimilarSearcher::finished, [&finished] { ++finished; });
	ASSERT_EQ(runToFinished(searcher, finished), 2);

	// The first search: other grid and threshold, its fingerprint jobs held back in the queue.
	searcher.setDirectory("pics");
	searcher.setEnabled({true, true});
	searcher.setThreshold(0);
	searcher.setComparedResolution(2);
	searcher.start();
	searcher.next_state();
	ASSERT_EQ(pictures->phase(), 1);
	ASSERT_EQ(pictures->pending(), 6);
	searcher.cancel();
	finished = 0;
	searcher.next_state();
	searcher.next_state();
	EXPECT_EQ(finished, 1) << "finished within two ticks of the cancel";
	EXPECT_TRUE(searcher.results().empty());

	// The second, right after, while the first one's jobs still wait ahead of its own.
	searcher.setDirectory("");
	searcher.setEnabled({true, false});
	searcher.setThreshold(99);
	searcher.setComparedResolution(8);
	searcher.start();
	searcher.next_state();
	EXPECT_EQ(pictures->pending(), 8);
	gate.open();
	finished = 0;
	ASSERT_GT(runToFinished(searcher, finished), 0);
	EXPECT_EQ(finished, 1);
	EXPECT_EQ(pictures->pending(), 0);
	EXPECT_EQ(names(searcher.results()),
		(std::vector<std::string>{"black", "blue blue_mat", "nearly_red", "red_a red_b red_m"}));
	EXPECT_EQ(searcher.similarityOf(of("pics/red_a.txt"), of("materials/red_m.txt")), 100.0);
}

} // namespace
