#include "cleaner/model/Cleaner.h"

#include "LogLines.h"
#include "TestProject.h"

#include <zedaraveri/engine/EngineFileSystem.h>

#include <Orvanta/FileSystem.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <set>
#include <vector>

namespace
{

Orvanta::OGUID id(int n)
{
	return n == 0 ? Orvanta::OGUID() : Orvanta::OGUID(0xc1ea0000u, 0u, 0u, 0u, uint32_t(n));
}

// A record by numbers: id(n) for each GUID, 0 for the empty one.
struct Rec
{
	int asset;
	int guid;
	std::vector<int> direct = {};
	std::vector<int> refs = {};
	int linked = 0;
	std::vector<int> more = {};
	bool skip = false;
};

Orvanta::Vector<deps::FileDependencies> makeRecords(const std::vector<Rec> &recs)
{
	Orvanta::Vector<deps::FileDependencies> records;
	for (const Rec &r : recs)
	{
		deps::FileDependencies record;
		record.asset_guid = id(r.asset);
		record.guid = id(r.guid);
		record.file_guid = id(r.guid);
		for (int g : r.direct)
			record.direct_uses.append(id(g));
		for (int g : r.refs)
			record.references.append(id(g));
		for (int g : r.more)
			record.more_references.append(id(g));
		record.linked_guid = id(r.linked);
		record.skip_scan = r.skip;
		records.append(record);
	}
	return records;
}

std::set<Orvanta::OGUID> asSet(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	return std::set<Orvanta::OGUID>(guids.begin(), guids.end());
}

// A data folder under the engine's file system with an asset manager over it, as the editor has
// them when a walk ends; the folder "source" beside the data folder is the test's to fill.
class CleanerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const QByteArray material = "{\"format\": 1, \"textures\": {}}";
		for (const char *path :
			{"materials/a/stone.mat", "materials/b/stone.mat", "materials/grass.mat", "screenshots/shot.mat"})
			project.write(path, material);
		// The game's own data files, which name assets as its code does.
		project.writePng("textures/a.png", 4, 4, Qt::red);
		project.write("sounds/b.ogg", "OggS");
		project.write("levels/names.xml", "<level>\n  <picture file=\"textures/a.png\"/>\n  <sound name=\"b.ogg\"/>\n</level>\n");
		project.write("levels/table.json", "{\"floor\": \"b/stone.mat\"}");
		project.write("levels/notes.cfgx", "shot = \"shot.mat\"\n");
		// An ignore list that keeps nothing, so that only what a test sets up decides.
		project.write(".editor2/.cleanerignore", "/nothing/*");
		Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
		assets = project.open(nullptr, &engineFiles);
		ASSERT_NE(assets, nullptr);
		for (const char *path : {"materials/a/stone.mat", "materials/b/stone.mat", "materials/grass.mat"})
		{
			const Orvanta::OGUID guid = assets->asset(QString::fromLatin1(path)).guid();
			ASSERT_FALSE(guid.isEmpty()) << path;
			ASSERT_EQ(Orvanta::FileSystem::getVirtualPath(guid), Orvanta::String(path));
		}
		stoneA = guidOf("materials/a/stone.mat");
		stoneB = guidOf("materials/b/stone.mat");
		grass = guidOf("materials/grass.mat");
		shot = guidOf("screenshots/shot.mat");
	}
	void TearDown() override
	{
		if (assets)
			assets->shutdown();
		assets.reset();
		Orvanta::FileSystem::setDataPath("");
	}

	Orvanta::OGUID guidOf(const char *path) const { return assets->asset(QString::fromLatin1(path)).guid(); }
	QString sourcePath(const QString &relative) const
	{
		return QDir::cleanPath(project.root() + QStringLiteral("../source/") + relative);
	}
	void writeSource(const QString &relative, const QByteArray &text) const
	{
		const QString path = sourcePath(relative);
		QDir().mkpath(QFileInfo(path).path());
		QFile file(path);
		ASSERT_TRUE(file.open(QIODevice::WriteOnly));
		file.write(text);
	}
	// One record per asset of the project (its file is its own GUID), and an optional record more.
	Orvanta::Vector<deps::FileDependencies> projectRecords() const
	{
		Orvanta::Vector<deps::FileDependencies> records;
		for (const Orvanta::OGUID &guid : {stoneA, stoneB, grass, shot})
		{
			deps::FileDependencies record;
			record.asset_guid = guid;
			record.guid = guid;
			record.file_guid = guid;
			records.append(record);
		}
		return records;
	}
	std::set<Orvanta::OGUID> unusedOfProject() const
	{
		const Orvanta::Vector<deps::FileDependencies> records = projectRecords();
		return asSet(Cleaner(*assets, records).unused_assets({}));
	}
	std::set<Orvanta::OGUID> allBut(std::initializer_list<Orvanta::OGUID> used) const
	{
		std::set<Orvanta::OGUID> rest{stoneA, stoneB, grass, shot};
		for (const Orvanta::OGUID &guid : used)
			rest.erase(guid);
		return rest;
	}

	TestProject project;
	engine::EngineFileSystem engineFiles;
	std::unique_ptr<as::AssetManager> assets;
	Orvanta::OGUID stoneA, stoneB, grass, shot;
};

// Asset n's main file has the GUID n; its further files other GUIDs with asset n.
TEST_F(CleanerTest, UsageFollowsTheGraph)
{
	struct Case
	{
		const char *name;
		std::vector<Rec> records;
		std::set<int> unused;
	};
	const Case cases[] = {
		{"an ordinary reference from an unused file keeps nothing", {{1, 1, {}, {2}}, {2, 2}}, {1, 2}},
		{"a direct use from an unused file keeps its target", {{1, 1, {2}}, {2, 2}}, {1}},
		{"usage spreads along references, linked and further GUIDs",
			{{1, 1, {2}}, {2, 2, {}, {3}}, {3, 3, {}, {}, 4}, {4, 4, {}, {}, 0, {5}}, {5, 5}, {6, 6}}, {1, 6}},
		{"a used runtime keeps its asset", {{1, 1}, {1, 11, {}, {}, 1, {}, true}, {2, 2, {11}}}, {2}},
		{"an asset is listed only when none of its files is used",
			{{5, 15}, {5, 25}, {2, 2, {25}}, {3, 3}, {3, 13}}, {2, 3}},
		{"a file of no asset is never listed and passes usage on", {{1, 1, {30}}, {0, 30, {}, {3}}, {3, 3}}, {1}},
		{"two files of no asset are not one asset", {{0, 30, {31}}, {0, 31, {}, {3}}, {3, 3}}, {}},
		{"a direct use within one asset neither marks nor links", {{1, 1, {11}}, {1, 11, {}, {2}}, {2, 2}}, {1, 2}},
		{"a skipped file is still listed and still receives usage", {{4, 4, {}, {}, 0, {}, true}, {5, 5, {}, {}, 0, {}, true}, {1, 1, {4}}},
			{1, 5}},
		{"unknown GUIDs, self references and cycles", {{1, 1, {1}, {1, 99}}, {2, 2, {}, {3}}, {3, 3, {}, {2}}}, {1, 2, 3}},
		{"a used cycle is used whole", {{2, 2, {}, {3}}, {3, 3, {}, {2}}, {4, 4, {2}}}, {4}},
		{"every file sharing a GUID receives its users", {{7, 7}, {8, 7}, {1, 1, {7}}}, {1}},
		{"no records", {}, {}},
	};
	for (const Case &c : cases)
	{
		const Orvanta::Vector<deps::FileDependencies> records = makeRecords(c.records);
		std::set<Orvanta::OGUID> expected;
		for (int n : c.unused)
			expected.insert(id(n));
		EXPECT_EQ(asSet(Cleaner(*assets, records).unused_assets({})), expected) << c.name;
	}
}

TEST_F(CleanerTest, TheFilterIsAskedOncePerAssetAndDropsWhatItRejects)
{
	const Orvanta::Vector<deps::FileDependencies> records = makeRecords({{1, 1}, {1, 11}, {2, 2}, {3, 3, {}, {1}}});
	const Cleaner cleaner(*assets, records);
	std::vector<Orvanta::OGUID> asked;
	const Orvanta::Vector<Orvanta::OGUID> unused = cleaner.unused_assets([&asked](const Orvanta::OGUID &guid) {
		asked.push_back(guid);
		return guid != id(2);
	});
	EXPECT_EQ(asked, (std::vector<Orvanta::OGUID>{id(1), id(2), id(3)}));
	EXPECT_EQ(unused, (Orvanta::Vector<Orvanta::OGUID>{id(1), id(3)})) << "in the order of the first records";
}

TEST_F(CleanerTest, QuotedNamesInSourceKeepTheAssetsTheyName)
{
	const std::pair<const char *, std::set<Orvanta::OGUID>> cases[] = {
		{"stone.mat", {stoneA, stoneB}}, // a tail that two assets share keeps both
		{"a/stone.mat", {stoneA}},
		{"materials/b/stone.mat", {stoneB}},
		{"grass.mat", {grass}},
		{"/stone.mat", {}},
		{"ls/stone.mat", {}},
		{"xmaterials/a/stone.mat", {}},
		{"", {}},
	};
	for (const auto &c : cases)
	{
		writeSource("game/main.cpp", QByteArray("const char *name = \"") + c.first + "\";\n");
		std::set<Orvanta::OGUID> used(c.second);
		std::set<Orvanta::OGUID> expected = allBut({});
		for (const Orvanta::OGUID &guid : used)
			expected.erase(guid);
		EXPECT_EQ(unusedOfProject(), expected) << c.first;
	}
}

TEST_F(CleanerTest, SkippedFilesAndFilesOfNoAssetTakeNoPartInTheSourceScan)
{
	writeSource("main.cpp", "load(\"grass.mat\"); load(\"screenshots/shot.mat\");\n");
	struct Case
	{
		bool skip;
		bool ofNoAsset;
		bool used;
	};
	for (const Case &c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}})
	{
		deps::FileDependencies record;
		record.asset_guid = c.ofNoAsset ? Orvanta::OGUID() : grass;
		record.guid = grass;
		record.file_guid = grass;
		record.skip_scan = c.skip;
		Orvanta::Vector<deps::FileDependencies> records;
		records.append(record);
		EXPECT_EQ(Cleaner(*assets, records).is_used(0), c.used) << c.skip << c.ofNoAsset;
	}
}

TEST_F(CleanerTest, TheSourceWalkTakesNestedFoldersAndNoLinkToAFolder)
{
	writeSource("a/b/c/d/deep.h", "#define GRASS \"materials/grass.mat\"\n");
	// A folder outside the source folder, reached only through a link: its names do not count.
	TempFolder elsewhere;
	elsewhere.write("far.cpp", "\"a/stone.mat\"\n");
	ASSERT_TRUE(QFile::link(elsewhere.path(), sourcePath("linked")));
	// A loop of links must not make the walk endless.
	ASSERT_TRUE(QFile::link(sourcePath("a"), sourcePath("a/b/loop")));
	EXPECT_EQ(unusedOfProject(), allBut({grass}));
}

TEST_F(CleanerTest, QuotedNamesInTheDataFolderTextFilesKeepWhatTheyName)
{
	const Orvanta::OGUID picture = guidOf("textures/a.png");
	const Orvanta::OGUID sound = guidOf("sounds/b.ogg");
	const Orvanta::OGUID xml = guidOf("levels/names.xml");
	const Orvanta::OGUID json = guidOf("levels/table.json");
	for (const Orvanta::OGUID &guid : {picture, sound, xml, json})
		ASSERT_FALSE(guid.isEmpty());
	// What the walk gives: a record per asset, and a declared text file by its path, as a file of no asset.
	const auto records = [&](bool dataAreRuntimes) {
		Orvanta::Vector<deps::FileDependencies> result = projectRecords();
		for (const Orvanta::OGUID &guid : {picture, sound, xml, json})
		{
			deps::FileDependencies record;
			record.asset_guid = record.guid = record.file_guid = guid;
			record.skip_scan = dataAreRuntimes && (guid == xml || guid == json);
			result.append(record);
		}
		deps::FileDependencies notes;
		notes.guid = notes.file_guid = id(40);
		notes.extra.append(deps::FileDependencies::EXTRA_PLAIN_FILE_PATH, QStringLiteral("levels/notes.cfgx"));
		notes.skip_scan = dataAreRuntimes;
		result.append(notes);
		return result;
	};
	const auto unused = [&](const Orvanta::Vector<deps::FileDependencies> &list,
							const Orvanta::Vector<Orvanta::String> &extensions) {
		std::set<Orvanta::OGUID> result = asSet(Cleaner(*assets, list, extensions).unused_assets({}));
		// Whether a data file is used itself is the graph's business.
		result.erase(xml);
		result.erase(json);
		return result;
	};

	struct Case
	{
		const char *name;
		Orvanta::Vector<Orvanta::String> extensions;
		bool dataAreRuntimes;
		std::set<Orvanta::OGUID> unused;
	};
	const Case cases[] = {
		{"XML and JSON are read undeclared, names by path and by tail", {}, false, {stoneA, grass, shot}},
		{"a declared extension is read too", {"cfgx"}, false, {stoneA, grass}},
		{"however the settings spell it", {" *.CFGX "}, false, {stoneA, grass}},
		{"another declared extension reads no more", {"txt"}, false, {stoneA, grass, shot}},
		{"runtimes are never read", {"cfgx"}, true, {stoneA, stoneB, grass, shot, picture, sound}},
	};
	for (const Case &c : cases)
		EXPECT_EQ(unused(records(c.dataAreRuntimes), c.extensions), c.unused) << c.name;

	// A data file larger than a source file may be is left out as one would be (sparse: no 64 MB written).
	QFile huge(project.path("levels/names.xml"));
	ASSERT_TRUE(huge.resize(Cleaner::MAX_SOURCE_FILE_SIZE + 1));
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	EXPECT_EQ(unused(records(false), {}), (std::set<Orvanta::OGUID>{stoneA, grass, shot, picture, sound}));
	EXPECT_EQ(warnings.countStartingWith(QStringLiteral("Cleaner: data file ") + project.path("levels/names.xml")), 1)
		<< warnings.lines().join("|").toStdString();
}

TEST_F(CleanerTest, BinaryAndHugeSourceFilesAreHarmless)
{
	QByteArray binary;
	for (int i = 0; i < 4096; ++i)
		binary.append(char((i * 7919) & 0xff));
	// After two line ends, so that no string opened by the noise takes the name in.
	const char tail[] = "\n\n\"b/stone.mat\"\0\"\xff\xfe";
	binary += QByteArray(tail, sizeof(tail) - 1);
	writeSource("blob.bin", binary);
	writeSource("empty.cpp", "");
	writeSource("open.cpp", "\"grass.mat");
	// Larger than a source file may be: not read (sparse, so the test writes no 64 MB).
	writeSource("huge.cpp", "\"materials/grass.mat\"\n");
	QFile huge(sourcePath("huge.cpp"));
	ASSERT_TRUE(huge.resize(Cleaner::MAX_SOURCE_FILE_SIZE + 1));
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	EXPECT_EQ(unusedOfProject(), allBut({stoneB}));
	EXPECT_EQ(warnings.countStartingWith(QStringLiteral("Cleaner: source file ") + sourcePath("huge.cpp")), 1)
		<< warnings.lines().join("|").toStdString();
}

TEST_F(CleanerTest, LinksToPipesAndDevicesInTheSourceFolderAreNotRead)
{
	writeSource("names.cpp", "\"b/stone.mat\"\n");
	TempFolder elsewhere;
	const QString pipe = elsewhere.path() + "/pipe";
	ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
	ASSERT_TRUE(QFile::link(pipe, sourcePath("pipe.cpp")));
	ASSERT_TRUE(QFile::link("/dev/zero", sourcePath("zero.cpp")));

	std::future<QStringList> scan = std::async(std::launch::async, [&] {
		QStringList quoted;
		Cleaner::scan_source_tree(sourcePath(""),
			[&quoted](const char *text, size_t size) { quoted << QString::fromUtf8(text, int(size)); });
		return quoted;
	});
	if (scan.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
	{
		// A reader is stuck in the pipe's opening: a writer lets it go, so that the test can end.
		QFile writer(pipe);
		writer.open(QIODevice::WriteOnly);
		scan.wait();
		FAIL() << "the source scan waited on a pipe";
	}
	EXPECT_EQ(scan.get(), QStringList({"b/stone.mat"}));
}

TEST_F(CleanerTest, WithoutASourceFolderOnlyTheGraphAndTheIgnoreListDecide)
{
	ASSERT_FALSE(QFileInfo::exists(sourcePath("")));
	ASSERT_TRUE(QFile::remove(project.path(".editor2/.cleanerignore")));
	EXPECT_EQ(unusedOfProject(), allBut({shot})) << "the default list ignores /screenshots/*";
	Orvanta::FileSystem::setDataPath("");
	EXPECT_EQ(Cleaner::source_folder(), QString()) << "no data folder, no source folder";
}

TEST_F(CleanerTest, TheIgnoreFileKeepsWhatItsPatternsMatch)
{
	struct Case
	{
		const char *file;
		std::set<Orvanta::OGUID> used;
	};
	const Case cases[] = {
		{"/materials/a/*", {stoneA}},
		{"*/stone.mat\n/nothing", {stoneA, stoneB}},
		{"/materials/*.mat\r\n", {stoneA, stoneB, grass}},
		{"materials/grass.mat", {}}, // the match path starts with "/"
		{"", {}},
		{"*", {stoneA, stoneB, grass, shot}},
	};
	for (const Case &c : cases)
	{
		project.write(".editor2/.cleanerignore", c.file);
		std::set<Orvanta::OGUID> expected = allBut({});
		for (const Orvanta::OGUID &guid : c.used)
			expected.erase(guid);
		EXPECT_EQ(unusedOfProject(), expected) << c.file;
	}

	// A skipped record takes no part in the ignore list.
	Orvanta::Vector<deps::FileDependencies> records = projectRecords();
	records[2].skip_scan = true;
	EXPECT_FALSE(Cleaner(*assets, records).is_used(2));
}

} // namespace
