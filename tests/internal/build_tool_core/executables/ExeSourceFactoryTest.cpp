#include "ExeTesting.h"
#include "ScopedEnvironment.h"

#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/executables/CSharpFilesSource.h>
#include <build_tool_core/executables/ExeCombiner.h>
#include <build_tool_core/executables/ExeSourceFactory.h>
#include <build_tool_core/executables/MainExeFilesSource.h>
#include <build_tool_core/executor/PostProcessingHandler.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>

#include <zedaraveri/cs/Manager.h>

#include <Orvanta/FileSystem.h>

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace exe_testing;
using build::ExeCombiner;
using build::FileList;
using build::Launcher;
using build::RequiredBinaries;

namespace
{

// A C# manager that found a .NET SDK, without asking the machine for one.
class InitialisedManager : public cs::Manager
{
public:
	InitialisedManager() : cs::Manager(nullptr) {}
	QString getProjectPath() const override { return QStringLiteral("/work/meadow/Meadow.csproj"); }
	QString getBinaryPath() const override { return QStringLiteral("/work/meadow/csharp/"); }

protected:
	QString findDotnet() const override { return QStringLiteral("/opt/dotnet/dotnet"); }
	QByteArray listSdks(const QString &) const override { return "8.0.100 [/opt/dotnet/sdk]\n"; }
};

const Orvanta::OGUID icon_guid(0x1c0, 1, 2, 3, 4);
const Orvanta::OGUID banner_guid(0xba, 1, 2, 3, 4);
const Orvanta::OGUID unknown_guid(0xdead, 1, 2, 3, 4);

// The engine's binaries with the launcher program, the user's three applications and a data folder
// with an icon and a banner that the engine's file system knows. The system's temp folder is the
// fixture's, so that anything left behind shows.
class ExeSourceFactoryTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		options.name = QStringLiteral("Demo");
		options.os = build::System::Linux;
		options.resolutions.clear();
		options.main_release = folder.write("app/Demo_x64", "release");
		options.main_dev = folder.write("app/Demo_dev_x64", "development");
		options.main_debug = folder.write("app/Demo_x64d", "debug");
		paths.bin_path = write_launcher_program(folder, "engine");
		paths.engine_path_1 = paths.bin_path;
		QDir().mkpath(folder.file("temp"));

		QImage image(8, 8, QImage::Format_ARGB32);
		image.fill(Qt::red);
		QDir().mkpath(folder.file("data/textures"));
		image.save(folder.file("data/textures/icon.png"), "PNG");
		image.save(folder.file("data/textures/banner.png"), "PNG");
		Orvanta::FileSystem::setDataPath((folder.file("data") + "/").toUtf8().constData());
		ASSERT_TRUE(Orvanta::FileSystem::addGUID(folder.file("data/textures/icon.png").toUtf8().constData(), icon_guid));
		ASSERT_TRUE(Orvanta::FileSystem::addGUID(folder.file("data/textures/banner.png").toUtf8().constData(), banner_guid));
	}
	void TearDown() override { Orvanta::FileSystem::setDataPath(""); }

	std::unique_ptr<ExeCombiner> create(const RequiredBinaries &binaries, cs::Manager *manager = nullptr)
	{
		const build::BuildEnvironment env{options, paths, binaries, nullptr};
		std::unique_ptr<build::FilesSource> source = build::ExeSourceFactory(manager).create(env);
		auto *combiner = dynamic_cast<ExeCombiner *>(source.get());
		if (!combiner)
			return nullptr;
		source.release();
		return std::unique_ptr<ExeCombiner>(combiner);
	}

	// The build's files outside the engine's Qt files: executables as their target, scripts with the
	// executable they start, the launcher configuration with its paths.
	QStringList collected(ExeCombiner &combiner, build::PostOperationQueue &queue)
	{
		FileList out;
		if (!combiner.collect(&listener, &queue, out))
			return {"failed"};
		QStringList result;
		for (const build::FileEntry &entry : out)
		{
			if (entry.source.startsWith(paths.bin_path))
				continue;
			QFile file(entry.source);
			file.open(QIODevice::ReadOnly);
			const QByteArray text = file.readAll();
			if (entry.target.endsWith(".sh"))
			{
				const QRegularExpressionMatch app = QRegularExpression("APP=\"\\$SCRIPT_DIR/(.*)\"\n").match(QString::fromUtf8(text));
				result << entry.target + " -> " + app.captured(1);
			}
			else if (entry.target.endsWith(".lconfig"))
			{
				const QJsonObject config = QJsonDocument::fromJson(text).object()["main"].toObject()["paths"].toObject();
				result << entry.target + QStringLiteral(" -> release=%1 dev=%2 debug=%3")
									  .arg(config["release"].toString(), config["dev"].toString(), config["debug"].toString());
			}
			else
			{
				result << entry.target;
			}
		}
		return result;
	}

	QJsonObject launcher_paths(ExeCombiner &combiner, build::PostOperationQueue &queue)
	{
		FileList out;
		EXPECT_TRUE(combiner.collect(&listener, &queue, out));
		for (const build::FileEntry &entry : out)
		{
			QFile file(entry.source);
			if (entry.target.endsWith(".lconfig") && file.open(QIODevice::ReadOnly))
				return QJsonDocument::fromJson(file.readAll()).object()["main"].toObject()["paths"].toObject();
		}
		return {};
	}

	TempFolder folder;
	ScopedEnvironment temp{"TMPDIR", folder.file("temp").toUtf8()};
	build::UserOptions options;
	build::BuildPaths paths;
	pipeline_testing::RecordingListener listener;
};

TEST_F(ExeSourceFactoryTest, EachRequiredFlavourGetsItsApplicationAndItsLauncher)
{
	const RequiredBinaries release{true, false, false};
	const RequiredBinaries release_development{true, true, false};
	const RequiredBinaries development_debug{false, true, true};
	const RequiredBinaries development{false, true, false};
	const RequiredBinaries debug{false, false, true};
	const struct
	{
		const char *name;
		RequiredBinaries binaries;
		Launcher launcher;
		QStringList files;
	} cases[] = {
		{"release, script", release, Launcher::ScriptFile, {"bin/Demo_x64", "Demo.sh -> bin/Demo_x64"}},
		// The release script alone, though the development application comes too.
		{"release and development, script", release_development, Launcher::ScriptFile,
			{"bin/Demo_dev_x64", "bin/Demo_x64", "Demo.sh -> bin/Demo_x64"}},
		{"development and debug, script", development_debug, Launcher::ScriptFile,
			{"bin/Demo_x64d", "bin/Demo_dev_x64", "Demo_debug.sh -> bin/Demo_x64d", "Demo_development.sh -> bin/Demo_dev_x64"}},
		{"development, script", development, Launcher::ScriptFile, {"bin/Demo_dev_x64", "Demo.sh -> bin/Demo_dev_x64"}},
		{"debug, script", debug, Launcher::ScriptFile, {"bin/Demo_x64d", "Demo.sh -> bin/Demo_x64d"}},
		{"release, program", release, Launcher::BinaryFile,
			{"bin/Demo_x64", "Demo", "Demo.lconfig -> release=bin/Demo_x64 dev= debug="}},
		{"release and development, program", release_development, Launcher::BinaryFile,
			{"bin/Demo_dev_x64", "bin/Demo_x64", "Demo", "Demo.lconfig -> release=bin/Demo_x64 dev=bin/Demo_dev_x64 debug="}},
		{"development and debug, program", development_debug, Launcher::BinaryFile,
			{"bin/Demo_x64d", "bin/Demo_dev_x64", "Demo", "Demo.lconfig -> release= dev=bin/Demo_dev_x64 debug=bin/Demo_x64d"}},
		{"debug, program", debug, Launcher::BinaryFile, {"bin/Demo_x64d", "Demo", "Demo.lconfig -> release= dev= debug=bin/Demo_x64d"}},
	};
	for (const auto &c : cases)
	{
		options.launcher = c.launcher;
		std::unique_ptr<ExeCombiner> combiner = create(c.binaries);
		ASSERT_TRUE(combiner) << c.name;
		EXPECT_EQ(combiner->binary_launcher() != nullptr, c.launcher == Launcher::BinaryFile) << c.name;
		EXPECT_EQ(combiner->temp_dir(), folder.file("temp")) << c.name;
		build::PostProcessingHandler queue;
		EXPECT_EQ(collected(*combiner, queue), c.files) << c.name;
		queue.run_all();
		EXPECT_EQ(files_in(folder.file("temp")), QStringList()) << c.name;
	}
}

TEST_F(ExeSourceFactoryTest, OnlyADebugOnlyBuildMayFallBackToTheDebugLauncherProgram)
{
	QFile::rename(paths.bin_path + "ApplicationLauncher_x64", paths.bin_path + "ApplicationLauncher_x64d");
	options.launcher = Launcher::BinaryFile;
	const struct
	{
		const char *name;
		RequiredBinaries binaries;
		bool collected;
	} cases[] = {
		{"debug", {false, false, true}, true},
		{"development and debug", {false, true, true}, false},
		{"release", {true, false, false}, false},
	};
	for (const auto &c : cases)
	{
		std::unique_ptr<ExeCombiner> combiner = create(c.binaries);
		ASSERT_TRUE(combiner) << c.name;
		build::PostProcessingHandler queue;
		QtMessages messages;
		EXPECT_EQ(collected(*combiner, queue) != QStringList{"failed"}, c.collected) << c.name;
		EXPECT_EQ(messages.of(QtCriticalMsg).size(), c.collected ? 0 : 1) << c.name;
		queue.run_all();
	}
}

TEST_F(ExeSourceFactoryTest, AnApplicationNotSetIsStillProvidedAndStopsTheBuildNamingNothing)
{
	options.main_dev.clear();
	options.launcher = Launcher::ScriptFile;
	std::unique_ptr<ExeCombiner> combiner = create({false, true, true});
	ASSERT_TRUE(combiner);
	const auto *development = dynamic_cast<const build::MainExeFilesSource *>(combiner->development_provider());
	ASSERT_NE(development, nullptr);
	EXPECT_EQ(development->source, "");
	EXPECT_EQ(development->target_dir, "bin/");
	EXPECT_EQ(combiner->release_provider(), nullptr);

	build::PostProcessingHandler queue;
	QtMessages messages;
	EXPECT_EQ(collected(*combiner, queue), QStringList{"failed"});
	EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{"[Build Tool] Required file doesn't exist ()."});
	queue.run_all();
}

TEST_F(ExeSourceFactoryTest, IconAndBannerAreNamedInsideTheDataFolderOnlyWhenTheyResolve)
{
	const struct
	{
		const char *name;
		Orvanta::OGUID icon;
		Orvanta::OGUID banner;
		QString icon_image;
		QString app_icon;
		QString banner_target;
	} cases[] = {
		{"both", icon_guid, banner_guid, folder.file("data/textures/icon.png"), "data/textures/icon.png", "data/textures/banner.png"},
		{"neither set", {}, {}, "", "", ""},
		{"icon gone", unknown_guid, banner_guid, "", "", "data/textures/banner.png"},
		{"banner gone", icon_guid, unknown_guid, folder.file("data/textures/icon.png"), "data/textures/icon.png", ""},
	};
	options.launcher = Launcher::BinaryFile;
	for (const auto &c : cases)
	{
		options.icon = c.icon;
		options.banner = c.banner;
		std::unique_ptr<ExeCombiner> combiner = create({true, false, false});
		ASSERT_TRUE(combiner) << c.name;
		EXPECT_EQ(combiner->icon_image(), c.icon_image) << c.name;
		build::PostProcessingHandler queue;
		const QJsonObject config = launcher_paths(*combiner, queue);
		EXPECT_EQ(config["app_icon"].toString(), c.app_icon) << c.name;
		EXPECT_EQ(config["banner"].toString(), c.banner_target) << c.name;
		queue.run_all();
		EXPECT_EQ(files_in(folder.file("temp")), QStringList()) << c.name;
	}
}

TEST_F(ExeSourceFactoryTest, WithTheCSharpManagerOnEachFlavourIsPublished)
{
	InitialisedManager manager;
	ASSERT_TRUE(manager.init());
	options.precision = build::Precision::Float;
	const QString development_bin = folder.file("sdk/bin/development") + "/";
	const struct
	{
		const char *name;
		QString development_bin_path;
		// library folder of release, development, debug ("-" for no provider), and non_debug of each.
		QStringList library_dirs;
		QVector<bool> non_debug;
	} cases[] = {
		{"with the SDK's development binaries", development_bin, {paths.bin_path, development_bin, paths.bin_path}, {true, true, false}},
		{"without", QString(), {paths.bin_path, paths.bin_path, paths.bin_path}, {true, true, false}},
	};
	for (const auto &c : cases)
	{
		paths.development_bin_path = c.development_bin_path;
		std::unique_ptr<ExeCombiner> combiner = create({true, true, true}, &manager);
		ASSERT_TRUE(combiner) << c.name;
		const build::ExeProviderSource *providers[] = {
			combiner->release_provider(), combiner->development_provider(), combiner->debug_provider()};
		for (int i = 0; i < 3; ++i)
		{
			const auto *source = dynamic_cast<const build::CSharpFilesSource *>(providers[i]);
			ASSERT_NE(source, nullptr) << c.name << i;
			EXPECT_EQ(source->csproj_path, "/work/meadow/Meadow.csproj");
			EXPECT_EQ(source->binary_path, "/work/meadow/csharp/");
			EXPECT_EQ(source->engine_bin_path, paths.bin_path);
			EXPECT_EQ(source->library_dir, c.library_dirs[i]) << c.name << i;
			EXPECT_EQ(source->bin_dir, "bin/");
			EXPECT_EQ(source->non_debug, c.non_debug[i]) << c.name << i;
			EXPECT_EQ(source->precision, build::Precision::Float);
			EXPECT_EQ(source->system, build::System::Linux);
		}
	}

	// Only the required flavours; a manager that is off, or none, gives the user's applications.
	std::unique_ptr<ExeCombiner> debug_only = create({false, false, true}, &manager);
	EXPECT_EQ(debug_only->release_provider(), nullptr);
	EXPECT_EQ(debug_only->development_provider(), nullptr);
	EXPECT_NE(dynamic_cast<const build::CSharpFilesSource *>(debug_only->debug_provider()), nullptr);
	manager.shutdown();
	cs::Manager off(nullptr);
	for (cs::Manager *other : {static_cast<cs::Manager *>(&manager), &off, static_cast<cs::Manager *>(nullptr)})
	{
		std::unique_ptr<ExeCombiner> combiner = create({true, false, false}, other);
		const auto *release = dynamic_cast<const build::MainExeFilesSource *>(combiner->release_provider());
		ASSERT_NE(release, nullptr);
		EXPECT_EQ(release->source, options.main_release);
	}
}

} // namespace
