#include <build_tool_core/executor/PostProcessingHandler.h>
#include <build_tool_core/launcher/AppConfig.h>
#include <build_tool_core/launcher/BinaryLauncherFilesSource.h>

#include "LauncherConfig.h"

#include "QtMessages.h"
#include "TempFolder.h"
#include "pipeline_testing/PipelineFakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace build;

namespace
{

class BinaryLauncherTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// libpng12.so.0 is a library the launcher does not load: it stays behind.
		for (const char *file : {"ApplicationLauncher_x64", "ApplicationLauncher_x64.exe", "libQt5Core.so.5", "libQt5Gui.so.5",
				 "libQt5Widgets.so.5", "libQt5XcbQpa.so.5", "libQt5DBus.so.5", "libpng12.so.0", "Qt5Core.dll", "Qt5Gui.dll",
				 "Qt5Widgets.dll", "msvcp140.dll", "x64/vcruntime140.dll", "platforms/libqxcb.so", "styles/qwindowsvistastyle.dll"})
			folder.write(QStringLiteral("engine/") + file, QByteArray("bytes of ") + file);
		QFile::setPermissions(folder.file("engine/ApplicationLauncher_x64"),
			QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
		QDir().mkpath(folder.file("temp"));
		settings.source_dir = folder.file("engine") + "/";
		settings.app_name = QStringLiteral("Demo App");
		settings.launcher_name = QStringLiteral("Demo");
		settings.banner = QStringLiteral("data/banner.png");
		settings.temp_dir = folder.file("temp");
		settings.arguments.fixed_args = QStringList{"-video_app", "auto"};
		settings.system = System::Linux;
	}

	bool collect(FileList &out)
	{
		BinaryLauncherFilesSource source(settings);
		source.set_executables("", "", "bin/Demo_x64");
		return source.collect(&listener, &queue, out);
	}

	QStringList targets(const FileList &out) const
	{
		QStringList result;
		for (const FileEntry &entry : out)
			result.append(entry.target);
		return result;
	}

	TempFolder folder;
	BinaryLauncherSettings settings;
	pipeline_testing::RecordingListener listener;
	PostProcessingHandler queue;
};

TEST_F(BinaryLauncherTest, TheFilesOfEachSystem)
{
	FileList out;
	ASSERT_TRUE(collect(out));
	EXPECT_EQ(targets(out), (QStringList{"Demo", "Demo.lconfig", "libQt5Core.so.5", "libQt5Gui.so.5", "libQt5Widgets.so.5",
		"libQt5XcbQpa.so.5", "libQt5DBus.so.5", "platforms/libqxcb.so"}));
	EXPECT_EQ(out[2].source, folder.file("engine/libQt5Core.so.5"));
	EXPECT_EQ(listener.descriptions(), QStringList{"Preparing Launcher files (GUI)."});
	EXPECT_EQ(listener.values(), (QVector<QPair<int, int>>{{1, 1}}));

	settings.system = System::Windows;
	settings.target_dir = QStringLiteral("launcher/");
	out.clear();
	ASSERT_TRUE(collect(out));
	EXPECT_EQ(targets(out), (QStringList{"launcher/Demo.exe", "launcher/Demo.exe.lconfig", "launcher/msvcp140.dll",
		"launcher/vcruntime140.dll", "launcher/Qt5Core.dll", "launcher/Qt5Gui.dll", "launcher/Qt5Widgets.dll",
		"launcher/platforms/libqxcb.so", "launcher/styles/qwindowsvistastyle.dll"}));
	EXPECT_EQ(out[3].source, folder.file("engine/x64/vcruntime140.dll"));
}

TEST_F(BinaryLauncherTest, TheLauncherIsCopiedExclusivelyIntoTheTempFolder)
{
	const QString someone_elses = folder.write("temp/ApplicationLauncher.000001", "not ours");
	FileList out;
	ASSERT_TRUE(collect(out));
	const QString copy = out[0].source;
	const QString config = out[1].source;
	EXPECT_EQ(QFileInfo(copy).absolutePath(), folder.file("temp"));
	EXPECT_EQ(QFileInfo(config).absolutePath(), folder.file("temp"));
	QFile copied(copy);
	ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
	EXPECT_EQ(copied.readAll(), "bytes of ApplicationLauncher_x64");
	EXPECT_TRUE(QFileInfo(copy).isExecutable());
	queue.run_all();
	EXPECT_FALSE(QFile::exists(copy));
	EXPECT_FALSE(QFile::exists(config));
	EXPECT_EQ(folder.read("temp/ApplicationLauncher.000001"), "not ours");
	EXPECT_EQ(QDir(folder.file("temp")).entryList(QDir::Files), QStringList{"ApplicationLauncher.000001"});
	Q_UNUSED(someone_elses);
}

TEST_F(BinaryLauncherTest, TheConfigurationIsWhatTheLauncherProgramReads)
{
	settings.binary = Binary::Release;
	settings.configuration = BuildConfiguration::Development;
	LauncherParameter fullscreen;
	fullscreen.type = LauncherParameterType::Choice;
	fullscreen.choice.label = QStringLiteral("Fullscreen");
	fullscreen.choice.items = {{"Disabled", {"-main_window_fullscreen", "0"}}};
	settings.arguments.params = {fullscreen};
	FileList out;
	ASSERT_TRUE(collect(out));
	QFile file(out[1].source);
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	const QByteArray json = file.readAll();
	const QJsonObject main = QJsonDocument::fromJson(json).object().value("main").toObject();
	EXPECT_EQ(main.keys(), (QStringList{"binary", "build", "cmd", "name", "paths", "sdk_edition", "show"}));
	EXPECT_EQ(main.value("build").toString(), "Development");
	EXPECT_EQ(main.value("sdk_edition").toString(), "Unknown");

	QString error;
	const std::optional<launcher::LauncherConfig> read = launcher::parse_launcher_config(json, &error);
	ASSERT_TRUE(read) << error.toStdString();
	EXPECT_EQ(read->name, "Demo App");
	EXPECT_EQ(read->binary, "Release");
	EXPECT_TRUE(read->show);
	EXPECT_EQ(read->release, "bin/Demo_x64");
	EXPECT_EQ(read->banner, "data/banner.png");
	EXPECT_EQ(read->args, (QStringList{"-video_app", "auto"}));
	ASSERT_EQ(read->params.size(), 1);
	EXPECT_EQ(read->params[0].items[0].arguments, (QStringList{"-main_window_fullscreen", "0"}));
}

TEST(AppConfig, WritesIndentedJsonWithEmptyKeysForUnknownValues)
{
	AppConfig config;
	config.name = QStringLiteral("Demo");
	config.binary = static_cast<Binary>(9);
	const QByteArray json = write_app_config(config);
	EXPECT_TRUE(json.contains("\n    \"main\": {"));
	const QJsonObject main = QJsonDocument::fromJson(json).object().value("main").toObject();
	EXPECT_EQ(main.value("binary").toString("missing"), "");
	EXPECT_EQ(main.value("build").toString(), "Release");
	EXPECT_FALSE(main.value("cmd").toObject().contains("params"));
	EXPECT_EQ(main.value("paths").toObject().keys(), (QStringList{"app_icon", "banner", "debug", "dev", "release"}));
}

TEST_F(BinaryLauncherTest, MissingFilesFailWithTheirPath)
{
	QFile::remove(folder.file("engine/libQt5DBus.so.5"));
	{
		FileList out;
		QtMessages messages;
		EXPECT_FALSE(collect(out));
		EXPECT_EQ(messages.of(QtCriticalMsg),
			QStringList{QStringLiteral("[Build Tool] File doesn't exist (%1).").arg(folder.file("engine/libQt5DBus.so.5"))});
	}
	folder.write("engine/libQt5DBus.so.5", "dbus");
	// A plug-in the build cannot read would leave the launcher without its platform.
	ASSERT_TRUE(QFile::link(folder.file("engine/platforms/gone.so"), folder.file("engine/platforms/libqwayland.so")));
	{
		FileList out;
		QtMessages messages;
		EXPECT_FALSE(collect(out));
		EXPECT_EQ(messages.of(QtCriticalMsg),
			QStringList{QStringLiteral("[Build Tool] Can't read file (%1): No such file or directory.")
					.arg(folder.file("engine/platforms/libqwayland.so"))});
	}
	QFile::remove(folder.file("engine/platforms/libqwayland.so"));
	QFile::remove(folder.file("engine/ApplicationLauncher_x64"));
	{
		FileList out;
		QtMessages messages;
		EXPECT_FALSE(collect(out));
		EXPECT_EQ(messages.of(QtCriticalMsg),
			QStringList{QStringLiteral("[Build Tool] Required file doesn't exist (%1).").arg(folder.file("engine/ApplicationLauncher_x64"))});
	}
	// A debug-only build of an unknown edition may use the debug launcher.
	folder.write("engine/ApplicationLauncher_x64d", "debug launcher");
	settings.not_debug = false;
	FileList out;
	EXPECT_TRUE(collect(out));
	QFile copy(out[0].source);
	ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
	EXPECT_EQ(copy.readAll(), "debug launcher");
	queue.run_all();
	EXPECT_EQ(QDir(folder.file("temp")).entryList(QDir::Files), QStringList());
}

} // namespace
