// Times the asset manager's first scan (everything imported) and second scan (everything known)
// of generated projects, beside `find <data> -type f -printf '%s\n'` over the same tree in the
// same run, warm cache, once the first scan's writes are on disk.
// Usage: scan_bench <work folder> [file count...] (default 10000 100000).
// Each second scan runs in a process of its own (scan_bench --second <data folder>), so that its
// peak memory is its own: the peak resident size less the size at the process's start, and per
// asset beyond the same process's peak on an empty data folder.

#include "ProjectGenerator.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/engine/EngineFileSystem.h>

#include <Orvanta/FileSystem.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include <unistd.h>

namespace
{

// A line of /proc/self/status in KB: "VmRSS:" (now) or "VmHWM:" (the peak).
long statusKb(const char *key)
{
	QFile status(QStringLiteral("/proc/self/status"));
	if (!status.open(QIODevice::ReadOnly))
		return 0;
	for (const QByteArray &line : status.readAll().split('\n'))
		if (line.startsWith(key))
			return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
	return 0;
}

double median(std::vector<double> values)
{
	std::sort(values.begin(), values.end());
	return values[values.size() / 2];
}

double timeFind(const QString &data)
{
	QElapsedTimer timer;
	timer.start();
	QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("find '%1' -type f -printf '%s\\n' > /dev/null").arg(data)});
	return timer.nsecsElapsed() / 1e6;
}

// One session: init until initialized; the milliseconds it took, or -1.
double scanOnce(const QString &data, int *assets)
{
	engine::EngineFileSystem fileSystem;
	as::AssetManager manager(&fileSystem);
	QEventLoop loop;
	QObject::connect(&manager, &as::AssetManager::initialized, &loop, &QEventLoop::quit);
	QElapsedTimer timer;
	timer.start();
	if (!manager.init(data, nullptr, nullptr, nullptr, nullptr))
		return -1;
	// The manager always ends its first scan with initialized(), also when the scan fails.
	loop.exec();
	const double ms = timer.nsecsElapsed() / 1e6;
	*assets = manager.getNumAssets();
	manager.shutdown();
	return ms;
}

// The child's side: one scan of data; prints "<ms> <assets> <peak KB beyond the start>".
int secondScan(const QString &data)
{
	const long startKb = statusKb("VmRSS:");
	Orvanta::FileSystem::setDataPath(data.toUtf8().constData());
	int assets = 0;
	const double ms = scanOnce(data, &assets);
	const long peakKb = statusKb("VmHWM:");
	std::printf("%.3f %d %ld\n", ms, assets, peakKb - startKb);
	return ms < 0 ? 1 : 0;
}

struct Second
{
	double ms = -1;
	int assets = 0;
	long peakKb = 0;
};

Second runSecond(const QString &data)
{
	QProcess child;
	child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--second"), data});
	Second second;
	if (!child.waitForFinished(-1) || child.exitCode() != 0)
		return second;
	const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
	if (fields.size() == 3)
	{
		second.ms = fields[0].toDouble();
		second.assets = fields[1].toInt();
		second.peakKb = fields[2].toLong();
	}
	return second;
}

} // namespace

int main(int argc, char **argv)
{
	QCoreApplication app(argc, argv);
	QStringList args = app.arguments();
	if (args.size() == 3 && args.at(1) == QLatin1String("--second"))
		return secondScan(args.at(2));
	if (args.size() < 2)
	{
		std::fprintf(stderr, "usage: scan_bench <work folder> [file count...]\n");
		return 2;
	}
	const QString work = QDir(args.at(1)).absolutePath();
	QList<int> counts;
	for (int i = 2; i < args.size(); ++i)
		counts.append(args.at(i).toInt());
	if (counts.isEmpty())
		counts = {10000, 100000};
	const int runs = qMax(1, qEnvironmentVariableIntValue("RUNS") ? qEnvironmentVariableIntValue("RUNS") : 5);

	// The process's empty start: the same process scanning an empty data folder.
	const QString empty = QStringLiteral("%1/scan_bench_empty/data/").arg(work);
	QDir(empty).removeRecursively();
	QDir().mkpath(empty);
	std::vector<double> emptyPeaks;
	for (int run = 0; run < runs; ++run)
		emptyPeaks.push_back(runSecond(empty).peakKb);
	const double emptyPeak = median(emptyPeaks);

	QTextStream out(stdout);
	out << QStringLiteral("an empty data folder: %1 MB peak\n").arg(emptyPeak / 1024.0, 0, 'f', 1);
	out << "files    assets   first scan   second scan   find (all files)   second/find   second scan's peak memory "
		   "(beyond the empty start)\n";
	// Each size's medians, for how the second scan and find grow from one size to the next.
	QVector<std::pair<double, double>> medians;
	for (int count : counts)
	{
		const QString data = QStringLiteral("%1/scan_bench_%2/data/").arg(work).arg(count);
		// The folder lies inside this run's own work folder, so emptying it removes nothing else.
		QDir(data).removeRecursively();
		QString error;
		if (!generateProject(data, count, &error))
		{
			std::fprintf(stderr, "%s\n", qPrintable(error));
			return 1;
		}
		Orvanta::FileSystem::setDataPath(data.toUtf8().constData());
		timeFind(data);

		int assets = 0;
		const double first = scanOnce(data, &assets);
		Orvanta::FileSystem::setDataPath("");
		// The first scan wrote a sidecar per asset and the index: written back while the second scans
		// ran, they slowed the larger project's more (100,000 files against 10,000). A second scan is
		// timed on a settled disk, as the next session's start finds it.
		::sync();
		std::vector<double> seconds, finds, peaks;
		for (int run = 0; run < runs; ++run)
		{
			finds.push_back(timeFind(data));
			const Second one = runSecond(data);
			if (one.ms < 0)
			{
				std::fprintf(stderr, "the second scan of %s failed\n", qPrintable(data));
				return 1;
			}
			seconds.push_back(one.ms);
			peaks.push_back(one.peakKb);
			assets = one.assets;
		}
		const double second = median(seconds);
		const double find = median(finds);
		const double peak = median(peaks);
		out << QStringLiteral("%1  %2  %3 ms  %4 ms  %5 ms  %6x  %7 MB (%8 bytes per asset)\n")
				   .arg(count, 7)
				   .arg(assets, 7)
				   .arg(first, 10, 'f', 0)
				   .arg(second, 10, 'f', 1)
				   .arg(find, 10, 'f', 1)
				   .arg(second / find, 9, 'f', 2)
				   .arg(peak / 1024.0, 8, 'f', 1)
				   .arg(assets ? qint64((peak - emptyPeak) * 1024 / assets) : 0);
		out.flush();
		medians.append({second, find});
	}
	for (int i = 1; i < counts.size(); ++i)
		out << QStringLiteral("%1 to %2 files (%3 times): the second scan took %4 times as long, find %5 times\n")
				   .arg(counts[i - 1])
				   .arg(counts[i])
				   .arg(double(counts[i]) / counts[i - 1], 0, 'f', 1)
				   .arg(medians[i].first / medians[i - 1].first, 0, 'f', 2)
				   .arg(medians[i].second / medians[i - 1].second, 0, 'f', 2);
	return 0;
}
