// Times the asset manager's first scan (everything imported) and second scan (everything known)
// of generated projects, beside `find <data> -type f -printf '%s\n'` over the same tree in the
// same run, warm cache. Usage: scan_bench <work folder> [file count...] (default 10000 100000).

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

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

long rssKb()
{
	QFile status(QStringLiteral("/proc/self/status"));
	if (!status.open(QIODevice::ReadOnly))
		return 0;
	for (const QByteArray &line : status.readAll().split('\n'))
		if (line.startsWith("VmRSS:"))
			return line.mid(6).trimmed().split(' ').first().toLong();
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
double scanOnce(const QString &data, int *assets, long *rssAfter)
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
	*rssAfter = rssKb();
	manager.shutdown();
	return ms;
}

} // namespace

int main(int argc, char **argv)
{
	QCoreApplication app(argc, argv);
	QStringList args = app.arguments();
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

	QTextStream out(stdout);
	out << "files    assets   first scan   second scan   find (all files)   second/find   RSS after second scan\n";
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

		const long rssBefore = rssKb();
		int assets = 0;
		long rss = 0;
		const double first = scanOnce(data, &assets, &rss);
		std::vector<double> seconds, finds;
		for (int run = 0; run < 3; ++run)
		{
			finds.push_back(timeFind(data));
			seconds.push_back(scanOnce(data, &assets, &rss));
		}
		const double second = median(seconds);
		const double find = median(finds);
		out << QStringLiteral("%1  %2  %3 ms  %4 ms  %5 ms  %6x  %7 MB (+%8 bytes per asset)\n")
				   .arg(count, 7)
				   .arg(assets, 7)
				   .arg(first, 10, 'f', 0)
				   .arg(second, 10, 'f', 1)
				   .arg(find, 10, 'f', 1)
				   .arg(second / find, 9, 'f', 2)
				   .arg(rss / 1024.0, 8, 'f', 1)
				   .arg(assets ? (rss - rssBefore) * 1024 / assets : 0);
		out.flush();
		Orvanta::FileSystem::setDataPath("");
	}
	return 0;
}
