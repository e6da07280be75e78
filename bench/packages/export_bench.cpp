// The package export on a generated project: every asset with its meta file and every plain file,
// written by pkg::PackageExporter as the export job runs it. export.sh runs it beside zip -r -6.
//   export_bench generate <project folder> [assets (5000)] [plain files (1000)] [MB (500)]
//   export_bench export <project folder> <package>
// The project: data/assets/ (the assets, each with a meta file and three references to other
// assets), data/docs/ and source/ (plain files). Asset i has the GUID guidOf(i) in the order of
// assetFiles(); the export gives each the record the dependency walk would.

#include "BenchWalk.h"
#include "TreeGenerator.h"

#include <packages/PackageExporter.h>

#include <zedaraveri/deps/FileDependencies.h>

#include <Orvanta/FileSystem.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace
{

using Clock = std::chrono::steady_clock;

Orvanta::OGUID guidOf(size_t asset)
{
	return Orvanta::OGUID(0x5eed0000u, 0xa55e7u, 0, 0, static_cast<uint32_t>(asset + 1));
}

// What asset i refers to: its neighbour, one a few folders on and one far away.
std::vector<size_t> usesOf(size_t asset, size_t count)
{
	std::vector<size_t> uses;
	for (size_t other : {asset + 1, asset + 107, asset * 31 + 3})
		if (other % count != asset && std::find(uses.begin(), uses.end(), other % count) == uses.end())
			uses.push_back(other % count);
	return uses;
}

std::vector<fs::path> filesUnder(const fs::path &folder, bool metas)
{
	std::vector<fs::path> files;
	std::error_code error;
	for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
		if (it->is_regular_file() && (it->path().extension() == ".meta") == metas)
			files.push_back(it->path());
	std::sort(files.begin(), files.end());
	return files;
}

std::vector<fs::path> assetFiles(const fs::path &project)
{
	return filesUnder(project / "data" / "assets", false);
}

std::vector<fs::path> plainFiles(const fs::path &project)
{
	std::vector<fs::path> files = filesUnder(project / "data" / "docs", false);
	for (const fs::path &file : filesUnder(project / "source", false))
		files.push_back(file);
	return files;
}

std::string guidText(const Orvanta::OGUID &guid)
{
	return guid.makeString().get();
}

int generate(const fs::path &project, int assets, int plain, uint64_t mb)
{
	std::string error;
	const uint64_t bytes = mb * 1000000;
	// Assets hold most of the bytes, as in a project; the plain files are documents and sources.
	if (!generateTree((project / "data" / "assets").string(), bytes * 5 / 6, assets, &error) ||
		!generateTree((project / "data" / "docs").string(), bytes / 12, plain / 2, &error) ||
		!generateTree((project / "source").string(), bytes / 12, plain - plain / 2, &error))
	{
		std::fprintf(stderr, "%s\n", error.c_str());
		return 1;
	}
	const std::vector<fs::path> files = assetFiles(project);
	for (size_t i = 0; i < files.size(); i++)
	{
		std::ofstream asset(files[i], std::ios::binary | std::ios::app);
		for (size_t used : usesOf(i, files.size()))
			asset << "\nguid://" << guidText(guidOf(used));
		std::ofstream meta(files[i].string() + ".meta", std::ios::binary);
		meta << "{\n    \"format\": 1,\n    \"version\": \"3.4.0.2\",\n    \"guid\": \"" << guidText(guidOf(i))
			 << "\",\n    \"type\": 0,\n    \"import\": {},\n    \"custom\": {},\n    \"runtimes\": []\n}\n";
		if (!asset || !meta)
		{
			std::fprintf(stderr, "can't write %s\n", files[i].c_str());
			return 1;
		}
	}
	return 0;
}

int exportAll(const fs::path &project, const std::string &package)
{
	const fs::path data = project / "data";
	Orvanta::FileSystem::setDataPath((data.string() + "/").c_str());
	const std::vector<fs::path> files = assetFiles(project);
	Orvanta::Vector<std::pair<Orvanta::String, Orvanta::OGUID>> registered;
	Orvanta::Vector<Orvanta::OGUID> assets;
	Orvanta::Vector<deps::FileDependencies> records;
	for (size_t i = 0; i < files.size(); i++)
	{
		registered.append({Orvanta::String(files[i].c_str()), guidOf(i)});
		assets.append(guidOf(i));
		deps::FileDependencies record;
		record.asset_guid = record.guid = record.file_guid = guidOf(i);
		for (size_t used : usesOf(i, files.size()))
			record.direct_uses.append(guidOf(used));
		records.append(record);
	}
	for (const Orvanta::String &reason : Orvanta::FileSystem::addGUIDs(registered))
		if (!reason.empty())
		{
			std::fprintf(stderr, "%s\n", reason.get());
			return 1;
		}
	Orvanta::Vector<Orvanta::String> plain;
	uint64_t total = 0;
	for (const fs::path &file : plainFiles(project))
		plain.append(Orvanta::String(file.c_str()));
	for (const fs::path &file : filesUnder(project, false))
		total += fs::file_size(file);
	for (const fs::path &file : filesUnder(project, true))
		total += fs::file_size(file);

	const auto start = Clock::now();
	pkg::PackageExporter exporter(assets, plain, records, QString::fromStdString(project.string() + "/"),
		pkg::PackageExporter::MODE_STRICT);
	QuietListener listener;
	const bool ok = exporter.export_package(QString::fromStdString(package), &listener);
	const double took = std::chrono::duration<double>(Clock::now() - start).count();
	if (!ok)
		return 1;
	struct rusage usage;
	getrusage(RUSAGE_SELF, &usage);
	std::printf("export: %d assets, %d plain files, %.1f MB in %.2f s (%.0f MB/s), package %.1f MB, "
				"peak RSS %.0f MB\n",
		assets.size(), plain.size(), total / 1e6, took, total / 1e6 / took, fs::file_size(package) / 1e6,
		usage.ru_maxrss / 1024.0);
	return 0;
}

} // namespace

int main(int argc, char **argv)
{
	QCoreApplication app(argc, argv);
	const std::string command = argc > 1 ? argv[1] : "";
	if (command == "generate" && argc >= 3)
		return generate(argv[2], argc > 3 ? std::atoi(argv[3]) : 5000, argc > 4 ? std::atoi(argv[4]) : 1000,
			argc > 5 ? std::strtoull(argv[5], nullptr, 10) : 500);
	if (command == "export" && argc == 4)
		return exportAll(argv[2], argv[3]);
	std::fprintf(stderr, "usage: export_bench generate <project> [assets] [plain files] [MB] | "
						 "export <project> <package>\n");
	return 2;
}
