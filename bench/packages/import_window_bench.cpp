// The import window's construction (the rows, their conflict tests against the project, the needs
// and the first check states) over two packages opened against an empty project:
//   - an ordinary one: assets in 100 folders, a third of them using two others and a third using one
//     (an object, its materials, their textures), and plain files in 20 folders;
//   - a chain: asset i uses asset i + 1, so the needs of the first reach every other (quadratic).
//   import_window_bench [assets (5000)] [plain files (1000)] [runs (5)]
// The window reads only the package's directory and meta, so the entries hold a few bytes each.
// Milliseconds, median of the runs: loading the package, building the window, then with forced
// dependencies on, the user's click that unchecks the asset folder and the one that checks it again.

#include "BenchTiming.h"
#include "OpenProject.h"

#include <packages/Package.h>
#include <packages/ui/ImportPackageWindow.h>

#include <zedaraveri/core/TreeModel.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace
{

Orvanta::OGUID guidOf(int asset)
{
	return Orvanta::OGUID(0x1e90a7u, 0xbe4c4u, 0, 0, static_cast<uint32_t>(asset + 1));
}

pkg::Package::Bytes bytes(int size)
{
	pkg::Package::Bytes result;
	result.resize(size);
	std::fill(result.begin(), result.end(), static_cast<unsigned char>('x'));
	return result;
}

bool writePackage(const QString &path, int assets, int files, const std::function<std::vector<int>(int)> &usesOf)
{
	pkg::Package package;
	if (!package.create(path))
		return false;
	const pkg::Package::Bytes data = bytes(64);
	const pkg::Package::Bytes meta = bytes(200);
	for (int i = 0; i < assets; ++i)
	{
		Orvanta::Vector<Orvanta::OGUID> used;
		for (int other : usesOf(i))
			if (other < assets)
				used.append(guidOf(other));
		const QString name = QStringLiteral("/data/assets/f%1/asset%2.mat").arg(i % 100).arg(i);
		if (!package.add_asset(name, guidOf(i), guidOf(i), {}, {}, used, data, meta))
			return false;
	}
	for (int i = 0; i < files; ++i)
		if (!package.add_file(QStringLiteral("docs/d%1/file%2.txt").arg(i % 20).arg(i), data))
			return false;
	return package.close();
}

struct Figures
{
	double load = 0;
	double window = 0;
	double uncheck = 0;
	double check = 0;
};

Figures measure(as::AssetManager &manager, const QString &path, int runs)
{
	std::vector<double> load, window, uncheck, check;
	for (int run = 0; run < runs; ++run)
	{
		pkg::Package package;
		load.push_back(milliseconds([&] { package.load(path); }));
		std::unique_ptr<pkg::ImportPackageWindow> shown;
		window.push_back(milliseconds(
			[&] { shown = std::make_unique<pkg::ImportPackageWindow>(&manager, nullptr, &package, "bench"); }));
		shown->force_box()->click();
		// The assets come first: "/data" is the top row.
		core::TreeModel &model = *shown->model();
		const QModelIndex folder = model.index(0, 0);
		uncheck.push_back(milliseconds([&] { model.setData(folder, Qt::Unchecked, Qt::CheckStateRole); }));
		check.push_back(milliseconds([&] { model.setData(folder, Qt::Checked, Qt::CheckStateRole); }));
	}
	return {median(load), median(window), median(uncheck), median(check)};
}

} // namespace

int main(int argc, char **argv)
{
	QApplication app(argc, argv);
	const int assets = argc > 1 ? std::atoi(argv[1]) : 5000;
	const int files = argc > 2 ? std::atoi(argv[2]) : 1000;
	const int runs = std::max(1, argc > 3 ? std::atoi(argv[3]) : 5);

	QTemporaryDir work;
	const QString data = work.filePath(QStringLiteral("project/data"));
	QDir().mkpath(data);
	const QString ordinary = work.filePath(QStringLiteral("ordinary.opackage"));
	const QString chain = work.filePath(QStringLiteral("chain.opackage"));
	const bool written = writePackage(ordinary, assets, files,
							 [](int i) {
								 if (i % 3 == 0)
									 return std::vector<int>{i + 1, i + 2};
								 if (i % 3 == 1)
									 return std::vector<int>{i + 1};
								 return std::vector<int>{};
							 }) &&
		writePackage(chain, assets, 0, [](int i) { return std::vector<int>{i + 1}; });
	if (!written)
	{
		std::fprintf(stderr, "import_window_bench: cannot write the packages in %s\n", qPrintable(work.path()));
		return 1;
	}

	OpenProject project;
	if (!project.open(data))
	{
		std::fprintf(stderr, "import_window_bench: cannot open %s\n", qPrintable(data));
		return 1;
	}
	const Figures plain = measure(project.manager(), ordinary, runs);
	const Figures chained = measure(project.manager(), chain, runs);

	std::printf("assets %d, plain files %d, runs %d\n", assets, files, runs);
	std::printf("%-24s %12s %12s\n", "", "ordinary", "chain");
	std::printf("%-24s %12.1f %12.1f\n", "package load, ms", plain.load, chained.load);
	std::printf("%-24s %12.1f %12.1f\n", "window built, ms", plain.window, chained.window);
	std::printf("%-24s %12.1f %12.1f\n", "assets unchecked, ms", plain.uncheck, chained.uncheck);
	std::printf("%-24s %12.1f %12.1f\n", "assets checked, ms", plain.check, chained.check);
	return 0;
}
