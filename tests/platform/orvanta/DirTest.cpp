#include "TempFolder.h"

#include <Orvanta/Dir.h>

#include <gtest/gtest.h>

#include <string>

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
