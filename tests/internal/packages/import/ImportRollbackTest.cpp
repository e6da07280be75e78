#include "ImportFixture.h"

#include "ImportSteps.h"
#include "ImportWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{

// Two assets (one three folders deep) and two plain files (one in two new folders).
std::unique_ptr<pkg::Package> nested_package(ImportFixture &f)
{
	return f.package({{"/data/deep/er/est/a.txt", new_guid(), {}, {}, "a", "ma"}, {"/data/b.txt", new_guid(), {}, {}, "b", "mb"}},
		{{"docs/x/one.txt", "1"}, {"two.txt", "2"}});
}

TEST(PackageImportRollback, ACancelledRunLeavesTheProjectAsItWas)
{
	struct Case
	{
		const char *name;
		bool migration;
		int cancel_at; // the setValue call that answers false
	};
	const Case cases[] = {
		{"at the first asset", false, 0},
		{"at the last asset", false, 1},
		{"at the first plain file", false, 2},
		{"at the second plain file", false, 3},
		{"while extracting for the migration", true, 0},
		{"in the import pass after the migration", true, 3},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		ImportFixture f;
		MigrationOn migration(c.migration);
		f.project.write("keep/old.txt", "the project's own");
		// Every project has the editor's folder; the migration works below it.
		ASSERT_TRUE(QDir().mkpath(f.data_dir() + ".editor2"));
		auto package = nested_package(f);
		const QStringList before = listing(f.project_dir());
		pkg::PackageImporter importer = f.importer();
		pkg::ImportResult result;
		RecordingListener listener(c.cancel_at);
		WarningLog log;

		EXPECT_FALSE(pkg::import_into_project(importer, *package, all(2), all(2), &listener, result));

		EXPECT_EQ(listing(f.project_dir()), before);
		EXPECT_TRUE(result.files.empty());
		EXPECT_TRUE(result.directories.empty());
		// Folders went innermost first: none was left behind for holding another.
		EXPECT_EQ(log.starting("[Package Import]"), QStringList());
		EXPECT_TRUE(importer.created_files.empty());
		EXPECT_TRUE(importer.created_directories.empty());
	}
}

TEST(PackageImportRollback, ACancelAmongTheAssetsWritesNoPlainFile)
{
	ImportFixture f;
	auto package = nested_package(f);
	pkg::PackageImporter importer = f.importer();
	pkg::ImportResult result;
	RecordingListener listener(0);

	EXPECT_FALSE(pkg::import_into_project(importer, *package, all(2), all(2), &listener, result));

	// The run stops where it was cancelled: the plain files' pass never begins.
	EXPECT_EQ(listener.values.size(), 1u);
	EXPECT_EQ(listener.descriptions, QStringList());
}

TEST(PackageImportRollback, ARunThatFailsLeavesTheProjectAsItWas)
{
	struct Case
	{
		const char *name;
		bool migration;
		const char *blocker; // a file, relative to the project, where the run needs a folder
		QString warning;     // "<project>" stands for the project folder
	};
	const Case cases[] = {
		{"a plain file's folder is taken by a file, half-way", false, "docs",
			"[Package Import] cannot create the directory  \"<project>docs/\" , the name is already used by a file."},
		{"the migration cannot start", true, "data/.editor2",
			"[Package Import] cannot import the assets, because the asset migration cannot be started."},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		ImportFixture f;
		MigrationOn migration(c.migration);
		QFile blocker(f.project_dir() + c.blocker);
		ASSERT_TRUE(blocker.open(QIODevice::WriteOnly) && blocker.write("a file") == 6);
		blocker.close();
		auto package = f.package({{"/data/deep/er/a.txt", new_guid(), {}, {}, "a", "ma"}},
			{{"new/first.txt", "1"}, {"docs/second.txt", "2"}, {"third.txt", "3"}});
		const QStringList before = listing(f.project_dir());
		pkg::PackageImporter importer = f.importer();
		pkg::ImportResult result;
		RecordingListener listener;
		WarningLog log;

		EXPECT_FALSE(pkg::import_into_project(importer, *package, all(1), all(3), &listener, result));

		EXPECT_EQ(listing(f.project_dir()), before);
		EXPECT_TRUE(result.files.empty());
		EXPECT_EQ(log.starting("[Package Import]"), QStringList{QString(c.warning).replace("<project>", f.project_dir())});
	}
}

TEST(PackageImportRollback, MissingFoldersAreCreatedOutermostFirstAndOnlyTheseAreRecorded)
{
	ImportFixture f;
	f.project.write("a/kept.txt", "");
	pkg::PackageImporter importer = f.importer();
	const QString target = f.project.path("a/b/c/d/file.txt");

	ASSERT_TRUE(pkg::create_target_dirs(importer, target, true));
	const QStringList expected{f.project.path("a/b/"), f.project.path("a/b/c/"), f.project.path("a/b/c/d/")};
	EXPECT_EQ(QStringList(importer.created_directories.begin(), importer.created_directories.end()), expected);
	EXPECT_TRUE(QFileInfo(f.project.path("a/b/c/d")).isDir());

	// Without record the folders are made but left to whoever asked.
	pkg::PackageImporter unrecorded = f.importer();
	ASSERT_TRUE(pkg::create_target_dirs(unrecorded, f.project.path("x/y/file.txt"), false));
	EXPECT_TRUE(QFileInfo(f.project.path("x/y")).isDir());
	EXPECT_TRUE(unrecorded.created_directories.empty());

	pkg::roll_back_import(importer);
	EXPECT_FALSE(QFileInfo::exists(f.project.path("a/b")));
	EXPECT_TRUE(QFileInfo::exists(f.project.path("a/kept.txt")));
}

TEST(PackageImportRollback, AFileOnTheFolderChainStopsTheAssetBeforeAnyFolderIsMade)
{
	ImportFixture f;
	f.project.write("a/b", "a file named like a folder");
	pkg::PackageImporter importer = f.importer();
	WarningLog log;
	EXPECT_FALSE(pkg::create_target_dirs(importer, f.project.path("a/b/c/d/file.txt"), true));
	EXPECT_EQ(log.lines, QStringList{"[Package Import] cannot create the directory  \"" + f.project.path("a/b/") +
							 "\" , the name is already used by a file."});
	EXPECT_TRUE(importer.created_directories.empty());
	EXPECT_TRUE(QFileInfo(f.project.path("a/b")).isFile());
}

TEST(PackageImportRollback, AnAssetWhoseMetaFileCannotBeWrittenLeavesNoDataFileBehind)
{
	struct Case
	{
		const char *name;
		bool meta_available;
		QByteArray existing_data; // sits at the target before the write ("" none)
		QByteArray existing_meta;
		QString warning;
	};
	const QString target_name = "t/asset.txt";
	const Case cases[] = {
		{"meta not available", false, {}, {},
			"[Package Import] cannot import the asset  \"/data/asset.txt\"  due to an internal error - meta data is not "
			"available."},
		{"a meta file appeared meanwhile", true, {}, "appeared",
			"[Package Import] cannot import the meta of the asset  \"/data/asset.txt.meta\" , because the file "
			"cannot be written to the target path  \"<target>.meta\" ."},
		{"a data file appeared meanwhile", true, "appeared", {},
			"[Package Import] cannot import the asset  \"/data/asset.txt\" , because the file cannot be written to "
			"the target path  \"<target>\" ."},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		ImportFixture f;
		auto package = f.package({{"/data/asset.txt", new_guid(), {}, {}, "data", "meta"}});
		const QString target = f.project.path(target_name);
		if (!c.existing_data.isEmpty())
			f.project.write(target_name, c.existing_data);
		if (!c.existing_meta.isEmpty())
			f.project.write(target_name + ".meta", c.existing_meta);
		const QStringList before = listing(f.data_dir());
		pkg::PackageImporter importer = f.importer();
		importer.package = package.get();
		WarningLog log;
		pkg::ImportWriter writer(importer.chunk_files, importer.chunk_bytes);

		const bool written = pkg::write_asset_files(importer, writer, 0,
			[&](int i, Orvanta::Vector<unsigned char> &bytes) { return package->read_asset_data(i, bytes); },
			[&](int i, Orvanta::Vector<unsigned char> &bytes) {
				return c.meta_available && package->read_asset_meta(i, bytes);
			},
			target, true);

		EXPECT_FALSE(written);
		EXPECT_EQ(log.lines, QStringList{QString(c.warning).replace("<target>", target)});
		EXPECT_EQ(f.project.read(target_name), c.existing_data);
		EXPECT_EQ(f.project.read(target_name + ".meta"), c.existing_meta);
		EXPECT_TRUE(importer.created_files.empty());
		EXPECT_TRUE(importer.created_meta_files.empty());
		// Only the folder the write made is new; the rollback of a failed run takes it.
		pkg::roll_back_import(importer);
		EXPECT_EQ(listing(f.data_dir()), before);
	}
}

} // namespace
