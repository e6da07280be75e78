// Times the asset manager's first scan (everything imported) and second scan (everything known)
// of generated projects, beside `find <data> -type f -printf '%s\n'` over the same tree in the
// same run, warm cache. Usage: scan_bench <work folder> [file count...] (default 10000 100000).

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/engine/EngineFileSystem.h>

#include <Orvanta/FileSystem.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace
{

// A 4x4 image, so one in ten files is an image with a runtime to make.
QByteArray tinyPng()
{
	QImage image(4, 4, QImage::Format_RGBA8888);
	image.fill(Qt::darkGreen);
	QBuffer buffer;
	buffer.open(QIODevice::WriteOnly);
	image.save(&buffer, "PNG");
	return buffer.data();
}

void writeFile(const QByteArray &path, const char *data, size_t size)
{
	const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
	if (fd < 0 || ::write(fd, data, size) != ssize_t(size))
		std::fprintf(stderr, "cannot write %s\n", path.constData());
	if (fd >= 0)
		::close(fd);
}

// count small files, 100 to a folder, two folder levels; every tenth one an image.
void generate(const QString &data, int count)
{
	QDir(data).removeRecursively();
	static const char *const kinds[] = {"prop", "mat", "node", "track", "mesh", "world", "mgraph", "txt", "prop"};
	const QByteArray png = tinyPng();
	for (int i = 0; i < count; ++i)
	{
		const QString folder = QStringLiteral("%1/d%2/e%3").arg(data).arg(i / 10000, 2, 10, QLatin1Char('0')).arg(i / 100 % 100, 2, 10, QLatin1Char('0'));
		if (i % 100 == 0)
			QDir().mkpath(folder);
		if (i % 10 == 9)
		{
			writeFile(QFile::encodeName(QStringLiteral("%1/f%2.png").arg(folder).arg(i)), png.constData(), size_t(png.size()));
			continue;
		}
		const char *kind = kinds[i % 9];
		const QByteArray text = QStringLiteral("{\"format\": 1, \"name\": \"f%1\", \"parameters\": {\"value\": %1}}\n").arg(i).toUtf8();
		writeFile(QFile::encodeName(QStringLiteral("%1/f%2.%3").arg(folder).arg(i).arg(QLatin1String(kind))), text.constData(), size_t(text.size()));
	}
}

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
		generate(data, count);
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
