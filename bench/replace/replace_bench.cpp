// The dependency walk behind "Assets Using This One" and the replacement of a widely used asset, on
// generated projects whose files name each other by GUID (replace.sh runs it beside rg and sed).
//
//   replace_bench generate <data folder> <count>  writes the project and scans it once (its index)
//   replace_bench guid <wide|alt>                  the GUID text of the widely used asset or of the other one
//   replace_bench open <data folder>               opens the project (from its index) and nothing more
//   replace_bench walk <data folder>               opens it and walks every file; prints the users of "wide"
//   replace_bench replace <data folder>            opens it and replaces "wide" by "alt", the next run back
//
// Each mode is one process, so that whole processes can be timed side by side; each also prints the
// milliseconds of its own steps on stderr.

#include "BenchWalk.h"
#include "OpenProject.h"
#include "ProjectGenerator.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/MetaFile.h>
#include <zedaraveri/as_deps/AssetReplaceWorker.h>
#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/deps/DependenciesWalkerWorker.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace
{

// File i's asset GUID; "wide" is file 0, "alt" file 1 (both materials).
Orvanta::OGUID guidOf(int i)
{
	return Orvanta::OGUID(0x5eed0000u, 1u, 0u, 0u, uint32_t(i) + 1u);
}

QByteArray ref(int i)
{
	return "\"guid://" + QByteArray(guidOf(i).makeString().get()) + "\"";
}

// Materials, nodes, meshes and properties in their real formats; every file but a mesh names two
// others, and one file in ten also names "wide".
bool generate(const QString &root, int count)
{
	static const char *const extensions[] = {"mat", "node", "mesh", "prop"};
	static const int types[] = {as::ASSET_TYPE_MATERIAL, as::ASSET_TYPE_NODE, as::ASSET_TYPE_MESH, as::ASSET_TYPE_PROPERTY};
	for (int i = 0; i < count; ++i)
	{
		const QString folder = generatedFolder(root, i);
		if (i % 100 == 0 && !QDir().mkpath(folder))
			return false;
		const int kind = i < 2 ? 0 : i % 4;
		// The nearest earlier file of a kind, so references resolve; the first four name nothing.
		const auto earlier = [i](int wanted) { return i - 4 + ((wanted - i % 4 + 4) % 4); };
		const auto named = [&earlier, i](const char *key, int wanted) {
			return i >= 4 ? ", \"" + QByteArray(key) + "\": " + ref(earlier(wanted)) : QByteArray();
		};
		const QByteArray extra = i % 10 == 5 ? ", \"extra\": " + ref(0) : QByteArray();
		const QByteArray name = "\"f" + QByteArray::number(i) + "\"";
		QByteArray text;
		switch (kind)
		{
		case 0:
			text = "{\"format\": 1, \"name\": " + name + named("parent", 0) + named("lod_mesh", 2)
				+ ", \"parameters\": {\"uv_scale\": [1, 1]}" + extra + "}\n";
			break;
		case 1:
			text = "{\"format\": 1, \"nodes\": [{\"id\": 0, \"name\": " + name + ", \"type\": \"mesh\", \"mesh\": "
				+ ref(earlier(2)) + ", \"materials\": [" + ref(earlier(0)) + "]}]" + extra + "}\n";
			break;
		case 2:
			text = "{\"format\": 1, \"name\": " + name + ", \"vertices\": [0, 0, 0, 1, 0, 0, 0, 1, 0], \"indices\": [0, 1, 2]"
				+ extra + "}\n";
			break;
		default:
			text = "{\"format\": 1, \"name\": " + name + named("parent", 3) + ", \"parameters\": {\"mass\": "
				+ QByteArray::number(i % 100) + "}" + extra + "}\n";
			break;
		}
		as::MetaData meta;
		meta.guid = guidOf(i);
		meta.type = types[kind];
		const QString path = QStringLiteral("%1/f%2.%3").arg(folder).arg(i).arg(QLatin1String(extensions[kind]));
		if (!writeNewFile(path, text) || !writeNewFile(path + QStringLiteral(".meta"), as::MetaFile::write(meta)))
			return false;
	}
	return true;
}

} // namespace

int main(int argc, char **argv)
{
	QCoreApplication app(argc, argv);
	const QStringList args = app.arguments();
	const QString mode = args.value(1);
	if (mode == QLatin1String("guid"))
	{
		std::printf("%s\n", guidOf(args.value(2) == QLatin1String("alt") ? 1 : 0).makeString().get());
		return 0;
	}
	if (args.size() < 3 || (mode != "generate" && mode != "open" && mode != "walk" && mode != "replace"))
	{
		std::fprintf(stderr, "usage: replace_bench generate|open|walk|replace <data folder> [count] | guid wide|alt\n");
		return 2;
	}
	const QString data = QDir(args.at(2)).absolutePath() + QLatin1Char('/');
	if (mode == QLatin1String("generate"))
	{
		if (QDir(data).exists() && !QDir(data).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
		{
			std::fprintf(stderr, "%s is not empty: nothing was written.\n", qPrintable(data));
			return 1;
		}
		if (!generate(QDir::cleanPath(data), args.value(3, "10000").toInt()))
		{
			std::fprintf(stderr, "cannot write the project into %s\n", qPrintable(data));
			return 1;
		}
	}

	QElapsedTimer timer;
	timer.start();
	OpenProject project;
	if (!project.open(data))
		return 1;
	as::AssetManager &manager = project.manager();
	std::fprintf(stderr, "open: %.1f ms, %d assets\n", ms(timer), manager.getNumAssets());

	NoTextFiles settings;
	as_deps::DependenciesPresenter presenter(&manager, settings, nullptr);
	QuietListener listener;
	int status = 0;
	if (mode == QLatin1String("walk"))
	{
		timer.restart();
		std::unique_ptr<deps::DependenciesWalkerWorker> worker = presenter.createWorkerToSearchDependenciesForAllAssets();
		worker->runWork(&listener);
		const Orvanta::Vector<deps::FileDependencies> files = worker->takeFiles();
		const std::unique_ptr<as_deps::UsingThisOneData> users = presenter.createDataForWhoUsesAssets({guidOf(0)}, files);
		const int count = users->items.empty() ? 0 : users->items[0].users.size();
		std::fprintf(stderr, "walk: %.1f ms, %d files\n", ms(timer), files.size());
		std::printf("%d assets use wide\n", count);
	}
	else if (mode == QLatin1String("replace"))
	{
		// Which way this run goes is kept beside the data folder.
		QFile state(QDir::cleanPath(data) + QStringLiteral(".replaced"));
		const bool back = state.exists();
		timer.restart();
		std::unique_ptr<as_deps::AssetReplaceWorker> worker =
			presenter.createWorkerToReplaceReferences({guidOf(back ? 1 : 0)}, guidOf(back ? 0 : 1));
		status = worker && worker->runWork(&listener) ? 0 : 1;
		const int reported = worker ? worker->takeResult().size() : 0;
		std::fprintf(stderr, "replace: %.1f ms\n", ms(timer));
		std::printf("%s: %d files read, %d written, %d assets reported\n", back ? "alt -> wide" : "wide -> alt",
			worker ? worker->filesRead() : 0, worker ? worker->filesWritten() : 0, reported);
		if (back)
			state.remove();
		else if (state.open(QIODevice::WriteOnly))
			state.close();
	}
	return status;
}
