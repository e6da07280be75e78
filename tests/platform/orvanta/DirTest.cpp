#include "TempFolder.h"

#include <Orvanta/Dir.h>

#include <gtest/gtest.h>

#include <QDir>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

using Orvanta::Dir;

namespace
{

std::string utf8(const QString &text)
{
	return text.toStdString();
}

} // namespace

TEST(Dir, ListsFilesAndFoldersSortedWithTheirFullPaths)
{
	TempFolder folder;
	folder.write("b.dmp", "b");
	folder.write("a.dmp", "a");
	folder.write("sub/inner.txt", "x");
	const std::string root = utf8(folder.path());

	Dir dir;
	ASSERT_TRUE(dir.create(root.c_str()));
	ASSERT_EQ(dir.getNumFiles(), 2);
	EXPECT_EQ(std::string(dir.getFileName(0)), root + "/a.dmp");
	EXPECT_EQ(std::string(dir.getFileName(1)), root + "/b.dmp");
	EXPECT_EQ(dir.getFileName(2), nullptr);
	EXPECT_EQ(dir.getFileName(-1), nullptr);
	ASSERT_EQ(dir.getNumDirs(), 1);
	EXPECT_EQ(std::string(dir.getDirName(0)), root + "/sub/");

	dir.close();
	EXPECT_EQ(dir.getNumFiles(), 0);
	EXPECT_FALSE(dir.create((root + "/missing").c_str()));
	EXPECT_EQ(dir.getNumFiles(), 0);
}

TEST(Dir, RenameReplacesAndRemoveTakesFilesAndEmptyFolders)
{
	TempFolder folder;
	folder.write("dump.dmp", "newest");
	folder.write("dump_0.dmp", "older");
	folder.write("full/file.txt", "x");
	const std::string root = utf8(folder.path());

	EXPECT_TRUE(Dir::rename((root + "/dump.dmp").c_str(), (root + "/dump_0.dmp").c_str()));
	EXPECT_FALSE(folder.exists("dump.dmp"));
	EXPECT_EQ(folder.read("dump_0.dmp"), "newest");
	EXPECT_FALSE(Dir::rename((root + "/dump.dmp").c_str(), (root + "/dump_1.dmp").c_str()));

	EXPECT_TRUE(Dir::remove((root + "/dump_0.dmp").c_str()));
	EXPECT_FALSE(folder.exists("dump_0.dmp"));
	EXPECT_FALSE(Dir::remove((root + "/full").c_str()));
	EXPECT_TRUE(folder.exists("full/file.txt"));

	EXPECT_TRUE(Dir::mkdir((root + "/a/b").c_str(), true));
	EXPECT_TRUE(Dir::isDir((root + "/a/b").c_str()));
	EXPECT_TRUE(Dir::remove((root + "/a/b").c_str()));
	EXPECT_FALSE(Dir::isDir((root + "/a/b").c_str()));
}

TEST(Dir, RecursiveRmdirUnlinksLinksAndKeepsTheirTargets)
{
	TempFolder folder;
	folder.write("cache/a/b/c.bin", "c");
	folder.write("cache/top.bin", "t");
	folder.write("precious/inner/keep.txt", "keep");
	folder.write("precious.txt", "keep");
	const std::string root = utf8(folder.path());
	ASSERT_EQ(::symlink((root + "/precious").c_str(), (root + "/cache/a/to_folder").c_str()), 0);
	ASSERT_EQ(::symlink((root + "/precious.txt").c_str(), (root + "/cache/to_file").c_str()), 0);
	ASSERT_EQ(::symlink((root + "/precious").c_str(), (root + "/cache_link").c_str()), 0);

	EXPECT_TRUE(Dir::rmdir((root + "/cache/").c_str(), true));
	EXPECT_FALSE(folder.exists("cache"));
	EXPECT_EQ(folder.read("precious/inner/keep.txt"), "keep");
	EXPECT_EQ(folder.read("precious.txt"), "keep");

	// The path itself a link (given with a trailing '/', which would follow it): only the link goes.
	EXPECT_TRUE(Dir::rmdir((root + "/cache_link/").c_str(), true));
	struct stat info;
	EXPECT_NE(::lstat((root + "/cache_link").c_str(), &info), 0);
	EXPECT_EQ(folder.read("precious/inner/keep.txt"), "keep");
}

TEST(Dir, RmdirRefusesWhatItMustNotRemove)
{
	TempFolder folder;
	folder.write("full/file.txt", "x");
	folder.write("file.txt", "x");
	QDir(folder.path()).mkpath("empty");
	const std::string root = utf8(folder.path());

	const struct
	{
		const char *what;
		std::string path;
		bool recursive;
		bool removed;
	} cases[] = {
		{"non-empty without recursion", root + "/full", false, false},
		{"a file", root + "/file.txt", true, false},
		{"missing", root + "/missing", true, false},
		{"empty path", "", true, false},
		{"the root", "/", true, false},
		{"the root, spelled long", "///", true, false},
		{"empty folder", root + "/empty", false, true},
	};
	for (const auto &c : cases)
		EXPECT_EQ(Dir::rmdir(c.path.c_str(), c.recursive), c.removed) << c.what;
	EXPECT_FALSE(Dir::rmdir(nullptr, true));
	EXPECT_TRUE(folder.exists("full/file.txt"));
	EXPECT_TRUE(folder.exists("file.txt"));
	EXPECT_FALSE(folder.exists("empty"));
}

TEST(Dir, OpensAFolderAndTellsFilesFromFolders)
{
	TempFolder folder;
	folder.write("sub/a.txt", "a");
	const std::string root = utf8(folder.path());
	Dir dir;
	EXPECT_FALSE(dir.isOpened());
	ASSERT_TRUE(dir.open((root + "/sub").c_str()));
	EXPECT_TRUE(dir.isOpened());
	EXPECT_EQ(std::string(dir.getName()), root + "/sub");
	EXPECT_EQ(dir.getNumFiles(), 1);
	dir.close();
	EXPECT_FALSE(dir.isOpened());
	EXPECT_EQ(std::string(dir.getName()), "");

	EXPECT_TRUE(Dir::isFile((root + "/sub/a.txt").c_str()));
	EXPECT_FALSE(Dir::isFile((root + "/sub").c_str()));
	EXPECT_FALSE(Dir::isFile(nullptr));
}
