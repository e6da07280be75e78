// The package import into an empty project: every asset with its meta file and every plain file of
// a package, written by the importer's job worker as the import job runs it. import.sh makes the
// package with export_bench and runs this beside unzip -q of a zip of the same files.
//   import_bench <package> <project folder (holding an empty data/)>

#include "BenchWalk.h"

#include <packages/Package.h>
#include <packages/PackageImporter.h>

#include <Orvanta/FileSystem.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <string>

#include <sys/resource.h>

int main(int argc, char **argv)
{
	QCoreApplication app(argc, argv);
	if (argc != 3)
	{
		std::fprintf(stderr, "usage: import_bench <package> <project>\n");
		return 2;
	}
	const std::string project = std::string(argv[2]) + "/";
	Orvanta::FileSystem::setDataPath((project + "data/").c_str());

	QElapsedTimer timer;
	timer.start();
	auto package = std::make_shared<pkg::Package>();
	if (!package->load(QString::fromLocal8Bit(argv[1])))
	{
		std::fprintf(stderr, "cannot load %s\n", argv[1]);
		return 1;
	}
	Orvanta::Vector<int> assets, files;
	for (int i = 0; i < package->num_assets(); i++)
		assets.append(i);
	for (int i = 0; i < package->num_files(); i++)
		files.append(i);
	pkg::PackageImporterWorker worker(pkg::PackageImporter(as::AssetStorageState(), QString::fromStdString(project)),
		package, assets, files);
	QuietListener listener;
	const bool ok = worker.runWork(&listener);
	const double took = ms(timer);
	if (!ok || worker.result().files.size() != assets.size())
	{
		std::fprintf(stderr, "import failed: %d of %d assets\n", worker.result().files.size(), assets.size());
		return 1;
	}
	struct rusage usage;
	getrusage(RUSAGE_SELF, &usage);
	std::printf("import: %d assets, %d plain files in %.0f ms, peak RSS %.0f MB\n", assets.size(), files.size(),
		took, usage.ru_maxrss / 1024.0);
	return 0;
}
