#include "QtMessages.h"
#include "SourceTesting.h"

#include <build_tool_core/sources/DirectoryFiles.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace source_testing;
using build::FileList;

TEST(AddDirectoryFiles, TargetsKeepTheStructureBelowTheTargetFolder)
{
	TempFolder folder;
	touch(folder, {"core/a.txt", "core/sub/b.txt", "core/sub/deeper/c.txt", "core/.hidden", "core/.hid/d.txt"});
	ASSERT_TRUE(QFile::link(folder.file("core/a.txt"), folder.file("core/link.txt")));

	const struct
	{
		QString source;
		QString target;
		bool recursive;
		Pairs expected;
	} cases[] = {
		{folder.file("core"), "data/core", true,
			{{"core/a.txt", "data/core/a.txt"}, {"core/sub/b.txt", "data/core/sub/b.txt"},
				{"core/sub/deeper/c.txt", "data/core/sub/deeper/c.txt"}}},
		{folder.file("core") + "/", "data/core/", false, {{"core/a.txt", "data/core/a.txt"}}},
		// A source written unclean or relative is cut where its clean absolute form ends.
		{folder.file("core/sub/../sub//"), "x", true,
			{{"core/sub/b.txt", "x/b.txt"}, {"core/sub/deeper/c.txt", "x/deeper/c.txt"}}},
		{QDir::current().relativeFilePath(folder.file("core/sub")), "x", false, {{"core/sub/b.txt", "x/b.txt"}}},
		// An empty target folder is the build's root, never "/".
		{folder.file("core/sub/deeper"), "", true, {{"core/sub/deeper/c.txt", "c.txt"}}},
	};
	for (const auto &c : cases)
	{
		FileList files;
		build::add_directory_files(c.source, c.target, c.recursive, files);
		EXPECT_EQ(relative(files, folder.path()), c.expected) << c.source.toStdString();
	}
}

TEST(AddDirectoryFiles, AMissingFolderAddsNothingWithAnInfoLine)
{
	TempFolder folder;
	QtMessages messages;
	FileList files = {{"/kept", "kept"}};
	build::add_directory_files(folder.file("missing"), "data/missing", true, files);
	EXPECT_EQ(files.size(), 1);
	EXPECT_EQ(messages.of(QtInfoMsg),
		QStringList{"[Build Tool] Directory doesn't exist (" + folder.file("missing") + ")."});
}

TEST(UniqueFilePath, SkipsNamesThatExistAndCreatesNothing)
{
	// The number comes from the clock: a run that straddles a second is tried again.
	for (int attempt = 0; attempt < 5; attempt++)
	{
		TempFolder folder;
		const qint64 second = QDateTime::currentSecsSinceEpoch();
		const QString first = build::unique_file_path(folder.path(), "ApplicationLauncher", ".exe");
		const QString again = build::unique_file_path(folder.path(), "ApplicationLauncher", ".exe");
		const QString prefix = folder.path() + "/ApplicationLauncher";
		ASSERT_TRUE(first.startsWith(prefix) && first.endsWith(".exe")) << first.toStdString();
		EXPECT_FALSE(QFile::exists(first));
		const qint64 n = first.mid(prefix.size()).chopped(4).toLongLong();
		folder.write("ApplicationLauncher" + QString::number(n) + ".exe", "taken");
		QDir(folder.path()).mkdir("ApplicationLauncher" + QString::number(n + 1) + ".exe");
		const QString next = build::unique_file_path(folder.path(), "ApplicationLauncher", ".exe");
		if (QDateTime::currentSecsSinceEpoch() != second)
			continue;
		EXPECT_EQ(again, first) << "nothing was created in between";
		EXPECT_EQ(next, prefix + QString::number(n + 2) + ".exe");
		EXPECT_LE(n, 0x7fffffff);
		return;
	}
	FAIL() << "the clock moved on in every attempt";
}
