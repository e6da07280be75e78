#include <packages/DepGraph.h>
#include <packages/UserSelection.h>

#include "TestProject.h"

#include <zedaraveri/as/AssetManager.h>

#include <Orvanta/FileSystem.h>

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// Records and GUIDs by number: asset n has the GUID n, its runtimes 100 + n, 200 + n, ...; 0 is empty.
Orvanta::OGUID id(int n)
{
	return n == 0 ? Orvanta::OGUID() : Orvanta::OGUID(static_cast<uint32_t>(n), 0xabc, 0, 0, 0);
}

struct Record
{
	int asset;
	int guid;
	int file_guid = 0; // 0: the same as guid
	std::vector<int> used = {};
	std::vector<int> second = {};
	std::vector<int> descendants = {};
	int parent = 0;
};

Orvanta::HashSet<Orvanta::OGUID> id_set(const std::vector<int> &numbers)
{
	Orvanta::HashSet<Orvanta::OGUID> set;
	for (const int n : numbers)
		set.append(id(n));
	return set;
}

Orvanta::Vector<deps::FileDependencies> records(const std::vector<Record> &rows)
{
	Orvanta::Vector<deps::FileDependencies> result;
	for (const Record &row : rows)
	{
		deps::FileDependencies record;
		record.asset_guid = id(row.asset);
		record.guid = id(row.guid);
		record.file_guid = id(row.file_guid == 0 ? row.guid : row.file_guid);
		record.direct_uses = id_set(row.used);
		record.references = id_set(row.second);
		record.more_references = id_set(row.descendants);
		record.linked_guid = id(row.parent);
		result.append(record);
	}
	return result;
}

std::set<int> numbers(const Orvanta::HashSet<Orvanta::OGUID> &set)
{
	std::set<int> result;
	for (const Orvanta::OGUID &guid : set)
		result.insert(static_cast<int>(guid.word(0)));
	return result;
}

Orvanta::Vector<Orvanta::OGUID> ids(const std::vector<int> &numbers)
{
	Orvanta::Vector<Orvanta::OGUID> result;
	for (const int n : numbers)
		result.append(id(n));
	return result;
}

// A graph over hand-made records. The asset manager is never asked: only GUIDs are selected.
class DepGraphRecords : public ::testing::Test
{
protected:
	void use(const std::vector<Record> &rows)
	{
		source = records(rows);
		graph.set_source(&source);
	}
	void select(const std::vector<int> &assets) { selection.add_assets(ids(assets), {}); }

	as::AssetManager assets;
	pkg::UserSelection selection;
	pkg::DepGraph graph{&selection, &assets};
	Orvanta::Vector<deps::FileDependencies> source;
};

struct WalkCase
{
	const char *name;
	std::vector<Record> records;
	std::vector<int> roots;
	std::set<int> dependencies;
};

class DepGraphWalk : public DepGraphRecords, public ::testing::WithParamInterface<WalkCase>
{
};

TEST_P(DepGraphWalk, ReachesTheDependenciesOfTheRoots)
{
	use(GetParam().records);
	QSignalSpy changed(&graph, &pkg::DepGraph::onChanged);
	select(GetParam().roots);

	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(numbers(graph.roots()), std::set<int>(GetParam().roots.begin(), GetParam().roots.end()));
	EXPECT_EQ(numbers(graph.dependencies()), GetParam().dependencies);
	for (const int n : GetParam().dependencies)
		EXPECT_TRUE(graph.lookup_guid(id(n))) << n;
}

INSTANTIATE_TEST_SUITE_P(Cases, DepGraphWalk,
	::testing::Values(
		WalkCase{"Chain", {{1, 1, 0, {2}}, {2, 2, 0, {3}}, {3, 3}, {4, 4}}, {1}, {2, 3}},
		// Each record is queued once, or the walk would not end.
		WalkCase{"Cycle", {{1, 1, 0, {2}}, {2, 2, 0, {3}}, {3, 3, 0, {1}}}, {2}, {1, 3}},
		// A plain text file has no asset: it passes the walk on and adds nothing itself.
		WalkCase{"EmptyAssetPassesOn", {{1, 1, 0, {50}}, {0, 50, 0, {3}}, {3, 3}}, {1}, {3}},
		// A runtime known to the engine under its file GUID.
		WalkCase{"KeyIsAFileId", {{1, 1, 0, {301}}, {2, 201, 301}}, {1}, {2}},
		WalkCase{"SecondSetDescendantsAndParent",
			{{1, 1, 0, {}, {2}, {101}}, {2, 2}, {5, 101}, {3, 3, 0, {}, {}, {}, 4}, {4, 4}}, {1, 3}, {2, 4, 5}},
		// A runtime reaches its asset through the asset field, which is followed as a reference too.
		WalkCase{"RuntimeReachesItsAsset", {{1, 1, 0, {102}}, {2, 102, 0, {}, {}, {}, 2}, {2, 2, 0, {3}}, {3, 3}},
			{1}, {2, 3}},
		WalkCase{"UnknownReferenceNotFollowed", {{1, 1, 0, {99}}}, {1}, {}},
		WalkCase{"RootWithoutRecordStaysAlone", {{1, 1, 0, {2}}, {2, 2}}, {77}, {}},
		WalkCase{"RootReachedFromRootIsNoDependency", {{1, 1, 0, {2}}, {2, 2, 0, {3}}, {3, 3}}, {1, 2}, {3}},
		WalkCase{"NoRecordsAtAll", {}, {1}, {}},
		// A record without a key would otherwise be the target of every empty parent and asset field.
		WalkCase{"RecordWithoutKeyIsReachedByNothing", {{1, 1}, {5, 0}}, {1}, {}}),
	[](const ::testing::TestParamInfo<WalkCase> &info) { return std::string(info.param.name); });

TEST_F(DepGraphRecords, SelectingADependencyMakesItARootAndTheNextPassAddsNothing)
{
	use({{1, 1, 0, {2}}, {2, 2, 0, {3}}, {3, 3}});
	select({1});
	ASSERT_EQ(numbers(graph.dependencies()), (std::set<int>{2, 3}));

	QSignalSpy changed(&graph, &pkg::DepGraph::onChanged);
	select({2});
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(numbers(graph.roots()), (std::set<int>{1, 2}));
	EXPECT_EQ(numbers(graph.dependencies()), (std::set<int>{3}));
	EXPECT_TRUE(graph.lookup_guid(id(2)));
	EXPECT_FALSE(graph.lookup_guid(id(4)));
}

// An id that did not parse is the empty one: it must not stand in the graph as an asset.
TEST_F(DepGraphRecords, TheEmptyIdIsNoRoot)
{
	use({{1, 1, 0, {2}}, {2, 2}});
	select({0, 1, 0});
	EXPECT_EQ(numbers(graph.roots()), (std::set<int>{1}));
	EXPECT_EQ(numbers(graph.dependencies()), (std::set<int>{2}));
	EXPECT_FALSE(graph.lookup_guid(Orvanta::OGUID()));
}

TEST_F(DepGraphRecords, ANewAnalysisUsesOnlyItsOwnRecords)
{
	use({{1, 1, 0, {2}}, {2, 2}});
	select({1});
	ASSERT_EQ(numbers(graph.dependencies()), (std::set<int>{2}));

	// Record 2 is gone; the number it had now belongs to asset 5, which nothing refers to.
	QSignalSpy changed(&graph, &pkg::DepGraph::onChanged);
	use({{1, 1, 0, {2}}, {5, 5}});
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(numbers(graph.roots()), (std::set<int>{1}));
	EXPECT_TRUE(graph.dependencies().empty());

	use({{1, 1, 0, {6}}, {5, 5}, {6, 6}});
	EXPECT_EQ(numbers(graph.dependencies()), (std::set<int>{6}));
}

TEST_F(DepGraphRecords, ResetEmptiesEverythingAndTheNextAdditionWalksAgain)
{
	TempFolder folder;
	use({{1, 1, 0, {2}}, {2, 2, 0, {3}}, {3, 3}});
	select({1});
	selection.add_paths({folder.write("plain.txt", "plain").toUtf8().constData()});
	ASSERT_EQ(numbers(graph.dependencies()), (std::set<int>{2, 3}));
	ASSERT_EQ(graph.files().size(), 1);

	QSignalSpy changed(&graph, &pkg::DepGraph::onChanged);
	QSignalSpy reseted(&graph, &pkg::DepGraph::onReseted);
	selection.clear();
	EXPECT_EQ(reseted.count(), 1);
	EXPECT_EQ(changed.count(), 0);
	EXPECT_TRUE(graph.roots().empty());
	EXPECT_TRUE(graph.dependencies().empty());
	EXPECT_TRUE(graph.files().empty());

	// Records 2 and 3 were reached before the reset; they must be walked again.
	select({2});
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(numbers(graph.dependencies()), (std::set<int>{3}));
}

// Picked folders over a real project: asset files become roots, other files plain files.
class DepGraphFolders : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.write("pack/a.mesh", "{\"format\": 1, \"vertices\": []}");
		project.write("pack/deep/b.mesh", "{\"format\": 1, \"vertices\": []}");
		project.write("pack/notes.zzz", "notes");
		Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
		assets = project.open();
		ASSERT_NE(assets, nullptr);
		a = assets->asset(project.path("pack/a.mesh")).guid();
		b = assets->asset(project.path("pack/deep/b.mesh")).guid();
		ASSERT_FALSE(a.isEmpty());
		ASSERT_FALSE(b.isEmpty());
		ASSERT_TRUE(QFile::exists(project.path("pack/a.mesh.meta")));
		graph = std::make_unique<pkg::DepGraph>(&selection, assets.get());
		graph->set_source(&source);
	}
	void TearDown() override
	{
		graph.reset();
		if (assets)
			assets->shutdown();
		Orvanta::FileSystem::setDataPath("");
	}

	static Orvanta::String utf8(const QString &path) { return Orvanta::String(path.toUtf8().constData()); }

	std::set<std::string> files() const
	{
		std::set<std::string> result;
		for (const Orvanta::String &path : graph->files())
			result.insert(path.str());
		return result;
	}

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	pkg::UserSelection selection;
	std::unique_ptr<pkg::DepGraph> graph;
	Orvanta::Vector<deps::FileDependencies> source;
	Orvanta::OGUID a;
	Orvanta::OGUID b;
};

TEST_F(DepGraphFolders, AFolderGivesItsAssetsAsRootsAndItsOtherFilesWithoutTheSidecars)
{
	TempFolder outside;
	const QString elsewhere = outside.write("kit/x.mesh.meta", "a sidecar outside the data folder");

	QSignalSpy changed(graph.get(), &pkg::DepGraph::onChanged);
	selection.add_assets({}, {utf8(project.path("pack")), utf8(outside.file("kit"))});

	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(graph->roots().size(), 2);
	EXPECT_TRUE(graph->roots().contains(a));
	EXPECT_TRUE(graph->roots().contains(b));
	EXPECT_EQ(files(), (std::set<std::string>{project.path("pack/notes.zzz").toStdString(), elsewhere.toStdString()}));
	EXPECT_TRUE(graph->lookup_path(utf8(project.path("pack/notes.zzz"))));
}

TEST_F(DepGraphFolders, APickedFileIsAnAssetOrAPlainFile)
{
	selection.add_paths({utf8(project.path("pack/deep/b.mesh")), utf8(project.path("pack/notes.zzz")),
		utf8(project.path("pack/a.mesh.meta"))});
	EXPECT_EQ(graph->roots().size(), 1);
	EXPECT_TRUE(graph->roots().contains(b));
	EXPECT_EQ(files(), (std::set<std::string>{project.path("pack/notes.zzz").toStdString()}));
}

// A link back up the tree must not keep the walk going for ever.
TEST_F(DepGraphFolders, ASymbolicLinkLoopIsWalkedOnce)
{
	TempFolder outside;
	const QString kept = outside.write("loop/inner/kept.txt", "kept");
	ASSERT_TRUE(QFile::link(outside.file("loop"), outside.file("loop/inner/back")));
	ASSERT_TRUE(QFile::link(outside.file("loop/inner"), outside.file("loop/inner/self")));

	QSignalSpy changed(graph.get(), &pkg::DepGraph::onChanged);
	selection.add_paths({utf8(outside.file("loop"))});

	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(files(), (std::set<std::string>{kept.toStdString()}));
}

} // namespace
