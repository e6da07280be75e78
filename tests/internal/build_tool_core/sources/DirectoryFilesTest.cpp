#include "QtMessages.h"
#include "SourceTesting.h"

#include <build_tool_core/sources/DirectoryFiles.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <grp.h>
#include <unistd.h>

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
			{{"core/a.txt", "data/core/a.txt"}, {"core/link.txt", "data/core/link.txt"},
				{"core/sub/b.txt", "data/core/sub/b.txt"}, {"core/sub/deeper/c.txt", "data/core/sub/deeper/c.txt"}}},
		{folder.file("core") + "/", "data/core/", false,
			{{"core/a.txt", "data/core/a.txt"}, {"core/link.txt", "data/core/link.txt"}}},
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
		EXPECT_TRUE(build::add_directory_files(c.source, c.target, c.recursive, files));
		EXPECT_EQ(relative(files, folder.path()), c.expected) << c.source.toStdString();
	}
}

TEST(AddDirectoryFiles, AMissingFolderAddsNothingWithAnInfoLine)
{
	TempFolder folder;
	QtMessages messages;
	FileList files = {{"/kept", "kept"}};
	EXPECT_TRUE(build::add_directory_files(folder.file("missing"), "data/missing", true, files));
	EXPECT_EQ(files.size(), 1);
	EXPECT_EQ(messages.of(QtInfoMsg),
		QStringList{"[Build Tool] Directory doesn't exist (" + folder.file("missing") + ")."});
}

// What the editor's scan sees: links to files and folders followed, a folder reached again through
// a link taken once (with a warning naming where), the names kept as the links give them.
TEST(AddDirectoryFiles, FollowsLinksAndTakesEachFolderOnce)
{
	TempFolder folder;
	touch(folder, {"core/a.txt", "core/sub/b.txt", "elsewhere/shared/grün.txt", "elsewhere/single.txt"});
	ASSERT_TRUE(QFile::link(folder.file("elsewhere/single.txt"), folder.file("core/file_link.txt")));
	ASSERT_TRUE(QFile::link(folder.file("elsewhere/shared"), folder.file("core/folder_link")));
	ASSERT_TRUE(QFile::link(folder.file("core"), folder.file("core/sub/loop")));
	ASSERT_TRUE(QFile::link(folder.file("core/sub"), folder.file("core/sub_again")));
	QtMessages messages;
	FileList files;
	EXPECT_TRUE(build::add_directory_files(folder.file("core"), "data", true, files));
	const Pairs listed = relative(files, folder.path());
	// The file system's order decides which of the two ways into sub/ is taken.
	const QString way = listed.contains({"core/sub/b.txt", "data/sub/b.txt"}) ? "sub" : "sub_again";
	const QString other = way == "sub" ? "sub_again" : "sub";
	EXPECT_EQ(listed,
		relative({{folder.file("core/a.txt"), "data/a.txt"}, {folder.file("core/file_link.txt"), "data/file_link.txt"},
					 {folder.file("core/folder_link/grün.txt"), "data/folder_link/grün.txt"},
					 {folder.file("core/" + way + "/b.txt"), "data/" + way + "/b.txt"}},
			folder.path()));
	const QString again = "[Build Tool] Directory (%1) was reached before through a symbolic link: its files are taken once.";
	QStringList warnings = messages.warnings();
	warnings.sort();
	QStringList expected{again.arg(folder.file("core/" + way + "/loop")), again.arg(folder.file("core/" + other))};
	expected.sort();
	EXPECT_EQ(warnings, expected);
	EXPECT_EQ(messages.of(QtCriticalMsg), QStringList());
}

namespace
{

// Runs the program as the user nobody.
class AsUnprivilegedUser : public QProcess
{
protected:
	void setupChildProcess() override
	{
		const gid_t nobody = 65534;
		if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
			::_exit(3);
	}
};

} // namespace

// A file or folder the build cannot read or name fails it, with a message naming it; nothing is
// left out silently.
TEST(AddDirectoryFiles, WhatCannotBeReadOrNamedFailsNamingIt)
{
	struct Case
	{
		const char *name;
		std::function<void(const TempFolder &)> plant;
		// Any one of them (%1: the temporary folder): the file system's order decides which is met first.
		QStringList expected;
		bool needs_permissions = false;
	};
	const Case cases[] = {
		{"a link to nothing",
			[](const TempFolder &f) { QFile::link(f.file("core/gone.txt"), f.file("core/sub/dangling.txt")); },
			{"[Build Tool] Can't read file (%1/core/sub/dangling.txt): No such file or directory."}},
		{"two links naming each other",
			[](const TempFolder &f) {
				QFile::link(f.file("core/ping"), f.file("core/pong"));
				QFile::link(f.file("core/pong"), f.file("core/ping"));
			},
			{"[Build Tool] Can't read file (%1/core/ping): Too many levels of symbolic links.",
				"[Build Tool] Can't read file (%1/core/pong): Too many levels of symbolic links."}},
		{"a name that is not UTF-8",
			[](const TempFolder &f) {
				const QByteArray path = QFile::encodeName(f.file("core/sub")) + "/caf\xe9.txt";
				if (FILE *file = std::fopen(path.constData(), "w"))
					std::fclose(file);
			},
			{"[Build Tool] A file name is not valid UTF-8 (%1/core/sub/caf\\xe9.txt)."}},
		{"an unreadable file",
			[](const TempFolder &f) { QFile::setPermissions(f.file("core/sub/b.txt"), QFileDevice::WriteOwner); },
			{"[Build Tool] Can't read file (%1/core/sub/b.txt): Permission denied."}, true},
		{"an unreadable folder",
			[](const TempFolder &f) { QFile::setPermissions(f.file("core/sub"), QFileDevice::WriteOwner); },
			{"[Build Tool] Can't read directory (%1/core/sub): Permission denied."}, true},
	};
	// Permissions do not stop the super-user (the CI runs tests as root): the rows that need them run
	// again in this program started as an ordinary user.
	if (geteuid() == 0)
	{
		AsUnprivilegedUser again;
		again.setProcessChannelMode(QProcess::ForwardedChannels);
		again.start(QCoreApplication::applicationFilePath(),
			{"--gtest_filter=AddDirectoryFiles.WhatCannotBeReadOrNamedFailsNamingIt"});
		ASSERT_TRUE(again.waitForFinished(60000));
		EXPECT_EQ(again.exitStatus(), QProcess::NormalExit);
		EXPECT_EQ(again.exitCode(), 0) << "the rows as an ordinary user failed (their output is above)";
	}
	for (const Case &c : cases)
	{
		if (c.needs_permissions && geteuid() == 0)
			continue;
		TempFolder folder;
		touch(folder, {"core/a.txt", "core/sub/b.txt"});
		c.plant(folder);
		QtMessages messages;
		FileList files;
		EXPECT_FALSE(build::add_directory_files(folder.file("core"), "data", true, files)) << c.name;
		const QStringList critical = messages.of(QtCriticalMsg);
		ASSERT_EQ(critical.size(), 1) << c.name;
		QStringList expected;
		for (const QString &message : c.expected)
			expected.append(message.arg(folder.path()));
		EXPECT_TRUE(expected.contains(critical[0])) << c.name << ": " << critical[0].toStdString();
		QFile::setPermissions(folder.file("core/sub"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
	}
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
