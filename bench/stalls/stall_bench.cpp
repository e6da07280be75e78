// The longest GUI-thread stall of each heavy editor action, seen by a 1 ms timer (StallWatchdog),
// on a copy of a data folder with meadow.world open:
//   stall_bench <data folder> [impostor] [video] [profiler] [cleaner] [build]   (all by default)
// impostor  the Impostor Creator's job on the "Rocks" node: albedo and normal atlases at the
//           window's defaults (4096, phi 8, theta 4, supersampling 4, padding 16), saved and imported
// video     a single 1920x1080 shot of the Video Grabber at supersampling 2, saved and imported
// profiler  "Refresh" of the surface profiler and of the texture profiler
// cleaner   "Refresh" of the cleaner's three analysis tabs, each to its end
// build     "Create Build" into a temporary folder, to its end
// Prints, per action, the longest gap between two ticks, the ticks later than 100 ms and the whole
// time. Message boxes are answered (printed) instead of waiting for a click. A gap over 100 ms during
// an action also prints the GUI thread's stack to stderr, taken while it lasts.
#include "BenchEditor.h"
#include "StallWatchdog.h"

#include "build_tool/Presenter.h"
#include "cleaner/ui/CleanerWindow.h"
#include "content_profiler/Window.h"
#include "content_profiler/surface/ui/SurfaceProfiler.h"
#include "content_profiler/texture/ui/Window.h"
#include "tools/impostor_grabber/model/GrabberTool.h"
#include "video_grabber/VideoGrabberState.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/World.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace
{

const int ACTION_TIMEOUT_MS = 30 * 60 * 1000;
const double QUIET_GAP_MS = 20.0;
const int SETTLE_TIMEOUT_MS = 120 * 1000;

// Turns the event loop until done() holds, for at most an action's time; false on the timeout.
bool waitUntil(const std::function<bool()> &done)
{
	return ::waitUntil(done, ACTION_TIMEOUT_MS);
}

struct Action
{
	const char *name;
	// Starts the action; the returned condition tells when it has ended. Empty when it cannot run.
	std::function<std::function<bool()>()> start;
};

std::function<bool()> startImpostor(BenchEditor &bench)
{
	const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByName("Rocks");
	if (!node)
	{
		std::fprintf(stderr, "impostor: no node \"Rocks\" in the world\n");
		return {};
	}
	auto *tool = new Impostors::GrabberTool(&bench.window());
	tool->set_source_node(node);
	tool->set_texture_name(Impostors::GRAB_KIND_ALBEDO, QStringLiteral("stall_bench_alb.png"));
	tool->set_texture_name(Impostors::GRAB_KIND_NORMAL, QStringLiteral("stall_bench_n.png"));
	auto finished = std::make_shared<bool>(false);
	QObject::connect(tool, &Impostors::GrabberTool::finished, [finished] { *finished = true; });
	if (!tool->start())
	{
		delete tool;
		std::fprintf(stderr, "impostor: the job did not start\n");
		return {};
	}
	return [finished] { return *finished; };
}

std::function<bool()> startVideo(BenchEditor &bench)
{
	auto *state = bench.window().findChild<VideoGrabberState *>();
	if (!state)
	{
		std::fprintf(stderr, "video: no video grabber\n");
		return {};
	}
	state->setMode(VideoGrabberState::MODE_SINGLE);
	state->setWidth(1920);
	state->setHeight(1080);
	state->setAntialiasing(VideoGrabberState::AA_2X);
	const QString folder = bench.filePath(QStringLiteral("project/data/stall_bench_frames"));
	state->setSavePath(folder);
	auto seen = std::make_shared<bool>(false);
	QObject::connect(state, &VideoGrabberState::stateChanged, [seen](VideoGrabberState::State s) {
		if (s == VideoGrabberState::STATE_SAVED)
			std::printf("video: saved\n");
		else if (s == VideoGrabberState::STATE_FAILED)
			std::printf("video: failed\n");
		else if (s == VideoGrabberState::STATE_IDLE)
			*seen = true;
	});
	state->setState(VideoGrabberState::STATE_REQUESTED);
	// The shot ends with its frame taken in as an asset, which the manager's worker does after the
	// grabber is idle.
	return [seen, folder] {
		return *seen && depr::g.assetManager && depr::g.assetManager->assetGUIDsForDirectory(folder).size() > 0;
	};
}

std::function<bool()> startProfiler(BenchEditor &bench)
{
	prof::Window *window = bench.presenter().profiler_window();
	if (!window)
	{
		std::fprintf(stderr, "profiler: no window\n");
		return {};
	}
	window->surfaces()->update();
	window->textures()->refresh();
	return [] { return true; };
}

std::function<bool()> startCleaner(BenchEditor &bench)
{
	cleaner::CleanerWindow *window = bench.presenter().cleaner_window();
	if (!window)
	{
		std::fprintf(stderr, "cleaner: no window\n");
		return {};
	}
	auto tab = std::make_shared<int>(cleaner::CleanerWindow::UNUSED_ASSETS);
	auto ended = std::make_shared<bool>(false);
	QObject::connect(window, &cleaner::CleanerWindow::analysisFinished, [window, tab, ended](int finished, bool) {
		if (finished != *tab)
			return;
		if (++*tab > cleaner::CleanerWindow::LOST_RUNTIMES)
			*ended = true;
		else
			window->run_analysis(cleaner::CleanerWindow::Tab(*tab));
	});
	window->run_analysis(cleaner::CleanerWindow::UNUSED_ASSETS);
	return [ended] { return *ended; };
}

std::function<bool()> startBuild(BenchEditor &bench)
{
	build::Presenter *build = bench.presenter().build_presenter();
	if (!build)
	{
		std::fprintf(stderr, "build: no build tool\n");
		return {};
	}
	QDir().mkpath(bench.filePath(QStringLiteral("builds")));
	build->set_output_path(bench.filePath(QStringLiteral("builds")));
	build->options()->name = QStringLiteral("stall_bench");
	// The build copies the application it ships; any file stands in for it.
	const QString application = bench.filePath(QStringLiteral("stall_bench_app"));
	QFile file(application);
	if (!file.open(QIODevice::WriteOnly) || file.write("application") < 0)
	{
		std::fprintf(stderr, "build: cannot write %s\n", qPrintable(application));
		return {};
	}
	file.close();
	build->options()->main_release = application;
	// A launcher script: the launcher program is not among the files laid beside the benchmark.
	build->options()->os = build::System::Linux;
	build->options()->launcher = build::Launcher::ScriptFile;
	auto ended = std::make_shared<bool>(false);
	QObject::connect(build, &build::Presenter::buildFinished, [ended](bool success) {
		*ended = true;
		std::printf("build: %s\n", success ? "succeeded" : "failed");
	});
	// make_build waits for the build in a nested loop, which the watchdog's timer ticks in too.
	QTimer::singleShot(0, build, &build::Presenter::make_build);
	return [ended] { return *ended; };
}

} // namespace

int main(int argc, char **argv)
{
	QApplication app(argc, argv);
	QStringList args = app.arguments();
	if (args.size() < 2)
	{
		std::fprintf(stderr, "usage: stall_bench <data folder> [impostor] [video] [profiler] [cleaner] [build]\n");
		return 2;
	}
	const QString source = QDir(args.value(1)).absolutePath();
	QStringList wanted = args.mid(2);
	if (wanted.isEmpty())
		wanted = QStringList{"impostor", "video", "profiler", "cleaner", "build"};

	Dialogs::Functions answers;
	answers.message = [](const Dialogs::Message &message) {
		std::fprintf(stderr, "message: %s: %s\n", qPrintable(message.title), qPrintable(message.text));
		return message.buttonTexts.isEmpty() ? int(QMessageBox::Ok) : message.defaultIndex;
	};
	answers.showInFileManager = [](const QString &) {};
	answers.openInViewer = [](const QString &) {};
	const Dialogs::Override override(answers);

	BenchEditor bench;
	const QString data = bench.copyData(source);
	if (data.isEmpty() || !bench.start(data))
		return 1;
	bench.window().resize(1536, 864);
	bench.window().show();
	const Orvanta::OGUID world = bench.presenter().asset_manager()->asset(QStringLiteral("meadow.world")).guid();
	if (world.isEmpty() || !depr::g.worldControls || !depr::g.worldControls->openWorld(world))
	{
		std::fprintf(stderr, "cannot open meadow.world\n");
		return 1;
	}

	const Action actions[] = {
		{"impostor", [&] { return startImpostor(bench); }},
		{"video", [&] { return startVideo(bench); }},
		{"profiler", [&] { return startProfiler(bench); }},
		{"cleaner", [&] { return startCleaner(bench); }},
		{"build", [&] { return startBuild(bench); }},
	};

	StallWatchdog watchdog;
	// The editor settles first: thumbnails, the first frames and what a first start leaves to do
	// are not the actions' cost. Quiet is a whole second without a gap over QUIET_GAP_MS.
	QElapsedTimer settling;
	settling.start();
	waitUntil([&] {
		if (watchdog.longestGapMs() > QUIET_GAP_MS)
			watchdog.restart();
		return watchdog.elapsedMs() > 1000 || settling.elapsed() > SETTLE_TIMEOUT_MS;
	});
	if (settling.elapsed() > SETTLE_TIMEOUT_MS)
		std::fprintf(stderr, "the editor did not go quiet within %d s\n", SETTLE_TIMEOUT_MS / 1000);
	std::printf("%-10s %14s %14s %12s\n", "action", "longest gap ms", "gaps > 100 ms", "whole ms");
	int result = 0;
	for (const QString &name : wanted)
	{
		const Action *action = nullptr;
		for (const Action &candidate : actions)
			if (name == QLatin1String(candidate.name))
				action = &candidate;
		if (!action)
		{
			std::fprintf(stderr, "unknown action %s\n", qPrintable(name));
			return 2;
		}
		watchdog.restart();
		watchdog.printStallStacks(true);
		const std::function<bool()> done = action->start();
		// An action that ended within its call is seen by the tick after it.
		const int ticks = watchdog.ticks();
		const bool ended = done && waitUntil(done) && waitUntil([&] { return watchdog.ticks() > ticks; });
		watchdog.printStallStacks(false);
		if (!ended)
		{
			std::printf("%-10s did not %s\n", action->name, done ? "end" : "start");
			result = 1;
			continue;
		}
		std::printf("%-10s %14.1f %14d %12.0f\n", action->name, watchdog.longestGapMs(), watchdog.stalls(),
			watchdog.elapsedMs());
		std::fflush(stdout);
	}
	return result;
}
