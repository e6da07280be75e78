// Frame time of the editor viewport on a world: the editor is started on a copy of the project,
// the world is opened, and the viewport is orbited frame by frame the way an Alt + left drag does.
// The viewport renders on the GUI thread (the renderer splits the rows over worker threads and
// waits for them), so a frame is the render with its copy into a QImage plus the widget's paint.
// Measured at the size the default layout gives the viewport in a main window at its default
// geometry on a 1920x1080 screen, and at 1920x1080.
// Usage: viewport_bench [data folder] [world] [frames]   (samples/meadow/data meadow.world 60)
#include "BenchEditor.h"

#include <Orvanta/Image.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/Renderer.h>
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
#include <QMouseEvent>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sched.h>
#include <thread>
#include <vector>

namespace
{

const double FRAME_60HZ_MS = 1000.0 / 60.0;
const int WARM_UP_FRAMES = 10;
// Pixels of mouse movement per frame: 6 degrees of orbit, a full turn in 60 frames.
const int ORBIT_PIXELS = 24;

// Lets queued layout, resize and render requests run.
void settle()
{
	for (int i = 0; i < 5; ++i)
		QCoreApplication::processEvents(QEventLoop::AllEvents);
}

struct Series
{
	std::vector<double> values;

	void add(double ms) { values.push_back(ms); }
	double at(double share) const
	{
		std::vector<double> sorted = values;
		std::sort(sorted.begin(), sorted.end());
		return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * sorted.size()))];
	}
	QString text() const
	{
		return QStringLiteral("%1 / %2 / %3").arg(at(0.0), 0, 'f', 2).arg(at(0.5), 0, 'f', 2).arg(at(1.0), 0, 'f', 2);
	}
};

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
	QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::AltModifier);
	QApplication::sendEvent(widget, &event);
}

// Orbits the viewport through frames + warm-up steps and times what the GUI thread does for each.
void measure(ViewportWindowScene *scene, const Orvanta::RenderScene &world, int frames)
{
	const QPoint centre(scene->width() / 2, scene->height() / 2);
	sendMouse(scene, QEvent::MouseButtonPress, centre, Qt::LeftButton);
	Series render, renderCopy, paint, frame;
	Orvanta::Image image(scene->width(), scene->height());
	QPoint pos = centre;
	for (int i = 0; i < WARM_UP_FRAMES + frames; ++i)
	{
		// The drag turns the camera and asks for a render; the frame below does that render.
		pos.rx() += ORBIT_PIXELS;
		sendMouse(scene, QEvent::MouseMove, pos, Qt::LeftButton);

		QElapsedTimer timer;
		timer.start();
		scene->renderNow();
		const qint64 rendered = timer.nsecsElapsed();
		scene->repaint();
		const qint64 painted = timer.nsecsElapsed();

		// The engine's renderer alone, on the same camera: what the copy into the QImage adds.
		timer.restart();
		Orvanta::Renderer::render(scene->getCamera(), world.getItems(), image);
		const qint64 engineOnly = timer.nsecsElapsed();
		QCoreApplication::processEvents();
		if (i < WARM_UP_FRAMES)
			continue;
		renderCopy.add(rendered / 1e6);
		paint.add((painted - rendered) / 1e6);
		frame.add(painted / 1e6);
		render.add(engineOnly / 1e6);
	}
	sendMouse(scene, QEvent::MouseButtonRelease, pos, Qt::NoButton);

	std::printf("%4dx%-4d  %6d  %-22s  %-22s  %-22s  %-22s  %s\n", scene->width(), scene->height(), frames,
		qPrintable(render.text()), qPrintable(renderCopy.text()), qPrintable(paint.text()), qPrintable(frame.text()),
		frame.at(0.5) <= FRAME_60HZ_MS ? "yes" : "no");
}

int usableCpus()
{
	cpu_set_t set;
	CPU_ZERO(&set);
	return sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 0;
}

} // namespace

int main(int argc, char **argv)
{
	QApplication app(argc, argv);
	const QStringList args = app.arguments();
	const QString source = QDir(args.value(1, QStringLiteral("samples/meadow/data"))).absolutePath();
	const QString worldPath = args.value(2, QStringLiteral("meadow.world"));
	const int frames = std::max(1, args.value(3, QStringLiteral("60")).toInt());

	BenchEditor bench;
	const QString data = bench.copyData(source);
	if (data.isEmpty())
		return 1;
	if (!bench.start(data))
		return 1;

	const Orvanta::OGUID world = bench.presenter().asset_manager()->asset(worldPath).guid();
	if (world.isEmpty() || !depr::g.worldControls || !depr::g.worldControls->openWorld(world))
	{
		std::fprintf(stderr, "cannot open the world %s\n", qPrintable(worldPath));
		return 1;
	}
	ViewportManager *viewports = depr::gui.viewportManager;
	// Workspace's default geometry on a 1920x1080 screen: 80% of it, centred. The offscreen
	// platform's own screen is 800x600, so it is set here.
	bench.window().setGeometry(QRect(192, 108, 1536, 864));
	settle();
	ViewportWindowScene *scene = viewports ? viewports->getScenes(true).value(0) : nullptr;
	if (!scene || scene->isPaused())
	{
		std::fprintf(stderr, "no visible, running viewport after start-up\n");
		return 1;
	}

	// Where the editor's own render request runs.
	const char *renderThread = "no render within 10 s";
	QEventLoop wait;
	QObject::connect(scene, &ViewportWindowScene::rendered, &wait, [&] {
		renderThread = QThread::currentThread() == app.thread() ? "yes" : "no";
		wait.quit();
	});
	QTimer::singleShot(10000, &wait, &QEventLoop::quit);
	scene->requestRender();
	wait.exec();
	QObject::disconnect(scene, &ViewportWindowScene::rendered, &wait, nullptr);

	const Orvanta::RenderScene &items = *viewports->getRenderScene();
	std::printf("world %s: %d nodes, %d render items; %d CPUs usable (of %u), renderer threads %u\n",
		qPrintable(worldPath), Orvanta::World::getNumNodes(), items.getItems().size(), usableCpus(),
		std::thread::hardware_concurrency(), std::thread::hardware_concurrency());
	std::printf("the viewport's render runs on the GUI thread: %s\n", renderThread);
	std::printf("main window %dx%d, default layout: the viewport is %dx%d\n", bench.window().width(),
		bench.window().height(), scene->width(), scene->height());
	std::printf("milliseconds per frame, min / median / max over %d frames after %d warm-up frames\n", frames,
		WARM_UP_FRAMES);
	std::printf("%-9s  %6s  %-22s  %-22s  %-22s  %-22s  %s\n", "size", "frames", "engine render",
		"render + QImage copy", "paint (GUI thread)", "frame (GUI thread)", "median fits 60 Hz");
	measure(scene, items, frames);

	// The same viewport class on the same scene, on its own at full HD.
	ViewportWindowScene full(QStringLiteral("Benchmark 1920x1080"), viewports->getRenderScene());
	full.setCamera(scene->getCamera());
	full.resize(1920, 1080);
	full.show();
	settle();
	measure(&full, items, frames);
	return 0;
}
