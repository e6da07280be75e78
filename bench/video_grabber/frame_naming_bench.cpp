// The video grabber's choice of the next frame name, timed beside one
// `find DIR -maxdepth 1 -name 'frame_N.*'` over the same folder (a whole process, as a user would run
// it), the two taking turns. Modes:
//   fill <folder> <count>        writes frame_0 to frame_<count - 1> (empty; tga, one in ten png)
//   next <folder> [runs]         the first check of a full folder (five taken probes, then the whole
//                                folder's lowest free number) and a check that finds its number free,
//                                each beside find; medians of the runs (9)
//   sequence <folder> <frames>   a grab of that many frames into the folder: a check, then the frame's
//                                (empty) file, as the grabber saves; the check's times, then find over
//                                the folder the sequence left
// Milliseconds, warm cache.
#include "BenchTiming.h"

#include "video_grabber/model/FrameFileNamer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// One find listing for the frame's number, the way a script would look for its files: spawned and
// waited for, its output dropped.
double findMilliseconds(const QString &folder, int number)
{
	const QByteArray dir = QFile::encodeName(folder);
	const QByteArray name = QStringLiteral("frame_%1.*").arg(number).toUtf8();
	char *const args[] = {const_cast<char *>("find"), const_cast<char *>(dir.constData()),
		const_cast<char *>("-maxdepth"), const_cast<char *>("1"), const_cast<char *>("-name"),
		const_cast<char *>(name.constData()), nullptr};
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
	const double ms = milliseconds([&] {
		pid_t pid = 0;
		int status = 0;
		if (posix_spawnp(&pid, "find", &actions, nullptr, args, environ) == 0)
			waitpid(pid, &status, 0);
	});
	posix_spawn_file_actions_destroy(&actions);
	return ms;
}

int fill(const QString &folder, int count)
{
	QDir().mkpath(folder);
	for (int i = 0; i < count; ++i)
	{
		QFile file(QStringLiteral("%1/frame_%2.%3").arg(folder).arg(i).arg(i % 10 == 0 ? "png" : "tga"));
		if (!file.open(QIODevice::WriteOnly))
		{
			std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
			return 1;
		}
	}
	return 0;
}

void printPair(const char *what, double ours, double find)
{
	std::printf("%-34s ours %8.3f ms   find %8.3f ms   ratio %5.2f\n", what, ours, find, find > 0 ? ours / find : 0.0);
}

int next(const QString &folder, int runs)
{
	const int entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
	std::vector<double> full, free, find;
	int chosen = -1;
	for (int run = 0; run < runs; ++run)
	{
		FrameFileNamer namer;
		namer.setFolder(folder, folder);
		bool ok = false;
		full.push_back(milliseconds([&] { ok = namer.check_dir(); }));
		if (!ok)
			return 1;
		chosen = namer.getNumber();
		// Nothing was written, so its number is still free: one probe.
		free.push_back(milliseconds([&] { namer.check_dir(); }));
		find.push_back(findMilliseconds(folder, chosen));
	}
	std::printf("folder of %d entries, next number %d, median of %d runs\n", entries, chosen, runs);
	printPair("first check (5 probes + numbers)", median(full), median(find));
	printPair("check, number free", median(free), median(find));
	return 0;
}

int sequence(const QString &folder, int frames)
{
	QDir().mkpath(folder);
	FrameFileNamer namer;
	namer.setFolder(folder, folder);
	std::vector<double> checks;
	checks.reserve(static_cast<size_t>(frames));
	double total = 0;
	for (int i = 0; i < frames; ++i)
	{
		bool ok = false;
		const double ms = milliseconds([&] { ok = namer.check_dir(); });
		QFile file(namer.filePath(QStringLiteral("png")));
		if (!ok || !file.open(QIODevice::NewOnly))
		{
			std::fprintf(stderr, "frame %d: no name (%s)\n", i, qPrintable(file.fileName()));
			return 1;
		}
		checks.push_back(ms);
		total += ms;
	}
	const size_t tail = std::min<size_t>(checks.size(), 1000);
	const std::vector<double> last(checks.end() - static_cast<std::ptrdiff_t>(tail), checks.end());
	std::vector<double> find;
	for (int run = 0; run < 9; ++run)
		find.push_back(findMilliseconds(folder, namer.getNumber()));
	std::printf("sequence of %d frames: all checks %.1f ms, median %.3f ms, max %.3f ms\n", frames, total,
		median(checks), *std::max_element(checks.begin(), checks.end()));
	printPair("check, last 1,000 frames (median)", median(last), median(find));
	return 0;
}

} // namespace

int main(int argc, char **argv)
{
	QCoreApplication app(argc, argv);
	const QStringList args = app.arguments();
	if (args.size() >= 4 && args[1] == "fill")
		return fill(args[2], args[3].toInt());
	if (args.size() >= 3 && args[1] == "next")
		return next(args[2], args.size() >= 4 ? std::max(args[3].toInt(), 1) : 9);
	if (args.size() >= 4 && args[1] == "sequence")
		return sequence(args[2], args[3].toInt());
	std::fprintf(stderr, "usage: frame_naming_bench fill <folder> <count> | next <folder> [runs] | "
		"sequence <folder> <frames>\n");
	return 2;
}
