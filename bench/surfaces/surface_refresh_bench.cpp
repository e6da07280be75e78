// A whole "Refresh" of the content profiler's "Surfaces" page on a generated world: the sample
// project is copied, a world of `count` static meshes (cube and plane by turns, 100 to a dummy, on
// a grid) is written beside its own, the editor starts on the copy and opens it, and the page of a
// Content Profiler window refreshes "From World" and "From Viewport" in turn. Each figure is the
// page's own "SurfaceProfiler::update" timing line (collection, table, statistics, treemap; the
// viewport's render first for "From Viewport"), the median of `runs` refreshes after one untimed.
// Usage: surface_refresh_bench [sample data folder] [count] [runs]   (samples/meadow/data 100000 5)
#include "BenchEditor.h"
#include "BenchTiming.h"

#include "content_profiler/Window.h"
#include "content_profiler/surface/ui/SurfaceProfiler.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/MetaFile.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/World.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLoggingCategory>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{

const char *const CUBE_MESH = "guid://f6bc21c98e5a5e6017d7cc40dde4d2aa91f339ba";
const char *const PLANE_MESH = "guid://83d6d17ed682bd4d80aecf60a803796c56d0c87a";
const char *const STONE_MATERIAL = "guid://55160e7808cfaa50aee6c0cf35dd6c282fc0d4d5";
const char *const GRASS_MATERIAL = "guid://a0e9df537535bfae507020b36fb1e022f2e681d2";
const char *const WORLD_GUID = "5f3a0c1e9b7d2a4c6e8f0a1b3c5d7e9f1a2b3c4d";
const int NODES_PER_GROUP = 100;

QByteArray transform(double x, double y, double scale)
{
	const QByteArray s = QByteArray::number(scale);
	return "[" + s + ",0,0,0, 0," + s + ",0,0, 0,0," + s + ",0, " + QByteArray::number(x) + "," + QByteArray::number(y)
		+ ",0.5,1]";
}

// count meshes in groups of NODES_PER_GROUP under dummies; node IDs follow the file's order.
QByteArray worldText(int count)
{
	QByteArray text = "{\"format\": 1, \"nodes\": [\n";
	const int side = std::max(1, int(std::ceil(std::sqrt(double(count)))));
	int id = 1;
	bool first = true;
	for (int start = 0; start < count; start += NODES_PER_GROUP)
	{
		const int end = std::min(count, start + NODES_PER_GROUP);
		const int group = id++;
		QByteArray children;
		for (int i = start; i < end; ++i)
			children += (i == start ? "" : ",") + QByteArray::number(group + 1 + i - start);
		text += QByteArray(first ? "" : ",\n") + "{\"id\": " + QByteArray::number(group) + ", \"name\": \"Group "
			+ QByteArray::number(start / NODES_PER_GROUP) + "\", \"type\": \"dummy\", \"transform\": "
			+ transform(0, 0, 1) + ", \"children\": [" + children + "]}";
		first = false;
		for (int i = start; i < end; ++i)
		{
			const bool cube = i % 2 == 0;
			text += ",\n{\"id\": " + QByteArray::number(id++) + ", \"name\": \"Mesh " + QByteArray::number(i)
				+ "\", \"type\": \"mesh\", \"mesh\": \"" + (cube ? CUBE_MESH : PLANE_MESH) + "\", \"materials\": [\""
				+ (cube ? STONE_MATERIAL : GRASS_MATERIAL) + "\"], \"transform\": "
				+ transform((i % side) * 3.0, (i / side) * 3.0, cube ? 1.0 : 0.1) + "}";
		}
	}
	return text + "\n]}\n";
}

bool writeFile(const QString &path, const QByteArray &text)
{
	QSaveFile file(path);
	return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

std::vector<double> *updateTimes = nullptr;

void collectUpdateTimes(QtMsgType, const QMessageLogContext &context, const QString &message)
{
	if (!updateTimes || qstrcmp(context.category, "orvanta.timing") != 0
		|| !message.startsWith(QLatin1String("SurfaceProfiler::update: ")))
		return;
	updateTimes->push_back(message.section(QLatin1Char(' '), 1, 1).toDouble());
}

} // namespace

int main(int argc, char **argv)
{
	QApplication app(argc, argv);
	const QStringList args = app.arguments();
	const QString source = QDir(args.value(1, QStringLiteral("samples/meadow/data"))).absolutePath();
	const int count = std::max(1, args.value(2, QStringLiteral("100000")).toInt());
	const int runs = std::max(1, args.value(3, QStringLiteral("5")).toInt());

	BenchEditor bench;
	const QString data = bench.copyData(source);
	as::MetaData meta;
	meta.guid.setString(WORLD_GUID);
	meta.type = as::ASSET_TYPE_WORLD;
	if (data.isEmpty()
		|| !writeFile(data + QStringLiteral("/surfaces.world"), worldText(count))
		|| !writeFile(data + QStringLiteral("/surfaces.world.meta"), as::MetaFile::write(meta)))
	{
		std::fprintf(stderr, "cannot make the project from %s\n", qPrintable(source));
		return 1;
	}
	if (!bench.start(data))
		return 1;
	bench.window().setGeometry(QRect(192, 108, 1536, 864));
	bool opened = false;
	double openMs = 0.0;
	if (depr::g.worldControls)
		openMs = milliseconds([&] { opened = depr::g.worldControls->openWorld(meta.guid); });
	if (!opened)
	{
		std::fprintf(stderr, "cannot open the generated world\n");
		return 1;
	}
	for (int i = 0; i < 5; ++i)
		QCoreApplication::processEvents();

	prof::Window window(bench.presenter().asset_manager(), depr::g.thumbnails, &bench.window());
	window.init(&bench.presenter(), &bench.settings());
	window.resize(1200, 700);
	window.show();
	prof::SurfaceProfiler *page = window.surfaces();

	std::printf("world of %d meshes (%d nodes), opened in %.0f ms\n", count, Orvanta::World::getNumNodes(), openMs);
	std::printf("| location | rows | surfaces label | \"SurfaceProfiler::update\", ms (median of %d) |\n", runs);
	std::printf("|---|---|---|---|\n");
	QLoggingCategory::setFilterRules(QStringLiteral("orvanta.timing.debug=true"));
	qInstallMessageHandler(collectUpdateTimes);
	const std::pair<prof::SurfaceProfiler::Mode, const char *> locations[] = {
		{prof::SurfaceProfiler::MODE_WORLD, "From World"}, {prof::SurfaceProfiler::MODE_VIEWPORT, "From Viewport"}};
	for (const auto &location : locations)
	{
		page->on_mode_changed(location.first); // refreshes once, untimed
		QCoreApplication::processEvents();
		std::vector<double> times;
		for (int run = 0; run < runs; ++run)
		{
			updateTimes = &times;
			page->update();
			updateTimes = nullptr;
			// What the user waits for after the slot: the treemap's items are polished and painted.
			QCoreApplication::processEvents();
		}
		std::printf("| %s | %d | %s | %.1f |\n", location.second, page->model()->rowCount(),
			qPrintable(page->statistics_labels()[0]->text()), times.empty() ? -1.0 : median(times));
	}
	qInstallMessageHandler(nullptr);
	return 0;
}
