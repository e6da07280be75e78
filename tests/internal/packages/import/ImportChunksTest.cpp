#include "ImportFixture.h"

#include <packages/PackageImporter.h>

#include <QDir>

#include <gtest/gtest.h>

namespace
{

// Files are named a chunk at a time; whatever the chunk, the project ends as if each file had been
// named at once, since every choice made from the files that exist sees the earlier ones.
TEST(PackageImportChunks, EveryChunkSizeGivesTheSameProject)
{
	for (const int chunk_files : {1, 2, 3, 2048})
	{
		SCOPED_TRACE(chunk_files);
		ImportFixture f;
		f.project.write("x.txt", "project's own");
		// x.txt goes to x_1.txt, which x_1.txt then finds taken; "a" is a file where b.txt needs a folder.
		auto package = f.package({{"/data/x.txt", new_guid(), {}, {}, "x", "mx"},
									 {"/data/x_1.txt", new_guid(), {}, {}, "x1", "mx1"},
									 {"/data/a", new_guid(), {}, {}, "a", "ma"},
									 {"/data/a/b.txt", new_guid(), {}, {}, "b", "mb"}},
			{{"docs/one.txt", "1"}, {"docs/two.txt", "2"}, {"three.txt", "3"}});
		pkg::PackageImporter importer = f.importer();
		importer.chunk_files = chunk_files;
		pkg::ImportResult result;
		RecordingListener listener;
		WarningLog log;

		ASSERT_TRUE(pkg::import_into_project(importer, *package, all(4), all(3), &listener, result));

		EXPECT_EQ(QStringList(result.files.begin(), result.files.end()),
			(QStringList{f.project.path("x_1.txt"), f.project.path("x_1_1.txt"), f.project.path("a")}));
		EXPECT_EQ(f.project.read("x.txt"), "project's own");
		EXPECT_EQ(f.project.read("x_1.txt"), "x");
		EXPECT_EQ(f.project.read("x_1.txt.meta"), "mx");
		EXPECT_EQ(f.project.read("x_1_1.txt"), "x1");
		EXPECT_EQ(f.project.read("a"), "a");
		EXPECT_EQ(f.project.read("a.meta"), "ma");
		QFile one(f.project_dir() + "docs/one.txt"), three(f.project_dir() + "three.txt");
		EXPECT_TRUE(one.exists() && three.exists());
		EXPECT_EQ(log.starting("[Package Import]"),
			QStringList{"[Package Import] cannot import the asset  \"/data/a/b.txt\" , because the specified target "
						"mount point is read-only."});
		const QStringList temporaries = QDir(f.data_dir()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden);
		EXPECT_EQ(temporaries, QStringList());
	}
}

TEST(PackageImportChunks, ACancelAfterSomeChunksLeavesTheProjectAsItWas)
{
	const struct
	{
		int chunk_files;
		int cancel_at; // the setValue call that answers false
	} cases[] = {{1, 2}, {1, 4}, {2, 3}, {2, 5}};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(testing::Message() << "chunk " << c.chunk_files << ", cancel at " << c.cancel_at);
		ImportFixture f;
		f.project.write("keep/old.txt", "the project's own");
		auto package = f.package({{"/data/deep/a.txt", new_guid(), {}, {}, "a", "ma"},
									 {"/data/b.txt", new_guid(), {}, {}, "b", "mb"},
									 {"/data/deep/er/c.txt", new_guid(), {}, {}, "c", "mc"}},
			{{"docs/one.txt", "1"}, {"two.txt", "2"}, {"docs/x/three.txt", "3"}});
		const QStringList before = listing(f.project_dir());
		pkg::PackageImporter importer = f.importer();
		importer.chunk_files = c.chunk_files;
		pkg::ImportResult result;
		RecordingListener listener(c.cancel_at);
		WarningLog log;

		EXPECT_FALSE(pkg::import_into_project(importer, *package, all(3), all(3), &listener, result));

		EXPECT_EQ(listing(f.project_dir()), before);
		EXPECT_EQ(log.starting("[Package Import]"), QStringList());
	}
}

} // namespace
