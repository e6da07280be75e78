#include "SampleBuild.h"

#include "build_tool/DefaultFactories.h"

#include <build_tool_core/executor/Executor.h>
#include <build_tool_core/executor/ExecutorWorker.h>
#include <build_tool_core/pipeline/BuildPaths.h>
#include <build_tool_core/pre_actions/EditorStopperActionFactory.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/MetaFile.h>
#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/as_deps/IDependenciesPresenterSettings.h>
#include <zedaraveri/engine/EngineFileSystem.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/BootConfig.h>
#include <Orvanta/FileSystem.h>

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

const QString sample = QStringLiteral(SAMPLE_PROJECT_DIR);

// Prints every argument it gets, each ended by a NUL.
const QByteArray print_argv_app = "#!/bin/sh\nfor arg in \"$@\"; do printf '%s\\0' \"$arg\"; done\n";

// The engine's files of this build tree, copied into the fixture's binaries folder under the names
// a build of this system reads.
const struct
{
	const char *from;
	const char *to;
} engine_files[] = {
	{ENGINE_LIBRARY, "libOrvanta_double_x64.so"},
	{DXCOMPILER_LIBRARY, "libdxcompiler.so"},
	{OPENAL_LIBRARY, "libopenal.so"},
};

// Plugin files, which a build copies and the player never loads.
const char *const plugin_files[] = {
	"plugins/Orvanta/Steam/libOrvantaSteam_plugin_double_x64.so",
	"plugins/Orvanta/Steam/libsteam_api.so",
	"plugins/Orvanta/Steam/steam_appid.txt",
};

QByteArray read_file(const QString &path)
{
	QFile file(path);
	EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
	return file.readAll();
}

void make_executable(const QString &path)
{
	QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The project declares no text files of its own.
class NoTextFiles : public as_deps::IDependenciesPresenterSettings
{
public:
	void setUserTextFileExtensions(const Orvanta::Vector<Orvanta::String> &) override {}
	Orvanta::Vector<Orvanta::String> getUserTextFileExtensions() const override { return {}; }
};

} // namespace

QStringList filesBelow(const QString &folder)
{
	QStringList files;
	QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
	while (it.hasNext())
		files.append(it.next().mid(QDir(folder).absolutePath().size() + 1));
	files.sort();
	return files;
}

// What the editor's assets phase and its dependency services give a build.
struct SampleBuild::AssetSide
{
	engine::EngineFileSystem file_system;
	as::AssetManager manager{&file_system};
	NoTextFiles settings;
	as_deps::DependenciesPresenter dependencies{&manager, settings, nullptr};
};

SampleBuild::SampleBuild()
{
	QFile project_file(sample + "/meadow.project");
	EXPECT_TRUE(project_file.open(QIODevice::ReadOnly));
	QJsonObject root = QJsonDocument::fromJson(project_file.readAll()).object();
	QJsonObject settings = root.value("project_settings").toObject();
	settings.insert("plugins", QJsonArray{"OrvantaSteam"});
	root.insert("project_settings", settings);
	folder.write("meadow/meadow.project", QJsonDocument(root).toJson());
	// What the editor made in the sample's folder (runtimes, the scan index) is made again here, and
	// what its install put there (the preview data of `make run`) is not the sample's.
	for (const QString &file : filesBelow(sample + "/data"))
		if (!file.startsWith('.') && !file.startsWith("editor2/meshes/") && !file.startsWith("editor2/textures/"))
			folder.write("meadow/data/" + file, read_file(sample + "/data/" + file));
	for (const auto &file : engine_files)
		folder.write(QStringLiteral("meadow/bin/") + file.to, read_file(file.from));
	for (const char *file : plugin_files)
		folder.write(QStringLiteral("meadow/bin/") + file, QByteArray("plugin file ") + file);
	folder.write("meadow/bin/" + applicationName(), read_file(PLAYER_PROGRAM));
	make_executable(folder.file("meadow/bin/" + applicationName()));
	folder.write("user/readme.txt", "read me");
	folder.write("user/manual/index.html", "<html>manual</html>");
	folder.write("user/manual/images/logo.png", "png");

	// The game's boot configuration names the editor's script and cache, which a build leaves out.
	folder.write("meadow/data/configs/default.boot",
		read_file(sample + "/data/configs/default.boot") + "editor_cache=editor2/editor.cache\neditor_script=editor2/editor.osc\n");
	// Code of the game naming a texture nothing else asks for as a file of its own.
	folder.write("meadow/source/game/main.cpp",
		"#include \"game/Game.h\"\n\nint main()\n{\n\treturn game::run(\"textures/stone.png\", \"no/such/file.mesh\");\n}\n");
	// A start world with a blank in its path makes a console command with quotes in it.
	folder.write("meadow/data/worlds/my meadow.world", read_file(sample + "/data/meadow.world"));
	as::MetaData world;
	world.guid = startWorld();
	world.type = as::ASSET_TYPE_WORLD;
	folder.write("meadow/data/worlds/my meadow.world.meta", as::MetaFile::write(world));

	engine.binaries_path = projectFolder() + "bin/";
	engine.data_path = dataFolder();
	engine.reported_dir = projectFolder() + "cache/";
	engine.reported_path = projectFolder() + "cache/orvanta.cache";
	project = build::ProjectInfo::read(engine.binaries_path);
	EXPECT_TRUE(project);
	Orvanta::FileSystem::setDataPath(dataFolder().toUtf8().constData());

	options.name = QStringLiteral("Meadow");
	options.path = folder.file("builds/Meadow") + "/";
	options.os = build::System::Linux;
	options.launcher = build::Launcher::ScriptFile;
	options.config = build::BuildConfiguration::Release;
	options.binary = build::Binary::Release;
	options.precision = build::Precision::Double;
	options.main_release = engine.binaries_path + applicationName();
	options.args = QStringLiteral("-note \"costs $5 `now`\" -title \"it's \\ mine\"");
	options.world = startWorld();
	options.rules = {{folder.file("user/readme.txt"), "docs/readme.txt"}, {folder.file("user/manual"), "manual"}};
}

SampleBuild::~SampleBuild()
{
	if (asset_side_)
	{
		asset_side_->manager.shutdown();
		engine::EngineFileSystem::setInstance(nullptr);
		Orvanta::BootConfig::setPath(boot_config_before_.get());
		Orvanta::BootConfig::load();
	}
	asset_side_.reset();
	Orvanta::FileSystem::setDataPath("");
}

as::AssetManager &SampleBuild::assets()
{
	if (!asset_side_)
	{
		// As the editor runs: its own boot configuration current, the project scanned, the bridge set.
		boot_config_before_ = Orvanta::BootConfig::getPath();
		Orvanta::BootConfig::setPath(editorBootConfig().toUtf8().constData());
		EXPECT_TRUE(Orvanta::BootConfig::load());
		asset_side_ = std::make_unique<AssetSide>();
		engine::EngineFileSystem::setInstance(&asset_side_->file_system);
		QEventLoop loop;
		QObject::connect(&asset_side_->manager, &as::AssetManager::initialized, &loop, &QEventLoop::quit);
		EXPECT_TRUE(asset_side_->manager.init(dataFolder(), nullptr, nullptr, nullptr, nullptr));
		if (!asset_side_->manager.isInitialized())
			loop.exec();
	}
	return asset_side_->manager;
}

std::unique_ptr<build::ExecutorBuilder> SampleBuild::builder()
{
	assets();
	auto made = build::make_executor_builder(options, engine, project.get());
	made->add_pre_action_factory(std::make_shared<build::EditorStopperActionFactory>());
	build::DefaultFactories editor = build::default_factories(&asset_side_->dependencies, csharp);
	for (auto &factory : editor.pre_actions)
		made->add_pre_action_factory(std::move(factory));
	for (const auto &extra : extra_pre_actions)
		made->add_pre_action_factory(extra);
	for (auto &factory : editor.files_sources)
		made->add_files_source_factory(std::move(factory));
	return made;
}

void SampleBuild::printArgumentsInsteadOfPlaying()
{
	folder.write("meadow/bin/" + applicationName(), print_argv_app);
	make_executable(folder.file("meadow/bin/" + applicationName()));
}

QStringList SampleBuild::launcherArguments() const
{
	return build::convertToArgs(build::make_launcher_parameters(options, build::make_build_paths(engine, nullptr)));
}

SampleBuild::Result SampleBuild::run()
{
	Result result;
	auto builder = this->builder();
	build::BuildParts parts = builder->create_parts();
	builder.reset();
	auto executor = build::make_executor(std::move(parts.pre_actions), std::move(parts.project_sources),
		std::move(parts.user_sources), std::move(parts.copier), chooser);
	if (!executor)
		return result;
	result.made = true;

	auto job = std::make_shared<tbb::ProgressiveJob>(std::make_unique<build::ExecutorWorker>(std::move(executor)));
	QMutex mutex;
	QObject::connect(job.get(), &tbb::ProgressiveJob::progressValue, job.get(),
		[&, raw = job.get()](int, int value) {
			{
				QMutexLocker lock(&mutex);
				result.progress.append(value);
			}
			if (on_progress)
				on_progress(*raw, value);
		},
		Qt::DirectConnection);
	QObject::connect(job.get(), &tbb::ProgressiveJob::progressDescription, job.get(),
		[&](const QString &text) {
			QMutexLocker lock(&mutex);
			result.descriptions.append(text);
		},
		Qt::DirectConnection);
	QSignalSpy done(job.get(), &tbb::QJob::done);
	tbb::Queue queue;
	EXPECT_TRUE(queue.enqueue(job));
	EXPECT_TRUE(done.wait(60000));
	result.success = job->isSuccess();
	return result;
}
