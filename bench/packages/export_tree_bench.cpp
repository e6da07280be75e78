// The export window's first synchronisation of its tree with a large selection: half of a
// generated project's assets chosen, the other half reached as their dependencies, and every plain
// file added, about 10,000 rows under 100 folders.
//   export_tree_bench <data folder> [files (10000)] [runs (5)]
// The folder is generated when it is empty or missing. Milliseconds, median of the runs:
//   - the window built over an empty graph (its controls alone);
//   - the window built over the full graph: controls plus the first synchronisation;
//   - the graph's pass over the selection alone, then the same pass with a shown window following it;
//   - a synchronisation that finds nothing new.

#include "BenchTiming.h"
#include "OpenProject.h"
#include "ProjectGenerator.h"

#include <packages/DepGraph.h>
#include <packages/UserSelection.h>
#include <packages/ui/ExportPackageWindow.h>

#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/deps/FileDependencies.h>
#include <zedaraveri/mat/ThumbnailProvider.h>

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

int rowsBelow(const core::TreeItem *item)
{
	int rows = 0;
	for (int i = 0; i < item->childCount(); ++i)
		rows += 1 + rowsBelow(item->child(i));
	return rows;
}

// What the selection gets: every other asset, and every plain file.
struct Choice
{
	Orvanta::Vector<Orvanta::OGUID> assets;
	Orvanta::Vector<Orvanta::String> files;
};

} // namespace

int main(int argc, char **argv)
{
	QApplication app(argc, argv);
	if (argc < 2)
	{
		std::fprintf(stderr, "usage: export_tree_bench <data folder> [files (10000)] [runs (5)]\n");
		return 2;
	}
	const QString data = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
	const int count = argc > 2 ? std::atoi(argv[2]) : 10000;
	const int runs = std::max(1, argc > 3 ? std::atoi(argv[3]) : 5);
	if (!QDir(data).exists() || QDir(data).isEmpty())
	{
		QString error;
		if (!generateProject(data, count, &error))
		{
			std::fprintf(stderr, "export_tree_bench: %s\n", qPrintable(error));
			return 1;
		}
	}

	OpenProject project;
	if (!project.open(data))
	{
		std::fprintf(stderr, "export_tree_bench: cannot open %s\n", qPrintable(data));
		return 1;
	}
	as::AssetManager &manager = project.manager();

	// Asset 2k uses asset 2k + 1: the even ones are chosen, the odd ones come in as dependencies.
	const Orvanta::Vector<as::Asset> assets = manager.assets();
	Orvanta::Vector<deps::FileDependencies> records;
	records.resize(assets.size());
	Choice choice;
	for (int i = 0; i < assets.size(); ++i)
	{
		deps::FileDependencies &record = records[i];
		record.asset_guid = record.guid = record.file_guid = assets[i].guid();
		if (i % 2 == 0)
		{
			choice.assets.append(assets[i].guid());
			if (i + 1 < assets.size())
				record.direct_uses.append(assets[i + 1].guid());
		}
	}
	manager.enumFiles([&](const as::FileInfo &info) {
		if (info.guid.isEmpty())
			choice.files.append(Orvanta::String(info.path.toUtf8().constData()));
	});

	ThumbnailProvider thumbnails;
	std::vector<double> empty_window, full_window, pass_alone, pass_shown, resync;
	int rows = 0;
	for (int run = 0; run < runs; ++run)
	{
		pkg::UserSelection selection;
		pkg::DepGraph graph(&selection, &manager);
		graph.set_source(&records);
		empty_window.push_back(milliseconds([&] { pkg::ExportPackageWindow window(&manager, &graph, &thumbnails); }));

		Choice copy = choice;
		pass_alone.push_back(milliseconds([&] { selection.add_assets(std::move(copy.assets), std::move(copy.files)); }));
		{
			std::unique_ptr<pkg::ExportPackageWindow> window;
			full_window.push_back(milliseconds(
				[&] { window = std::make_unique<pkg::ExportPackageWindow>(&manager, &graph, &thumbnails); }));
			rows = rowsBelow(window->model()->root());
			resync.push_back(milliseconds([&] { window->build_tree(); }));
		}

		pkg::UserSelection shownSelection;
		pkg::DepGraph shownGraph(&shownSelection, &manager);
		shownGraph.set_source(&records);
		pkg::ExportPackageWindow shown(&manager, &shownGraph, &thumbnails);
		shown.show();
		app.processEvents();
		copy = choice;
		pass_shown.push_back(milliseconds([&] {
			shownSelection.add_assets(std::move(copy.assets), std::move(copy.files));
			app.processEvents();
		}));
	}

	std::printf("assets %d (chosen %d), plain files %d, rows %d, runs %d\n", assets.size(), choice.assets.size(),
		choice.files.size(), rows, runs);
	std::printf("window over an empty graph          %8.1f ms\n", median(empty_window));
	std::printf("window over the graph (first sync)  %8.1f ms\n", median(full_window));
	std::printf("first sync alone (difference)       %8.1f ms\n", median(full_window) - median(empty_window));
	std::printf("graph pass alone                    %8.1f ms\n", median(pass_alone));
	std::printf("graph pass + first sync, shown      %8.1f ms\n", median(pass_shown));
	std::printf("sync with nothing new               %8.1f ms\n", median(resync));
	return 0;
}
