#include <build_tool_core/executor/PostProcessingHandler.h>
#include <build_tool_core/launcher/LauncherScript.h>
#include <build_tool_core/launcher/ScriptLauncherFilesSource.h>

#include "QtMessages.h"
#include "TempFolder.h"
#include "pipeline_testing/PipelineFakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace build;

namespace
{

// Prints every argument it gets, each ended by a NUL, so any byte survives the check.
const QByteArray print_argv_app = "#!/bin/sh\nfor arg in \"$@\"; do printf '%s\\0' \"$arg\"; done\n";

const QStringList awkward_arguments{
	"-console_command", "world_load \"my world\"", "a b", "$HOME", "`id`", "it's", "back\\slash", "*", "", "100%",
	"wow!", "a&b|c<d>e^f", "Größe", "tab\there", "-data_path", "../data/"};

TEST(LauncherScript, QuotesOnlyWhatTheShellWouldChange)
{
	const struct
	{
		const char *argument;
		const char *sh;
		const char *cmd;
	} cases[] = {
		{"-main_window_size", "-main_window_size", "-main_window_size"},
		{"../data/", "../data/", "../data/"},
		{"My World", "'My World'", "\"My World\""},
		{"", "''", "\"\""},
		{"it's", "'it'\\''s'", "\"it's\""},
		{"$HOME", "'$HOME'", "\"$HOME\""},
		{"say \"hi\"", "'say \"hi\"'", "\"say \"\"hi\"\"\""},
		{"100%", "100%", "\"100%%\""},
		{"wow!", "'wow!'", "\"wow^!\""},
		{"a&b", "'a&b'", "\"a&b\""},
	};
	for (const auto &c : cases)
	{
		EXPECT_EQ(quote_sh_argument(QString::fromUtf8(c.argument)), QString::fromUtf8(c.sh)) << c.argument;
		EXPECT_EQ(quote_cmd_argument(QString::fromUtf8(c.argument)), QString::fromUtf8(c.cmd)) << c.argument;
	}
}

TEST(LauncherScript, GoldenTexts)
{
	const QStringList args{"-video_app", "auto", "-console_command", "My World"};
	EXPECT_EQ(launcher_script_text(System::Linux, "bin/", "bin/Demo_x64", args),
		"#!/bin/sh\n"
		"SCRIPT_DIR=$( cd \"$( dirname \"$0\" )\" && pwd )\n"
		"APP=\"$SCRIPT_DIR/bin/Demo_x64\"\n"
		"if [ -f \"$APP\" ]; then\n"
		"\t\"$APP\"  -video_app auto -console_command 'My World'\n"
		"else\n"
		"\techo \"$APP not found\"\n"
		"fi\n");
	EXPECT_EQ(launcher_script_text(System::Windows, "bin/", "bin/Demo_x64.exe", args),
		"@echo off\n"
		"chcp 65001\n"
		"setlocal EnableDelayedExpansion\n"
		"set app=%~dp0bin\\Demo_x64.exe\n"
		"start /b \"\" \"%app%\"  -video_app auto -console_command \"My World\"\n");

	QtMessages messages;
	EXPECT_TRUE(launcher_script_text(static_cast<System>(7), "bin/", "bin/Demo", args).isEmpty());
	EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{"[Build Tool] [Internal error] System is unknown ()."});
}

class ScriptLauncherTest : public ::testing::Test
{
protected:
	// Collects the script and puts it where a build would.
	QString collect_into_build(const QString &name, const QStringList &fixed_args, System system = System::Linux)
	{
		LauncherArguments arguments;
		arguments.fixed_args = fixed_args;
		ScriptLauncherFilesSource source(name, "bin/", "", arguments, system);
		source.set_executable_path(QStringLiteral("bin/My App_x64"));
		FileList out;
		EXPECT_TRUE(source.collect(&listener, &queue, out));
		EXPECT_EQ(out.size(), 1);
		if (out.size() != 1)
			return QString();
		const QString target = folder.file("build/") + out[0].target;
		QDir().mkpath(QFileInfo(target).absolutePath());
		EXPECT_TRUE(QFile::copy(out[0].source, target));
		temp = out[0].source;
		return target;
	}

	TempFolder folder;
	pipeline_testing::RecordingListener listener;
	PostProcessingHandler queue;
	QString temp;
};

TEST_F(ScriptLauncherTest, TheScriptPassesEveryArgumentAsItIs)
{
	const QString script = collect_into_build("Demo", awkward_arguments);
	ASSERT_FALSE(script.isEmpty());
	EXPECT_TRUE(script.endsWith("/build/Demo.sh"));
	EXPECT_TRUE(QFileInfo(script).isExecutable());
	folder.write("build/bin/My App_x64", print_argv_app);
	QFile::setPermissions(folder.file("build/bin/My App_x64"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

	QProcess run;
	run.setWorkingDirectory(folder.path());
	run.start(script, QStringList());
	ASSERT_TRUE(run.waitForFinished(30000));
	EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
	const QByteArray printed = run.readAllStandardOutput();
	QStringList received;
	for (const QByteArray &argument : printed.split('\0'))
		received.append(QString::fromUtf8(argument));
	received.removeLast();
	EXPECT_EQ(received, awkward_arguments);

	EXPECT_EQ(listener.descriptions(), QStringList{"Preparing Launcher files (script)."});
	EXPECT_EQ(listener.values(), (QVector<QPair<int, int>>{{1, 1}}));
}

TEST_F(ScriptLauncherTest, TheTemporaryScriptIsMadeInTheTempFolderAndRemovedAfterTheBuild)
{
	collect_into_build("Demo", {"-x"}, System::Windows);
	EXPECT_TRUE(folder.exists("build/Demo.bat"));
	EXPECT_EQ(QFileInfo(temp).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
	EXPECT_TRUE(QFile::exists(temp));
	queue.run_all();
	EXPECT_FALSE(QFile::exists(temp));
	EXPECT_TRUE(QDir::current().entryList({"launcher*"}, QDir::Files).isEmpty());
}

TEST_F(ScriptLauncherTest, ANameThatIsNotAFileNameIsRefused)
{
	for (const char *name : {"../Demo", "sub/Demo", "..", ""})
	{
		ScriptLauncherFilesSource source(QString::fromUtf8(name), "bin/", "", {}, System::Linux);
		FileList out;
		QtMessages messages;
		EXPECT_FALSE(source.collect(&listener, &queue, out)) << name;
		EXPECT_TRUE(out.isEmpty()) << name;
		EXPECT_EQ(messages.of(QtCriticalMsg).size(), 1) << name;
	}
}

} // namespace
