// The opening of a large world, as a user opens it (world_open.sh):
//   world_open_bench generate <project folder> [nodes] [materials]   (2000, 60)
//   world_open_bench open <data folder> [world]                       (world_open.world)
// "open" starts the editor on the data folder itself (the script hands it a fresh copy for a first
// opening, the same folder again for a later one), opens the world and prints, in milliseconds:
//   start    the editor's start-up on the project (its first scan included)
//   open     WorldControls::openWorld
//   frame    from there to the scene viewport's first rendered frame
//   settled  from the start of the opening to the end of the editor's follow-up work: the first
//            moment, once the start-up's delayed work (the world preview) is due, after which the
//            GUI thread ran 500 ms with no gap over 50 ms while the global thread pool was idle
//   gui_cpu  CPU time of the GUI thread from the start of the editor to "settled"
//   cpu      CPU time of the whole process (worker threads too) over the same span
// and, to tell how the start-up's world preview was made, the scene viewport's size and the
// renders of the world the preview grabber made (0: it took the viewport's picture, or had a preview).
// The CPU times hold steady on a loaded machine, where the wall-clock ones swing.
#include "BenchEditor.h"
#include "WorldProject.h"

#include "video_grabber/ProjectPreviewGrabber.h"

#include <Orvanta/Game.h>
#include <Orvanta/World.h>

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace
{

const qint64 QUIET_MS = 500;
const qint64 GAP_MS = 50;
const int SETTLE_TIMEOUT_MS = 300 * 1000;

int generate(const QStringList &args)
{
	const int nodes = args.value(3, QStringLiteral("2000")).toInt();
	const int materials = args.value(4, QStringLiteral("60")).toInt();
	if (args.size() < 3 || nodes < 1 || materials < 1)
	{
		std::fprintf(stderr, "usage: world_open_bench generate <project folder> [nodes] [materials]\n");
		return 2;
	}
	QString error;
	if (!generateWorldProject(args.at(2), nodes, materials, &error))
	{
		std::fprintf(stderr, "%s\n", qPrintable(error));
		return 1;
	}
	return 0;
}

// Milliseconds on the clock when the editor's work after the opening ended (see the top).
qint64 waitSettled(const QElapsedTimer &clock)
{
	QEventLoop loop;
	QTimer tick;
	tick.setInterval(1);
	qint64 last = clock.elapsed();
	qint64 quietSince = last;
	QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
		const qint64 now = clock.elapsed();
		if (now - last > GAP_MS || QThreadPool::globalInstance()->activeThreadCount() > 0
			|| Orvanta::Game::getTime() < ProjectPreviewGrabber::STARTUP_DELAY + 0.5)
			quietSince = now;
		last = now;
		if (now - quietSince >= QUIET_MS)
			loop.quit();
	});
	QTimer::singleShot(SETTLE_TIMEOUT_MS, &loop, &QEventLoop::quit);
	tick.start();
	loop.exec();
	return quietSince;
}

double cpuMs(clockid_t clock)
{
	timespec now{};
	clock_gettime(clock, &now);
	return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

int open(const QStringList &args)
{
	if (args.size() < 3)
	{
		std::fprintf(stderr, "usage: world_open_bench open <data folder> [world]\n");
		return 2;
	}
	const QString data = QDir(args.at(2)).absolutePath();
	const QString worldPath = args.value(3, QStringLiteral("world_open.world"));
	const double guiCpuAtStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
	const double cpuAtStart = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
	BenchEditor bench;
	QElapsedTimer clock;
	clock.start();
	if (!bench.start(data))
		return 1;
	const qint64 started = clock.elapsed();

	const Orvanta::OGUID world = bench.presenter().asset_manager()->asset(worldPath).guid();
	bench.window().setGeometry(QRect(192, 108, 1536, 864));
	bench.window().show();
	QCoreApplication::processEvents();
	const qint64 before = clock.elapsed();
	if (world.isEmpty() || !depr::g.worldControls || !depr::g.worldControls->openWorld(world))
	{
		std::fprintf(stderr, "cannot open the world %s\n", qPrintable(worldPath));
		return 1;
	}
	const qint64 opened = clock.elapsed();

	qint64 framed = -1;
	ViewportWindowScene *scene = depr::gui.viewportManager ? depr::gui.viewportManager->getScenes(true).value(0) : nullptr;
	if (scene)
	{
		QEventLoop wait;
		QObject::connect(scene, &ViewportWindowScene::rendered, &wait, [&] {
			if (framed < 0)
				framed = clock.elapsed();
			wait.quit();
		});
		QTimer::singleShot(SETTLE_TIMEOUT_MS, &wait, &QEventLoop::quit);
		scene->requestRender();
		if (framed < 0)
			wait.exec();
	}
	const qint64 settled = waitSettled(clock);
	const ProjectPreviewGrabber *grabber = bench.presenter().findChild<ProjectPreviewGrabber *>();
	std::printf("nodes %d  start %lld  open %lld  frame %lld  settled %lld  gui_cpu %.0f  cpu %.0f  viewport %dx%d  "
				"preview_renders %d\n",
		Orvanta::World::getNumNodes(), started, opened - before, framed < 0 ? -1LL : framed - before, settled - before,
		cpuMs(CLOCK_THREAD_CPUTIME_ID) - guiCpuAtStart, cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuAtStart,
		scene ? scene->width() : 0, scene ? scene->height() : 0, grabber ? grabber->getNumRenders() : -1);
	return 0;
}

} // namespace

int main(int argc, char **argv)
{
	QApplication app(argc, argv);
	const QStringList args = app.arguments();
	const QString command = args.value(1);
	if (command == QLatin1String("generate"))
		return generate(args);
	if (command == QLatin1String("open"))
		return open(args);
	std::fprintf(stderr, "usage: world_open_bench generate|open ...\n");
	return 2;
}
