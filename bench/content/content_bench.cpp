// The build's content collection on generated projects (content.sh runs it beside rg over the same
// project).
//
//   content_bench generate <project folder> <count>  writes the project (ContentProject.h) and
//                                                     scans it once, as a first start: the
//                                                     textures' runtimes and the scan index
//   content_bench open <data folder>                  opens the project (from its index), no more
//   content_bench collect <data folder>               opens it and collects the build's content as
//                                                     a build does: the factory's source over a
//                                                     fresh dependencies presenter, "delete unused"
//                                                     on
//
// Each mode is one process, so that whole processes can be timed side by side; each also prints the
// milliseconds of its own steps on stderr.

#include "BenchWalk.h"
#include "ContentProject.h"
#include "OpenProject.h"

#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/content/ContentFilesSourceFactory.h>
#include <build_tool_core/executor/PostProcessingHandler.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>
#include <build_tool_core/pipeline/FilesSource.h>

#include <zedaraveri/as_deps/DependenciesPresenter.h>

#include <Orvanta/BootConfig.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <cstdio>

namespace
{

int guidRecords(const build::FileList &files)
{
	for (const build::FileEntry &entry : files)
	{
		QFile file(entry.source);
		if (entry.target == QLatin1String("data/guids.db") && file.open(QIODevice::ReadOnly))
			return QJsonDocument::fromJson(file.readAll()).object().size();
	}
	return 0;
}

// Collects as a build's worker does, on a thread of its own: the boot configuration's step runs on
// this (the GUI) thread meanwhile.
bool collect(const QString &data, as::AssetManager &manager)
{
	// The editor runs with its own boot configuration, which a build keeps.
	Orvanta::BootConfig::setPath((data + QStringLiteral("configs/editor.boot")).toUtf8().constData());
	Orvanta::BootConfig::load();
	NoTextFiles settings;
	as_deps::DependenciesPresenter presenter(&manager, settings, nullptr);
	build::EngineInfo engine;
	engine.data_path = data;
	engine.binaries_path = QDir(data + QStringLiteral("../bin")).absolutePath() + QLatin1Char('/');
	build::UserOptions options;
	options.name = QStringLiteral("Bench");
	options.delete_unused = true;
	const build::BuildPaths paths = build::make_build_paths(engine, nullptr);
	build::RequiredBinaries binaries;
	binaries.release = true;
	const build::BuildEnvironment environment{options, paths, binaries, nullptr};
	std::unique_ptr<build::FilesSource> source = build::ContentFilesSourceFactory(&presenter).create(environment);

	build::FileList files;
	build::PostProcessingHandler queue;
	QuietListener listener;
	bool collected = false;
	QElapsedTimer timer;
	timer.start();
	QThread *worker = QThread::create([&] { collected = source->collect(&listener, &queue, files); });
	QEventLoop loop;
	QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
	worker->start();
	loop.exec();
	// finished() arrives while the thread is still ending: deleting it before then aborts.
	worker->wait();
	delete worker;
	std::fprintf(stderr, "collect: %.1f ms\n", ms(timer));
	std::printf("%s: %d files, %d GUID records\n", collected ? "collected" : "failed", files.size(), guidRecords(files));
	queue.run_all();
	return collected;
}

} // namespace

int main(int argc, char **argv)
{
	QCoreApplication app(argc, argv);
	const QStringList args = app.arguments();
	const QString mode = args.value(1);
	const bool generate = mode == QLatin1String("generate") && args.size() == 4;
	if (!generate && (args.size() != 3 || (mode != QLatin1String("open") && mode != QLatin1String("collect"))))
	{
		std::fprintf(stderr, "usage: content_bench generate <project folder> <count> | open|collect <data folder>\n");
		return 2;
	}
	QString data = QDir(args.at(2)).absolutePath() + QLatin1Char('/');
	if (generate)
	{
		QString error;
		if (!generateContentProject(args.at(2), args.at(3).toInt(), &error))
		{
			std::fprintf(stderr, "%s\n", qPrintable(error));
			return 1;
		}
		data += QStringLiteral("data/");
	}
	QElapsedTimer timer;
	timer.start();
	OpenProject project;
	if (!project.open(data))
		return 1;
	std::fprintf(stderr, "open: %.1f ms, %d assets\n", ms(timer), project.manager().getNumAssets());
	if (mode == QLatin1String("collect") && !collect(data, project.manager()))
		return 1;
	return 0;
}
