#include "SampleBuild.h"

#include <build_tool_core/executor/Executor.h>
#include <build_tool_core/executor/ExecutorWorker.h>
#include <build_tool_core/launcher/BinaryLauncherFilesSource.h>
#include <build_tool_core/launcher/ScriptLauncherFilesSource.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>
#include <build_tool_core/pre_actions/EditorStopperActionFactory.h>

#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/FileSystem.h>

#include <QDir>
#include <QDirIterator>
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

// The engine's binaries folder as a build reads it, with the file names of this system.
const char *const engine_files[] = {
	"libOrvanta_double_x64.so",
	"libdxcompiler.so",
	"libopenal.so",
	"plugins/Orvanta/Steam/libOrvantaSteam_plugin_double_x64.so",
	"plugins/Orvanta/Steam/libsteam_api.so",
	"plugins/Orvanta/Steam/steam_appid.txt",
};

// The project's content: every file of its data folder, as the editor's content source gives it.
class ContentSource : public build::FilesSource
{
public:
	explicit ContentSource(QString data) : data_(std::move(data)) {}
	bool collect(core::ProgressListener *listener, build::PostOperationQueue *, build::FileList &out) override
	{
		for (const QString &file : filesBelow(data_))
			out.append({data_ + file, QStringLiteral("data/") + file});
		return listener->setValue(1, 1);
	}

private:
	QString data_;
};

// The application and its launcher, as the editor's executable source gives them.
class ApplicationSource : public build::FilesSource
{
public:
	ApplicationSource(QString application, std::unique_ptr<build::ScriptLauncherFilesSource> script,
		std::unique_ptr<build::BinaryLauncherFilesSource> binary)
		: application_(std::move(application)), script_(std::move(script)), binary_(std::move(binary))
	{
	}
	bool collect(core::ProgressListener *listener, build::PostOperationQueue *queue, build::FileList &out) override
	{
		const QString executable = QStringLiteral("bin/") + QFileInfo(application_).fileName();
		out.append({application_, executable});
		if (binary_)
		{
			binary_->set_executables(QString(), QString(), executable);
			return binary_->collect(listener, queue, out);
		}
		script_->set_executable_path(executable);
		return script_->collect(listener, queue, out);
	}

private:
	QString application_;
	std::unique_ptr<build::ScriptLauncherFilesSource> script_;
	std::unique_ptr<build::BinaryLauncherFilesSource> binary_;
};

template <class Make>
class Factory : public build::FilesSourceFactoryInterface
{
public:
	explicit Factory(Make make) : make_(std::move(make)) {}
	std::unique_ptr<build::FilesSource> create(const build::BuildEnvironment &env) override { return make_(env); }

private:
	Make make_;
};

template <class Make>
std::shared_ptr<build::FilesSourceFactoryInterface> factory(Make make)
{
	return std::make_shared<Factory<Make>>(std::move(make));
}

} // namespace

QStringList filesBelow(const QString &folder)
{
	QStringList files;
	QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
	while (it.hasNext())
		files.append(it.next().mid(QDir(folder).absolutePath().size() + 1));
	files.sort();
	return files;
}

SampleBuild::SampleBuild()
{
	QFile project_file(sample + "/meadow.project");
	EXPECT_TRUE(project_file.open(QIODevice::ReadOnly));
	QJsonObject root = QJsonDocument::fromJson(project_file.readAll()).object();
	QJsonObject settings = root.value("project_settings").toObject();
	settings.insert("plugins", QJsonArray{"OrvantaSteam"});
	root.insert("project_settings", settings);
	folder.write("meadow/meadow.project", QJsonDocument(root).toJson());
	for (const QString &file : filesBelow(sample + "/data"))
	{
		QFile source(sample + "/data/" + file);
		EXPECT_TRUE(source.open(QIODevice::ReadOnly));
		folder.write("meadow/data/" + file, source.readAll());
	}
	for (const char *file : engine_files)
		folder.write(QStringLiteral("meadow/bin/") + file, QByteArray("engine file ") + file);
	folder.write("meadow/bin/" + applicationName(), print_argv_app);
	QFile::setPermissions(folder.file("meadow/bin/" + applicationName()),
		QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
	folder.write("user/readme.txt", "read me");
	folder.write("user/manual/index.html", "<html>manual</html>");
	folder.write("user/manual/images/logo.png", "png");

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
	options.args = QStringLiteral("-note \"costs $5 `now`\" -title \"it's \\ mine\"");
	// A start world with a blank in its path makes a console command with quotes in it.
	folder.write("meadow/data/worlds/my meadow.world", "{}");
	EXPECT_TRUE(Orvanta::FileSystem::addGUID((dataFolder() + "worlds/my meadow.world").toUtf8().constData(), startWorld()));
	options.world = startWorld();
	options.rules = {{folder.file("user/readme.txt"), "docs/readme.txt"}, {folder.file("user/manual"), "manual"}};
}

SampleBuild::~SampleBuild()
{
	Orvanta::FileSystem::setDataPath("");
}

QStringList SampleBuild::launcherArguments() const
{
	return build::convertToArgs(build::make_launcher_parameters(options, build::make_build_paths(engine, nullptr)));
}

QStringList SampleBuild::contentFiles() const
{
	return filesBelow(dataFolder());
}

SampleBuild::Result SampleBuild::run()
{
	Result result;
	auto builder = build::make_executor_builder(options, engine, project.get());
	builder->add_pre_action_factory(std::make_shared<build::EditorStopperActionFactory>());
	for (const auto &extra : extra_pre_actions)
		builder->add_pre_action_factory(extra);
	const QString application = engine.binaries_path + applicationName();
	const QString temp = folder.file("temp");
	QDir().mkpath(temp);
	builder->add_files_source_factory(factory([application, temp](const build::BuildEnvironment &env) {
		if (env.options.launcher == build::Launcher::BinaryFile)
		{
			build::BinaryLauncherSettings settings;
			settings.source_dir = env.paths.bin_path;
			settings.app_name = env.options.name;
			settings.launcher_name = env.options.name;
			settings.temp_dir = temp;
			settings.arguments = build::make_launcher_parameters(env.options, env.paths);
			settings.binary = env.options.binary;
			settings.configuration = env.options.config;
			settings.system = env.options.os;
			return std::make_unique<ApplicationSource>(
				application, nullptr, std::make_unique<build::BinaryLauncherFilesSource>(settings));
		}
		auto launcher = std::make_unique<build::ScriptLauncherFilesSource>(env.options.name, env.paths.bin_dir, QString(),
			build::make_launcher_parameters(env.options, env.paths), env.options.os);
		return std::make_unique<ApplicationSource>(application, std::move(launcher), nullptr);
	}));
	const QString data = dataFolder();
	builder->add_files_source_factory(factory([data](const build::BuildEnvironment &) {
		return std::make_unique<ContentSource>(data);
	}));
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
