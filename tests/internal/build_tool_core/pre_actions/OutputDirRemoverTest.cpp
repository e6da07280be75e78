#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/executor/PostProcessingHandler.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>
#include <build_tool_core/pre_actions/OutputDirRemover.h>
#include <build_tool_core/pre_actions/OutputDirRemoverPreActionFactory.h>

#include "QtMessages.h"
#include "TempFolder.h"
#include "pipeline_testing/PipelineFakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace pipeline_testing;

namespace
{

// A project folder (bin/, data/) and a Build Folder beside it.
class OutputDirRemoverTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		folder.write("project/bin/editor", "editor");
		folder.write("project/data/world.world", "world");
		engine.binaries_path = folder.file("project/bin") + "/";
		engine.data_path = folder.file("project/data") + "/";
	}

	bool remove(const QString &output)
	{
		build::OutputDirRemover remover(output, engine, nullptr);
		return remover.run(&listener, &queue);
	}

	TempFolder folder;
	build::EngineInfo engine;
	RecordingListener listener;
	build::PostProcessingHandler queue;
};

TEST_F(OutputDirRemoverTest, EmptiesTheFolderAndMakesItAgain)
{
	folder.write("builds/Demo/bin/old.so", "old");
	folder.write("builds/Demo/.hidden", "old");
	folder.write("builds/keep.txt", "user");
	EXPECT_TRUE(remove(folder.file("builds/Demo") + "/"));
	EXPECT_TRUE(QDir(folder.file("builds/Demo")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
	EXPECT_TRUE(folder.exists("builds/keep.txt"));
	EXPECT_EQ(listener.descriptions(), QStringList{"Removing build output directory."});
	EXPECT_EQ(listener.values(), (QVector<QPair<int, int>>{{1, 1}}));
}

TEST_F(OutputDirRemoverTest, AMissingFolderIsCreated)
{
	EXPECT_TRUE(remove(folder.file("builds/new/Demo") + "/"));
	EXPECT_TRUE(QFileInfo(folder.file("builds/new/Demo")).isDir());
}

TEST_F(OutputDirRemoverTest, RefusesFoldersThatHoldWhatTheBuildReadsAndDeletesNothing)
{
	QDir().mkpath(folder.file("builds"));
	QFile::link(folder.file("project"), folder.file("builds/link_to_project"));
	folder.write("user/notes.txt", "the user's");
	QFile::link(folder.file("user"), folder.file("builds/link_to_user"));
	const struct
	{
		const char *name;
		QString output;
	} cases[] = {
		{"empty path, the current folder", ""},
		{"relative path", "builds/Demo/"},
		{"the project folder", folder.file("project") + "/"},
		{"a folder holding the project", folder.path() + "/"},
		{"the data folder", folder.file("project/data") + "/"},
		{"inside the binaries folder", folder.file("project/bin/Demo") + "/"},
		{"a link to the project folder", folder.file("builds/link_to_project") + "/"},
		{"a link to a folder of the user", folder.file("builds/link_to_user") + "/"},
		{"the file system root", "/"},
	};
	for (const auto &c : cases)
	{
		QtMessages messages;
		EXPECT_FALSE(remove(c.output)) << c.name;
		const QStringList critical = messages.of(QtCriticalMsg);
		ASSERT_EQ(critical.size(), 1) << c.name;
		EXPECT_TRUE(critical[0].startsWith(QStringLiteral("[Build Tool] Can't clear output directory (%1).").arg(c.output)))
			<< c.name << ": " << critical[0].toStdString();
		EXPECT_TRUE(folder.exists("project/bin/editor")) << c.name;
		EXPECT_TRUE(folder.exists("project/data/world.world")) << c.name;
		EXPECT_TRUE(folder.exists("user/notes.txt")) << c.name;
	}
}

TEST_F(OutputDirRemoverTest, AFolderThatCannotBeMadeFails)
{
	folder.write("builds/Demo", "a file where the folder goes");
	QtMessages messages;
	EXPECT_FALSE(remove(folder.file("builds/Demo") + "/"));
	EXPECT_EQ(messages.of(QtCriticalMsg),
		QStringList{QStringLiteral("[Build Tool] Can't create output directory (%1/).").arg(folder.file("builds/Demo"))});
	EXPECT_EQ(folder.read("builds/Demo"), "a file where the folder goes");
}

TEST_F(OutputDirRemoverTest, AFolderThatCannotBeClearedFails)
{
	if (geteuid() == 0)
		GTEST_SKIP() << "permissions do not stop the super-user from deleting";
	folder.write("builds/Demo/locked/file.so", "in use");
	QFile::setPermissions(folder.file("builds/Demo/locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
	QtMessages messages;
	EXPECT_FALSE(remove(folder.file("builds/Demo") + "/"));
	EXPECT_EQ(messages.of(QtCriticalMsg),
		QStringList{QStringLiteral("[Build Tool] Can't clear output directory (%1/).").arg(folder.file("builds/Demo"))});
	QFile::setPermissions(folder.file("builds/Demo/locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(OutputDirRemoverTest, TheFactoryTakesTheOptionsOutputPathAndNeverDeclines)
{
	folder.write("builds/Demo/old.txt", "old");
	build::UserOptions options;
	options.path = folder.file("builds/Demo") + "/";
	build::BuildPaths paths;
	paths.engine_path_1 = engine.binaries_path;
	paths.engine_path_2 = engine.data_path;
	build::RequiredBinaries binaries;
	auto action = build::OutputDirRemoverPreActionFactory().create({options, paths, binaries, nullptr});
	ASSERT_TRUE(action);
	EXPECT_EQ(action->priority(), 0);
	EXPECT_TRUE(action->run(&listener, &queue));
	EXPECT_FALSE(folder.exists("builds/Demo/old.txt"));

	options.path = folder.file("project") + "/";
	action = build::OutputDirRemoverPreActionFactory().create({options, paths, binaries, nullptr});
	QtMessages messages;
	EXPECT_FALSE(action->run(&listener, &queue));
	EXPECT_TRUE(folder.exists("project/data/world.world"));
}

} // namespace
