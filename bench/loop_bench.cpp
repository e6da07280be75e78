// Iterations per second of the editor's engine loop with no world, beside a bare QTimer(0) loop
// in the same process. Prints one line per run and the overhead of the editor's loop, measured with
// the frame pace lifted (engine_max_fps 0), then the CPU the paced loop (60 frames a second) uses.
#include "BenchEditor.h"

#include <Orvanta/Console.h>
#include <Orvanta/Engine.h>

#include <zedaraveri/core/Timer.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace
{

double bare_timer_rate(int ms)
{
	long long ticks = 0;
	QTimer timer;
	QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
	QElapsedTimer clock;
	clock.start();
	timer.start(0);
	QEventLoop loop;
	QTimer::singleShot(ms, &loop, &QEventLoop::quit);
	loop.exec();
	timer.stop();
	return ticks * 1000.0 / clock.elapsed();
}

double empty_core_timer_rate(int ms)
{
	long long ticks = 0;
	core::Timer timer([&ticks] { ++ticks; }, nullptr);
	QElapsedTimer clock;
	clock.start();
	timer.callEach(0);
	QEventLoop loop;
	QTimer::singleShot(ms, &loop, &QEventLoop::quit);
	loop.exec();
	timer.cancel();
	return ticks * 1000.0 / clock.elapsed();
}

double editor_loop_rate(OrvantaEditor::Presenter &presenter, int ms)
{
	const long long start = presenter.engine()->getFrame();
	QElapsedTimer clock;
	clock.start();
	QEventLoop loop;
	QTimer::singleShot(ms, &loop, &QEventLoop::quit);
	loop.exec();
	return (presenter.engine()->getFrame() - start) * 1000.0 / clock.elapsed();
}

double process_cpu_seconds()
{
	timespec now{};
	clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
	return now.tv_sec + now.tv_nsec / 1e9;
}

double median(std::vector<double> v)
{
	std::sort(v.begin(), v.end());
	return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
	QApplication app(argc, argv);
	BenchEditor bench;
	const QString data = bench.filePath(QStringLiteral("data"));
	QDir().mkpath(data + QStringLiteral("/configs"));
	QFile boot(data + QStringLiteral("/configs/editor.boot"));
	boot.open(QIODevice::WriteOnly);
	boot.write("video_app=auto\n");
	boot.close();

	OrvantaEditor::Presenter &presenter = bench.presenter();
	presenter.set_activity_queries([] { return true; }, [] { return false; });
	if (!bench.start(data))
		return 1;

	Orvanta::Console::setInt("engine_max_fps", 0);
	const int runs = 9;
	const int ms = 1000;
	std::vector<double> bare, empty, editor;
	for (int i = 0; i < runs; ++i)
	{
		presenter.loop_timer()->cancel();
		bare.push_back(bare_timer_rate(ms));
		empty.push_back(empty_core_timer_rate(ms));
		presenter.loop_timer()->callEach(0);
		editor.push_back(editor_loop_rate(presenter, ms));
		std::printf("run %d: bare QTimer(0) %.0f/s, empty editor timer %.0f/s, editor loop %.0f/s\n", i + 1,
			bare.back(), empty.back(), editor.back());
	}
	const double b = median(bare), e = median(editor);
	std::printf("median: bare %.0f/s, empty editor timer %.0f/s, editor %.0f/s, editor loop overhead %.1f%%\n", b,
		median(empty), e, (b / e - 1.0) * 100.0);

	// The frame's own code, without the event loop around it: what one editor iteration adds to
	// an event-loop turn.
	presenter.loop_timer()->cancel();
	const int calls = 2000000;
	QElapsedTimer clock;
	clock.start();
	for (int i = 0; i < calls; ++i)
		presenter.engine_loop_iteration_from_timer();
	const double frame_ns = clock.nsecsElapsed() / double(calls);
	const double turn_ns = 1e9 / b;
	std::printf("frame code alone: %.0f ns per iteration, %.1f%% of a bare event-loop turn (%.0f ns)\n", frame_ns,
		frame_ns / turn_ns * 100.0, turn_ns);

	// The editor at rest: frames paced to the display rate, the rest of each frame spent waiting.
	Orvanta::Console::setInt("engine_max_fps", 60);
	presenter.loop_timer()->callEach(0);
	const int paced_ms = 5000;
	const double cpu_before = process_cpu_seconds();
	const double paced = editor_loop_rate(presenter, paced_ms);
	const double cpu = (process_cpu_seconds() - cpu_before) / (paced_ms / 1000.0);
	std::printf("paced loop (engine_max_fps 60): %.1f frames/s, %.2f%% of one core over %d s\n", paced, cpu * 100.0,
		paced_ms / 1000);
	return 0;
}
