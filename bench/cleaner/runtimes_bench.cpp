// The "Lost Runtimes" scan (cleaner::collect_lost_runtimes) over a generated ".runtimes" tree,
// beside `find .runtimes -type f` over the same tree, pair by pair in one run (runtimes.sh runs it).
//
//   runtimes_bench <empty folder> [runtime files] [runs]
//
// The folder gets data/.runtimes/<xx>/<GUID>.texture with its ".meta" for every runtime file, 256
// subfolders. The editor's bridge knows all but one in a hundred as runtimes; half of those lost
// ones are referenced by a record, so the scan lists some and would remove the others. The scan
// deletes nothing itself (no ".meta" is orphaned), so every run sees the same tree.

#include "BenchTiming.h"

#include "cleaner/model/LostRuntimes.h"

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetData.h>
#include <zedaraveri/engine/EngineFileSystem.h>

#include <Orvanta/FileSystem.h>

#include <QDir>
#include <QFile>
#include <QVector>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{

Orvanta::OGUID guidOf(uint32_t n)
{
	// The first byte spreads the files over 256 subfolders, as generated GUIDs do.
	return Orvanta::OGUID(((n * 2654435761u) & 0xff000000u) | n, 0x5eed, n ^ 0x9e3779b9u, 7, n);
}

bool writeFile(const QString &path, const QByteArray &content)
{
	QFile file(path);
	return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Milliseconds of `find .runtimes -type f` in its own process, its output thrown away; negative when
// it failed. posix_spawn, not fork: a fork of this process would make the scan's later writes fault.
double findMs(const QString &data)
{
	const QByteArray command = QStringLiteral("cd '%1' && find .runtimes -type f > /dev/null").arg(data).toLocal8Bit();
	char shell[] = "sh", dashC[] = "-c";
	char *const argv[] = {shell, dashC, const_cast<char *>(command.constData()), nullptr};
	pid_t child = 0;
	int status = 0;
	double ms = -1;
	const double total = milliseconds([&] {
		if (posix_spawnp(&child, "sh", nullptr, nullptr, argv, environ) != 0 || waitpid(child, &status, 0) != child)
			child = -1;
	});
	if (child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0)
		ms = total;
	return ms;
}

} // namespace

int main(int argc, char **argv)
{
	if (argc < 2)
	{
		std::fprintf(stderr, "usage: runtimes_bench <empty folder> [runtime files] [runs]\n");
		return 2;
	}
	const QString data = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/data/");
	const int count = argc > 2 ? std::atoi(argv[2]) : 100000;
	const int runs = argc > 3 ? std::atoi(argv[3]) : 7;

	Orvanta::FileSystem::setDataPath(QDir().absoluteFilePath(data).toUtf8().constData());
	engine::EngineFileSystem bridge;
	engine::EngineFileSystem::setInstance(&bridge);

	for (int prefix = 0; prefix < 256; ++prefix)
		if (!QDir().mkpath(data + QStringLiteral(".runtimes/%1").arg(prefix, 2, 16, QLatin1Char('0'))))
			return 1;
	QVector<as::Asset> known;
	Orvanta::Vector<deps::FileDependencies> records;
	int lost = 0;
	for (int i = 0; i < count; ++i)
	{
		const Orvanta::OGUID guid = guidOf(uint32_t(i + 1));
		const QString name = QString::fromLatin1(guid.makeString().get());
		const QString folder = data + QStringLiteral(".runtimes/") + name.left(2) + QLatin1Char('/');
		const QString path = folder + name + QStringLiteral(".texture");
		if (!writeFile(path, "runtime") || !writeFile(path + QStringLiteral(".meta"), "meta"))
		{
			std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
			return 1;
		}
		if (i % 100 == 99)
		{
			if (++lost % 2 == 0)
			{
				deps::FileDependencies record;
				record.asset_guid = Orvanta::OGUID(0xa55e7, 0, 0, 0, uint32_t(i));
				record.references.append(guid);
				records.append(record);
			}
			continue;
		}
		auto asset = std::make_shared<as::AssetData>();
		asset->guid = Orvanta::OGUID(0xa55e7, 1, 0, 0, uint32_t(i));
		asset->path = data + QStringLiteral("textures/%1.png").arg(i);
		asset->runtimes = {as::Runtime(asset->guid, asset->guid, 0, as::Runtime::FLAG_SOURCE, asset->path, {}),
			as::Runtime(guid, asset->guid, 0, as::Runtime::FLAG_PRIMARY, path, {})};
		known.append(as::Asset(asset));
	}
	bridge.addAssets(known);
	std::system("sync");

	std::vector<double> scans, finds;
	int listed = 0, unreferenced = 0;
	for (int run = -1; run < runs; ++run) // run -1 warms the cache and is not counted
	{
		cleaner::LostRuntimesScan scan;
		const double scanMs = milliseconds([&] { scan = cleaner::collect_lost_runtimes(records); });
		const double find = findMs(data);
		if (find < 0)
		{
			std::fprintf(stderr, "find failed\n");
			return 1;
		}
		listed = scan.referenced_lost.size();
		unreferenced = scan.unreferenced_lost.size();
		if (run >= 0)
		{
			scans.push_back(scanMs);
			finds.push_back(find);
		}
	}
	if (listed + unreferenced != lost)
	{
		std::fprintf(stderr, "the scan found %d lost runtimes, %d were made\n", listed + unreferenced, lost);
		return 1;
	}
	const double scanMedian = median(scans);
	const double findMedian = median(finds);
	std::printf("runtime files %d (+ .meta), lost %d (referenced %d): collect_lost_runtimes %.1f ms, "
		"find .runtimes -type f %.1f ms, ratio %.2f (median of %d)\n",
		count, lost, listed, scanMedian, findMedian, scanMedian / findMedian, runs);
	engine::EngineFileSystem::setInstance(nullptr);
	Orvanta::FileSystem::setDataPath("");
	return 0;
}
