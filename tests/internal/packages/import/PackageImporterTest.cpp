#include "ImportFixture.h"

#include <packages/PackageImporter.h>

#include <zedaraveri/core/PluginNames.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/plugins/DefaultPluginsDir.h>

#include <Orvanta/FileSystem.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using pkg::ImportConflictKind;

namespace
{

QString guid_text(const Orvanta::OGUID &guid)
{
	return QString::fromUtf8(Orvanta::FileSystem::guidToPath(guid).get());
}

TEST(PackageImporter, EachAssetIsTestedAgainstTheProjectAndOnlyTheFreeOnesAreWritten)
{
	ImportFixture f;
	f.project.writePng("known.png", 4, 4, Qt::red);
	f.project.write("taken.txt", "project's own");
	f.project.write("taken_1.txt.meta", "an orphan meta file");
	f.project.write("orphan.txt.meta", "another orphan");
	f.open_manager();
	const Orvanta::OGUID known = f.assets->asset(f.project.path("known.png")).guid();
	ASSERT_FALSE(known.isEmpty());

	struct Case
	{
		const char *name;
		ImportFixture::Asset asset;
		ImportConflictKind kind;
		Orvanta::OGUID guid;
		QString target; // relative to the data folder; "" when refused
		QString warning;
	};
	const Orvanta::OGUID fresh[] = {new_guid(), new_guid(), new_guid(), new_guid(), new_guid(), new_guid()};
	const Case cases[] = {
		{"free", {"/data/new/free.txt", fresh[0], {}, {}, "free", "m0"}, ImportConflictKind::None, {},
			"new/free.txt", ""},
		{"known GUID", {"/data/a.txt", known, {}, {}, "a", "m1"}, ImportConflictKind::SameAsset, known, "",
			"[Package Import] cannot import the asset  \"/data/a.txt\" , because its Asset GUID  \"" +
				guid_text(known) +
				"\"  already exists in the Asset System (the project already contains the same asset)."},
		{"known source runtime", {"/data/b.txt", fresh[1], known, {}, "b", "m2"},
			ImportConflictKind::SameSourceRuntime, known, "",
			"[Package Import] cannot import the asset  \"/data/b.txt\" , because its Source Runtime GUID  \"" +
				guid_text(known) +
				"\"  already exists in the Asset System (the project already contains the same asset)."},
		{"known descendant", {"/data/c.txt", fresh[2], {}, {new_guid(), known}, "c", "m3"},
			ImportConflictKind::SameRuntime, known, "",
			"[Package Import] cannot import the asset  \"/data/c.txt\" , because its nested Runtime GUID  \"" +
				guid_text(known) +
				"\"  already exists in the Asset System (the project already contains a run-time file produced by "
				"the imported asset)."},
		// taken_1's meta is there already: the next free pair is taken_2.
		{"existing file", {"/data/taken.txt", fresh[3], {}, {}, "taken", "m4"}, ImportConflictKind::NameCollision,
			{}, "taken_2.txt", ""},
		{"orphan meta file", {"/data/orphan.txt", fresh[4], {}, {}, "orphan", "m5"},
			ImportConflictKind::NameCollision, {}, "orphan_1.txt", ""},
	};
	std::vector<ImportFixture::Asset> records;
	for (const Case &c : cases)
		records.push_back(c.asset);
	auto package = f.package(records);
	const as::AssetStorageState state = f.assets->getAssetStorageState();
	for (int i = 0; i < int(std::size(cases)); i++)
	{
		const Case &c = cases[i];
		SCOPED_TRACE(c.name);
		const pkg::ImportConflict conflict = pkg::find_import_conflict(*package, i, state);
		EXPECT_EQ(conflict.kind, c.kind);
		EXPECT_EQ(conflict.guid, c.guid);
		EXPECT_EQ(conflict.target_path, c.target.isEmpty() ? QString() : f.project.path(c.target));
	}

	const QStringList before = listing(f.data_dir());
	pkg::PackageImporter importer = f.importer();
	pkg::ImportResult result;
	RecordingListener listener;
	WarningLog log;
	ASSERT_TRUE(pkg::import_into_project(importer, *package, all(int(std::size(cases))), {}, &listener, result));

	QStringList expected_files, expected_warnings;
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		if (!c.warning.isEmpty())
			expected_warnings << c.warning;
		if (c.target.isEmpty())
			continue;
		expected_files << f.project.path(c.target);
		EXPECT_EQ(f.project.read(c.target), c.asset.data);
		EXPECT_EQ(f.project.read(c.target + ".meta"), c.asset.meta);
	}
	EXPECT_EQ(log.lines, expected_warnings);
	EXPECT_EQ(QStringList(result.files.begin(), result.files.end()), expected_files);
	EXPECT_EQ(QStringList(result.directories.begin(), result.directories.end()), QStringList{f.project.path("new/")});
	EXPECT_EQ(result.plugins, 0);
	// The project's own files are untouched.
	const QStringList after = listing(f.data_dir());
	for (const QString &entry : before)
		EXPECT_TRUE(after.contains(entry)) << entry.toStdString();
	EXPECT_EQ(after.size(), before.size() + 1 + 2 * expected_files.size());
}

TEST(PackageImporter, RecordsThatClaimAGUIDTheRunBroughtInAreRefused)
{
	ImportFixture f;
	const Orvanta::OGUID first = new_guid();
	const Orvanta::OGUID nested = new_guid();
	auto package = f.package({{"/data/first.txt", first, {}, {nested}, "1", "m1"},
		{"/data/same_id.txt", first, {}, {}, "2", "m2"}, {"/data/same_source.txt", new_guid(), first, {}, "3", "m3"},
		{"/data/same_nested.txt", new_guid(), {}, {nested}, "4", "m4"}, {"/data/other.txt", new_guid(), {}, {}, "5", "m5"}});
	pkg::PackageImporter importer = f.importer();
	pkg::ImportResult result;
	RecordingListener listener;
	WarningLog log;

	ASSERT_TRUE(pkg::import_into_project(importer, *package, all(5), {}, &listener, result));

	EXPECT_EQ(QStringList(result.files.begin(), result.files.end()),
		(QStringList{f.project.path("first.txt"), f.project.path("other.txt")}));
	EXPECT_FALSE(f.project.exists("same_id.txt"));
	EXPECT_FALSE(f.project.exists("same_source.txt"));
	EXPECT_FALSE(f.project.exists("same_nested.txt"));
	const QString known = " already exists in the Asset System (the project already contains the same asset).";
	EXPECT_EQ(log.starting("[Package Import]"),
		(QStringList{"[Package Import] cannot import the asset  \"/data/same_id.txt\" , because its Asset GUID  \"" +
				guid_text(first) + "\" " + known,
			"[Package Import] cannot import the asset  \"/data/same_source.txt\" , because its Source Runtime GUID  \"" +
				guid_text(first) + "\" " + known,
			"[Package Import] cannot import the asset  \"/data/same_nested.txt\" , because its nested Runtime GUID  \"" +
				guid_text(nested) +
				"\"  already exists in the Asset System (the project already contains a run-time file produced by the "
				"imported asset)."}));
}

TEST(PackageImporter, NothingChosenSucceedsWithAnEmptyResult)
{
	ImportFixture f;
	auto package = f.package({{"/data/a.txt", new_guid(), {}, {}, "a", "m"}}, {{"readme.txt", "r"}});
	const QStringList before = listing(f.project_dir());
	pkg::PackageImporter importer = f.importer();
	pkg::ImportResult result;
	result.plugins = 5;
	result.files.append("stale");
	RecordingListener listener;
	EXPECT_TRUE(pkg::import_into_project(importer, *package, {}, {}, &listener, result));
	EXPECT_TRUE(result.files.empty());
	EXPECT_TRUE(result.directories.empty());
	EXPECT_EQ(result.plugins, 0);
	EXPECT_TRUE(listener.values.empty());
	EXPECT_EQ(listing(f.project_dir()), before);
}

TEST(PackageImporter, PlainFilesGoBelowTheProjectAndEditorPluginsAmongThemAreCounted)
{
	ImportFixture f;
	const QString plugin = "plugins/libTool" + core::getPluginEditorSuffix();
	const QString engine_plugin = "plugins/libTool" + core::pluginSuffix(core::PluginKind::Engine, core::hostPluginSystem());
	const QString elsewhere = "tools/libTool" + core::getPluginEditorSuffix();
	auto package = f.package({}, {{plugin, "p1"}, {engine_plugin, "p2"}, {elsewhere, "p3"}, {"docs/a/readme.txt", ""}});

	pkg::PackageImporter importer = f.importer();
	EXPECT_EQ(importer.plugins_dir, core::getDefaultPluginsDir());
	importer.plugins_dir = f.project_dir() + "plugins/";
	pkg::ImportResult result;
	RecordingListener listener;
	ASSERT_TRUE(pkg::import_into_project(importer, *package, {}, all(4), &listener, result));

	EXPECT_EQ(result.plugins, 1);
	EXPECT_TRUE(result.files.empty());
	EXPECT_TRUE(result.directories.empty()) << "the asset manager is told only of folders in the data folder";
	const std::pair<QString, QByteArray> written[] = {
		{plugin, "p1"}, {engine_plugin, "p2"}, {elsewhere, "p3"}, {"docs/a/readme.txt", ""}};
	for (const auto &file : written)
	{
		QFile in(f.project_dir() + file.first);
		ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.first.toStdString();
		EXPECT_EQ(in.readAll(), file.second);
	}
	EXPECT_EQ(listener.descriptions, QStringList{"Importing files"});
}

TEST(PackageImporter, ProgressCountsTheMigrationPassWhenItRuns)
{
	struct Case
	{
		const char *name;
		bool migration;
		std::vector<std::pair<int, int>> values;
	};
	// Three assets, then two plain files.
	const Case cases[] = {
		{"without migration", false, {{3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}}},
		{"with migration", true, {{6, 1}, {6, 2}, {6, 3}, {6, 3}, {6, 4}, {6, 5}, {2, 0}, {2, 1}}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		ImportFixture f;
		MigrationOn migration(c.migration);
		auto package = f.package({{"/data/a.txt", new_guid(), {}, {}, "a", "ma"}, {"/data/b/b.txt", new_guid(), {}, {}, "b", "mb"},
									 {"/data/c.txt", new_guid(), {}, {}, "c", "mc"}},
			{{"one.txt", "1"}, {"two.txt", "2"}});
		pkg::PackageImporter importer = f.importer();
		pkg::ImportResult result;
		RecordingListener listener;
		ASSERT_TRUE(pkg::import_into_project(importer, *package, all(3), all(2), &listener, result));
		EXPECT_EQ(listener.values, c.values);
		EXPECT_EQ(result.files.size(), 3);
		EXPECT_EQ(f.project.read("b/b.txt"), "b");
		EXPECT_EQ(f.project.read("b/b.txt.meta"), "mb");
		// The migration's working folder does not outlive the run.
		EXPECT_FALSE(QFileInfo::exists(f.data_dir() + ".editor2/migration_work"));
	}
}

} // namespace
