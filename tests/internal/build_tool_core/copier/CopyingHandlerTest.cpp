#include "CopierTesting.h"
#include "FileSizeLimit.h"

#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/copier/CopyingHandlerFactory.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace copier_testing;
using build::CopyingHandler;
using build::FileList;
using pipeline_testing::RecordingListener;

namespace
{

CopyingHandler copying(const QString &out)
{
	return CopyingHandler(out, false, {}, {}, {});
}

} // namespace

TEST(CopyingHandler, CopiesEveryFileUnderItsTargetMakingTheFolders)
{
	CopierFixture f;
	const FileList files = {
		{f.src("a.txt", "a"), "a.txt"},
		{f.src("lib.so", "lib"), "bin/lib.so"},
		{f.src("deep.mesh", "mesh"), "data/meshes/rocks/deep.mesh"},
		{f.src("empty.txt", ""), "data/empty.txt"},
		{f.src("Größe/äöü ß.txt", "utf8"), "data/Größe/äöü ß.txt"},
	};
	CopyingHandler handler = copying(f.out());
	QtMessages messages;
	EXPECT_TRUE(f.copy(handler, files));
	EXPECT_EQ(messages.count(), 0) << messages.warnings().join('\n').toStdString();
	EXPECT_EQ(f.built(), (QStringList{"a.txt", "bin/lib.so", "data/Größe/äöü ß.txt", "data/empty.txt",
							 "data/meshes/rocks/deep.mesh"}));
	EXPECT_EQ(f.folder.read("out/data/meshes/rocks/deep.mesh"), "mesh");
	EXPECT_EQ(f.folder.read("out/data/Größe/äöü ß.txt"), "utf8");
	EXPECT_TRUE(QFileInfo(f.out() + "data/empty.txt").exists()) << "a zero-byte file is kept";
}

TEST(CopyingHandler, KeepsTheExecutableBitOfALauncherScript)
{
	CopierFixture f;
	const QString script = f.src("launcher.sh", "#!/bin/sh\n");
	ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
													| QFile::ExeOther));
	CopyingHandler handler = copying(f.out());
	EXPECT_TRUE(f.copy(handler, {{script, "Demo.sh"}}));
	EXPECT_TRUE(QFileInfo(f.out() + "Demo.sh").permissions() & QFile::ExeOwner);
}

TEST(CopyingHandler, AnEmptyListSucceedsAndMakesNothing)
{
	for (bool pack : {false, true})
	{
		CopierFixture f;
		CopyingHandler handler(f.out(), pack, {}, {}, {});
		RecordingListener listener;
		EXPECT_TRUE(handler.copy({}, &listener, nullptr));
		EXPECT_TRUE(QDir(f.out()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
		EXPECT_TRUE(listener.values().isEmpty());
	}
}

TEST(CopyingHandler, ProgressCountsEveryEntryAndEndsAtTheTotal)
{
	CopierFixture f;
	const FileList files = {
		{f.src("a", "a"), "a"},
		{f.folder.file("src/missing"), "missing"},
		{f.src("b", "b"), "../outside"},
		{f.src("c", "c"), "sub/c"},
	};
	CopyingHandler handler = copying(f.out());
	RecordingListener listener;
	QtMessages messages;
	EXPECT_FALSE(handler.copy(files, &listener, nullptr));
	// The refused target is counted up front, the others one by one.
	EXPECT_EQ(listener.values(), (QVector<QPair<int, int>>{{4, 2}, {4, 3}, {4, 4}}));
	EXPECT_EQ(listener.descriptions(),
		(QStringList{"Copying - (" + f.out() + "a)", "Copying - (" + f.out() + "missing)",
			"Copying - (" + f.out() + "sub/c)"}));
}

TEST(CopyingHandler, AFileThatCannotBeCopiedFailsTheBuildAfterTheOthers)
{
	CopierFixture f;
	f.folder.write("out/taken.txt", "the user's file");
	const FileList files = {
		{f.folder.file("src/vanished.txt"), "vanished.txt"},
		{f.src("new.txt", "new"), "taken.txt"},
		{f.src("after.txt", "after"), "after.txt"},
	};
	CopyingHandler handler = copying(f.out());
	QtMessages messages;
	EXPECT_FALSE(f.copy(handler, files));
	EXPECT_EQ(f.folder.read("out/taken.txt"), "the user's file") << "an existing file is never replaced";
	EXPECT_EQ(f.folder.read("out/after.txt"), "after") << "the other files still go in";
	EXPECT_EQ(f.built(), (QStringList{"after.txt", "taken.txt"}));
	EXPECT_EQ(messages.warnings(),
		(QStringList{"[Build Tool] Can't copy file from (" + f.folder.file("src/vanished.txt") + ") to (" + f.out()
				+ "vanished.txt). No such file or directory",
			"[Build Tool] Can't copy file from (" + files[1].source + ") to (" + f.out() + "taken.txt). File exists"}));
	EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{"[Build Tool] 2 file(s) could not be written to the build."});
}

TEST(CopyingHandler, ManyFilesCopiedTogetherReportAndLogInTheListsOrder)
{
	// The copies run side by side; what the user reads must still follow the list.
	CopierFixture f;
	FileList files;
	QStringList expected_warnings;
	QStringList expected_built;
	for (int i = 0; i < 100; i++)
	{
		const QString name = QString("dir%1/f%2.bin").arg(i % 5).arg(i, 3, 10, QChar('0'));
		if (i % 7 == 3)
		{
			files.append({f.folder.file("src/" + name), name});
			expected_warnings << "[Build Tool] Can't copy file from (" + f.folder.file("src/" + name) + ") to ("
					+ f.out() + name + "). No such file or directory";
			continue;
		}
		files.append({f.src(name, QByteArray(1000 + i * 997, char('a' + i % 26))), name});
		expected_built << name;
	}
	std::sort(expected_built.begin(), expected_built.end());
	CopyingHandler handler = copying(f.out());
	RecordingListener listener;
	QtMessages messages;
	EXPECT_FALSE(handler.copy(files, &listener, nullptr));
	EXPECT_EQ(messages.warnings(), expected_warnings);
	EXPECT_EQ(f.built(), expected_built);
	for (const QString &name : expected_built)
		EXPECT_EQ(f.folder.read("out/" + name), f.folder.read("src/" + name)) << name.toStdString();
	QVector<QPair<int, int>> expected_values;
	QStringList expected_descriptions;
	for (int i = 0; i < files.size(); i++)
	{
		expected_values.append({files.size(), i + 1});
		expected_descriptions << "Copying - (" + f.out() + files[i].target + ")";
	}
	EXPECT_EQ(listener.values(), expected_values);
	EXPECT_EQ(listener.descriptions(), expected_descriptions);
}

TEST(CopyingHandler, ATargetOutsideTheBuildFolderIsRefused)
{
	CopierFixture f;
	const QString source = f.src("x.txt", "x");
	const char *targets[] = {"../escape.txt", "/tmp/abs.txt", "C:/Windows/x.txt", "a/../../up.txt", "..\\win.txt", ""};
	for (const char *target : targets)
	{
		CopyingHandler handler = copying(f.out());
		QtMessages messages;
		EXPECT_TRUE(f.copy(handler, {{source, target}, {source, "kept.txt"}})) << target;
		ASSERT_EQ(messages.warnings().size(), 1) << target;
		EXPECT_TRUE(messages.warnings()[0].contains("leaves the build folder")) << target;
		EXPECT_EQ(f.built(), QStringList{"kept.txt"}) << target;
		QFile::remove(f.out() + "kept.txt");
	}
	EXPECT_EQ(QDir(f.folder.path()).entryList(QDir::Files), QStringList()) << "nothing beside the output folder";
}

TEST(CopyingHandler, AFolderThatCannotBeMadeFailsBeforeAnythingIsCopied)
{
	CopierFixture f;
	f.folder.write("out/bin", "a file where a folder should be");
	CopyingHandler handler = copying(f.out());
	QtMessages messages;
	EXPECT_FALSE(f.copy(handler, {{f.src("a", "a"), "a"}, {f.src("lib.so", "l"), "bin/lib.so"}}));
	EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{"[Build Tool] Can't create directory (" + f.out() + "bin/)."});
	EXPECT_EQ(f.built(), QStringList{"bin"});
}

TEST(CopyingHandler, ACancelStopsCopying)
{
	// Files are copied a few at a time: those handed out before the cancel may or may not have
	// been copied, but none after it starts and none is left half written.
	for (const int stop_at : {1, 2, 30})
	{
		CopierFixture f;
		FileList files;
		const QByteArray content(64 << 10, 'x');
		for (int i = 0; i < 60; i++)
			files.append({f.src(QString("f%1").arg(i, 2, 10, QChar('0')), content), QString("f%1").arg(i, 2, 10, QChar('0'))});
		CopyingHandler handler = copying(f.out());
		CancellingListener listener(stop_at);
		QtMessages messages;
		EXPECT_FALSE(handler.copy(files, &listener, nullptr)) << stop_at;
		EXPECT_EQ(messages.count(), 0) << "a cancel is no failure of its own";
		EXPECT_EQ(listener.values().size(), stop_at) << "nothing is reported after the cancel";
		for (const QString &name : f.built())
		{
			EXPECT_LT(name.mid(1).toInt(), stop_at - 1) << name.toStdString() << " was handed out after the cancel";
			EXPECT_EQ(f.folder.read("out/" + name), content) << name.toStdString();
		}
	}
}

TEST(CopyingHandler, ACancelPressedBetweenReportsStopsBeforeTheNextFile)
{
	// The cancel button pressed while the copy runs, seen by the listener before its next report.
	CopierFixture f;
	const QString big = f.src("big.bin", QByteArray(8 << 20, 'b'));
	CopyingHandler handler = copying(f.out());
	struct PressedMeanwhile : pipeline_testing::RecordingListener
	{
		bool isInterrupted() const override { return true; }
	} listener;
	QtMessages messages;
	EXPECT_FALSE(handler.copy({{big, "big.bin"}, {big, "second.bin"}}, &listener, nullptr));
	EXPECT_EQ(f.built(), QStringList()) << "no file is handed out once the cancel is seen";
	EXPECT_EQ(messages.count(), 0);
}

TEST(CopyingHandler, AFullDiskLeavesNoHalfCopiedFile)
{
	CopierFixture f;
	const QString big = f.src("big.bin", QByteArray(3 << 20, 'b'));
	const QString small = f.src("small.txt", "small");
	CopyingHandler handler = copying(f.out());
	QtMessages messages;
	bool ok = true;
	{
		FileSizeLimit limit(1 << 20);
		ok = f.copy(handler, {{big, "big.bin"}, {small, "small.txt"}});
	}
	EXPECT_FALSE(ok);
	EXPECT_EQ(f.built(), QStringList{"small.txt"});
	ASSERT_EQ(messages.warnings().size(), 1);
	EXPECT_TRUE(messages.warnings()[0].endsWith("File too large")) << messages.warnings()[0].toStdString();
	EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{"[Build Tool] 1 file(s) could not be written to the build."});
}

TEST(CopyingHandler, TheFactoryTakesTheOptionsAndTheDataFolderName)
{
	CopierFixture f;
	build::UserOptions options;
	options.path = f.out();
	options.pack_enabled = true;
	options.exclude_extensions = strings({"cfg"});
	build::BuildPaths paths;
	paths.engine_path_2 = f.folder.file("project/content") + "/";
	const build::RequiredBinaries binaries;
	const build::BuildEnvironment env{options, paths, binaries, nullptr};
	std::unique_ptr<build::FilesCopier> copier = build::CopyingHandlerFactory().create(env);
	ASSERT_NE(copier, nullptr);
	const FileList files = {{f.src("a.mesh", "m"), "content/a.mesh"}, {f.src("b.cfg", "c"), "content/b.cfg"}};
	RecordingListener listener;
	EXPECT_TRUE(copier->copy(files, &listener, nullptr));
	EXPECT_EQ(f.built(), (QStringList{"content/b.cfg", "content/data.ovk"}));
	EXPECT_EQ(f.entries(f.out() + "content/data.ovk"), QStringList{"a.mesh"});
}
