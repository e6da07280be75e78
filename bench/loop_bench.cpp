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

double thread_cpu_ns()
{
	timespec now{};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
	return now.tv_sec * 1e9 + now.tv_nsec;
}

double process_cpu_seconds()
{
	timespec now{};
	clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
	return now.tv_sec + now.tv_nsec / 1e9;
}

// Event-loop turns per second of wall time, and GUI-thread CPU nanoseconds per turn: the second
// stays put when other work on the machine takes the core away now and then.
struct LoopFigures
{
	double per_second = 0;
	double cpu_ns_per_turn = 0;
};

// Runs the event loop for ms milliseconds; turns() counts what ran.
template<typename Turns>
LoopFigures run_loop(int ms, Turns turns)
{
	const long long before = turns();
	QElapsedTimer clock;
	clock.start();
	const double cpu_before = thread_cpu_ns();
	QEventLoop loop;
	QTimer::singleShot(ms, &loop, &QEventLoop::quit);
	loop.exec();
	const double cpu = thread_cpu_ns() - cpu_before;
	const long long count = turns() - before;
	return {count * 1000.0 / clock.elapsed(), count > 0 ? cpu / count : 0};
}

LoopFigures bare_timer(int ms)
{
	long long ticks = 0;
	QTimer timer;
	QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
	timer.start(0);
	const LoopFigures figures = run_loop(ms, [&ticks] { return ticks; });
	timer.stop();
	return figures;
}

LoopFigures empty_core_timer(int ms)
{
	long long ticks = 0;
	core::Timer timer([&ticks] { ++ticks; }, nullptr);
	timer.callEach(0);
	const LoopFigures figures = run_loop(ms, [&ticks] { return ticks; });
	timer.cancel();
	return figures;
}

LoopFigures editor_loop(OrvantaEditor::Presenter &presenter, int ms)
{
	return run_loop(ms, [&presenter] { return presenter.engine()->getFrame(); });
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
	std::vector<double> bare, empty, editor, bare_ns, empty_ns, editor_ns, overhead;
	for (int i = 0; i < runs; ++i)
	{
		presenter.loop_timer()->cancel();
		const LoopFigures b = bare_timer(ms);
		const LoopFigures t = empty_core_timer(ms);
		presenter.loop_timer()->callEach(0);
		const LoopFigures e = editor_loop(presenter, ms);
		bare.push_back(b.per_second);
		empty.push_back(t.per_second);
		editor.push_back(e.per_second);
		bare_ns.push_back(b.cpu_ns_per_turn);
		empty_ns.push_back(t.cpu_ns_per_turn);
		editor_ns.push_back(e.cpu_ns_per_turn);
		// The frame's own cost: what an editor turn takes beyond a bare turn of the same run.
		overhead.push_back((e.cpu_ns_per_turn / b.cpu_ns_per_turn - 1.0) * 100.0);
		std::printf("run %d: bare QTimer(0) %.0f/s %.0f ns, empty editor timer %.0f/s %.0f ns, editor loop %.0f/s %.0f ns, "
					"frame %.1f%% of a bare turn\n",
			i + 1, b.per_second, b.cpu_ns_per_turn, t.per_second, t.cpu_ns_per_turn, e.per_second, e.cpu_ns_per_turn,
			overhead.back());
	}
	const double b = median(bare), e = median(editor);
	std::printf("median: bare %.0f/s (%.0f ns CPU a turn), empty editor timer %.0f/s (%.0f ns), editor %.0f/s (%.0f ns); "
				"frame cost %.1f%% of a bare turn (CPU time), wall-clock overhead %.1f%%\n",
		b, median(bare_ns), median(empty), median(empty_ns), e, median(editor_ns), median(overhead), (b / e - 1.0) * 100.0);

	// The frame's own code, without the event loop around it: what one editor iteration adds to
	// an event-loop turn.
	presenter.loop_timer()->cancel();
	const int calls = 2000000;
	const double frame_cpu_before = thread_cpu_ns();
	for (int i = 0; i < calls; ++i)
		presenter.engine_loop_iteration_from_timer();
	const double frame_ns = (thread_cpu_ns() - frame_cpu_before) / calls;
	const double turn_ns = median(bare_ns);
	std::printf("frame code alone: %.0f ns CPU per iteration, %.1f%% of a bare event-loop turn (%.0f ns)\n", frame_ns,
		frame_ns / turn_ns * 100.0, turn_ns);

	// The editor at rest: frames paced to the display rate, the rest of each frame spent waiting.
	Orvanta::Console::setInt("engine_max_fps", 60);
	presenter.loop_timer()->callEach(0);
	const int paced_ms = 5000;
	const double cpu_before = process_cpu_seconds();
	const double paced = editor_loop(presenter, paced_ms).per_second;
	const double cpu = (process_cpu_seconds() - cpu_before) / (paced_ms / 1000.0);
	std::printf("paced loop (engine_max_fps 60): %.1f frames/s, %.2f%% of one core over %d s\n", paced, cpu * 100.0,
		paced_ms / 1000);
	return 0;
}
