// The whole build as the Create Build window runs it, from its start (the window's startBuild, the
// button's signal) to the end: the checks, the dependency walk, the listing, the boot configuration
// and the copy or the pack. Beside each build, in the same run, `cp -r` and `tar cf` of the build's
// own output tree, so the reference handles the same files and bytes.
//
//   build_window_bench <data folder> <builds folder> <runs> [copy] [pack]   (both by default)
//
// The editor starts on the data folder itself (give it a copy: it writes its index there), waits
// until it is quiet, then builds RUNS times in each mode into <builds folder>, which must be on the
// same file system as the reference's copies (they go beside it). Prints, per build, the seconds
// of the whole build and of the steps seen in its progress text, the reference's seconds and the
// longest GUI-thread gap; then the medians and the ratios.
#include "BenchEditor.h"
#include "BenchTiming.h"
#include "StallWatchdog.h"

#include "build_tool/Presenter.h"
#include "build_tool/ui/Window.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/core/ProgressDialog.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include <unistd.h>

namespace
{

const double QUIET_GAP_MS = 20.0;
const int SETTLE_TIMEOUT_MS = 300 * 1000;

// The build's steps as its progress text names them, in their order.
const std::pair<const char *, const char *> STEPS[] = {
	{"walk", "Looking for asset dependencies."},
	{"analyze", "Analyzing asset dependencies."},
	{"content", "Preparing content files."},
	{"copy", "Copying - "},
	{"pack", "Packing - "},
	{"post", "Post-processing..."},
};

// Seconds of the command, run to its end; negative when it failed.
double timed(const QString &program, const QStringList &arguments)
{
	QElapsedTimer timer;
	timer.start();
	QProcess process;
	process.start(program, arguments);
	if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
	{
		std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
		return -1;
	}
	return timer.nsecsElapsed() / 1e9;
}

// "files, MB" of the tree.
QString treeSize(const QString &root)
{
	int files = 0;
	qint64 bytes = 0;
	QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
	while (it.hasNext())
	{
		it.next();
		files++;
		bytes += it.fileInfo().size();
	}
	return QStringLiteral("%1 files, %2 MB").arg(files).arg(bytes / 1e6, 0, 'f', 1);
}

bool removeTree(const QString &path)
{
	return !QFileInfo::exists(path) || QDir(path).removeRecursively();
}

struct BuildRun
{
	double whole = -1;
	// The first time each step's text was shown, seconds from the start.
	std::map<std::string, double> steps;
	double longestGapMs = 0;
	bool success = false;
};

class Bench
{
public:
	Bench(BenchEditor &editor, const QString &builds)
		: editor_(editor)
		, builds_(builds)
	{
	}

	bool prepare()
	{
		build_ = editor_.presenter().build_presenter();
		if (!build_ || !build_->window())
		{
			std::fprintf(stderr, "no build tool\n");
			return false;
		}
		QDir().mkpath(builds_);
		build_->set_output_path(builds_);
		build_->options()->name = QStringLiteral("window_bench");
		// The build copies the application it ships; any file stands in for it.
		const QString application = editor_.filePath(QStringLiteral("window_bench_app"));
		QFile file(application);
		if (!file.open(QIODevice::WriteOnly) || file.write("application") < 0)
		{
			std::fprintf(stderr, "cannot write %s\n", qPrintable(application));
			return false;
		}
		file.close();
		build_->options()->main_release = application;
		// A launcher script: the launcher program is not among the files laid beside the benchmark.
		build_->options()->os = build::System::Linux;
		build_->options()->launcher = build::Launcher::ScriptFile;
		QObject::connect(build_, &build::Presenter::buildFinished, [this](bool success) { success_ = success; });
		return true;
	}

	// The build's output folder, without a trailing "/".
	QString output() const { return QDir::cleanPath(build_->prepared_options().path); }

	BuildRun run(bool pack)
	{
		BuildRun result;
		build_->options()->pack_enabled = pack;
		if (!removeTree(output()))
		{
			std::fprintf(stderr, "cannot remove %s\n", qPrintable(output()));
			return result;
		}
		::sync();
		success_ = false;
		QElapsedTimer timer;
		QTimer poll;
		poll.setInterval(1);
		QObject::connect(&poll, &QTimer::timeout, [&] {
			const core::ProgressDialog *dialog = core::ProgressDialog::current();
			if (!dialog)
				return;
			const QString text = dialog->text();
			for (const auto &step : STEPS)
				if (!result.steps.count(step.first) && text.contains(QLatin1String(step.second)))
					result.steps[step.first] = timer.nsecsElapsed() / 1e9;
		});
		poll.start();
		watchdog_.restart();
		timer.start();
		// make_build waits for the build in a nested loop, in which the poll and the watchdog tick.
		emit build_->window()->startBuild();
		result.whole = timer.nsecsElapsed() / 1e9;
		poll.stop();
		result.longestGapMs = watchdog_.longestGapMs();
		result.success = success_;
		return result;
	}

private:
	BenchEditor &editor_;
	QString builds_;
	build::Presenter *build_ = nullptr;
	StallWatchdog watchdog_;
	bool success_ = false;
};

void printRun(const char *mode, const BuildRun &run, const char *reference, double seconds)
{
	std::printf("build %-4s %7.3f s %s", mode, run.whole, run.success ? "" : "FAILED ");
	for (const auto &step : STEPS)
	{
		const auto found = run.steps.find(step.first);
		if (found != run.steps.end())
			std::printf(" %s@%.3f", step.first, found->second);
	}
	std::printf("; gap %.1f ms; %s %.3f s; ratio %.2f\n", run.longestGapMs, reference, seconds,
		seconds > 0 ? run.whole / seconds : 0.0);
	std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
	QApplication app(argc, argv);
	const QStringList args = app.arguments();
	if (args.size() < 4 || args[3].toInt() < 1)
	{
		std::fprintf(stderr, "usage: build_window_bench <data folder> <builds folder> <runs> [copy] [pack]\n");
		return 2;
	}
	const QString data = QDir(args[1]).absolutePath();
	const QString builds = QDir(args[2]).absolutePath();
	const int runs = args[3].toInt();
	QStringList modes = args.mid(4);
	if (modes.isEmpty())
		modes = QStringList{QStringLiteral("copy"), QStringLiteral("pack")};

	Dialogs::Functions answers;
	answers.message = [](const Dialogs::Message &message) {
		std::fprintf(stderr, "message: %s: %s\n", qPrintable(message.title), qPrintable(message.text));
		return message.buttonTexts.isEmpty() ? int(QMessageBox::Ok) : message.defaultIndex;
	};
	answers.showInFileManager = [](const QString &) {};
	answers.openInViewer = [](const QString &) {};
	const Dialogs::Override override(answers);

	BenchEditor editor;
	QElapsedTimer started;
	started.start();
	if (!editor.start(data))
		return 1;
	editor.window().resize(1536, 864);
	editor.window().show();
	std::printf("editor started in %.1f s\n", started.nsecsElapsed() / 1e9);

	// Quiet is a whole second without a gap over QUIET_GAP_MS: what a start leaves to do is no build's cost.
	{
		StallWatchdog watchdog;
		QElapsedTimer settling;
		settling.start();
		waitUntil(
			[&] {
				if (watchdog.longestGapMs() > QUIET_GAP_MS)
					watchdog.restart();
				return watchdog.elapsedMs() > 1000 || settling.elapsed() > SETTLE_TIMEOUT_MS;
			},
			SETTLE_TIMEOUT_MS + 1000);
	}

	Bench bench(editor, builds);
	if (!bench.prepare())
		return 1;
	const QString reference = builds + QStringLiteral("_reference");
	std::map<QString, std::vector<double>> wholes;
	std::map<QString, std::vector<double>> references;
	std::map<QString, std::vector<double>> ratios;
	int result = 0;
	for (int run = 0; run < runs; ++run)
	{
		for (const QString &mode : modes)
		{
			const bool pack = mode == QLatin1String("pack");
			const BuildRun build = bench.run(pack);
			if (!build.success)
				result = 1;
			// The reference handles the copy build's tree: the same files the packed build reads.
			if (pack)
				bench.run(false);
			removeTree(reference);
			QDir().mkpath(reference);
			::sync();
			const double seconds = pack
				? timed(QStringLiteral("tar"),
					  {QStringLiteral("-C"), QFileInfo(bench.output()).absolutePath(), QStringLiteral("-cf"),
						  reference + QStringLiteral("/tree.tar"), QFileInfo(bench.output()).fileName()})
				: timed(QStringLiteral("cp"), {QStringLiteral("-r"), bench.output(), reference + QStringLiteral("/tree")});
			if (run == 0)
				std::printf("%s build: %s\n", qPrintable(mode), qPrintable(treeSize(bench.output())));
			printRun(pack ? "pack" : "copy", build, pack ? "tar cf" : "cp -r", seconds);
			wholes[mode].push_back(build.whole);
			references[mode].push_back(seconds);
			ratios[mode].push_back(seconds > 0 ? build.whole / seconds : 0);
		}
	}
	removeTree(reference);
	for (const QString &mode : modes)
	{
		const bool pack = mode == QLatin1String("pack");
		std::printf("median build %s %.3f s, %s %.3f s, build / reference %.2f (median of the runs' ratios %.2f)\n",
			qPrintable(mode), median(wholes[mode]), pack ? "tar cf" : "cp -r", median(references[mode]),
			median(wholes[mode]) / median(references[mode]), median(ratios[mode]));
	}
	return result;
}
