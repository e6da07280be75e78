#include "StallStacks.h"

#include <chrono>
#include <csignal>

#include <execinfo.h>
#include <unistd.h>

namespace
{

// SIGUSR2 is free in the editor (the crash handler takes the fatal signals).
constexpr int STACK_SIGNAL = SIGUSR2;

void writeStack(int)
{
	static const char title[] = "GUI thread stalled; its stack:\n";
	void *frames[64];
	const int count = backtrace(frames, 64);
	(void)!write(STDERR_FILENO, title, sizeof(title) - 1);
	backtrace_symbols_fd(frames, count, STDERR_FILENO);
}

} // namespace

StallStacks::StallStacks(double stall_ms)
	: stall_ns_(static_cast<qint64>(stall_ms * 1e6))
	, gui_(pthread_self())
{
	// backtrace() loads the unwinder on its first call, which a signal handler must not do.
	void *warm[1];
	backtrace(warm, 1);
	struct sigaction action = {};
	action.sa_handler = writeStack;
	action.sa_flags = SA_RESTART;
	sigemptyset(&action.sa_mask);
	sigaction(STACK_SIGNAL, &action, nullptr);
	clock_.start();
	watcher_ = std::thread([this] { watch(); });
}

StallStacks::~StallStacks()
{
	ending_ = true;
	watcher_.join();
	signal(STACK_SIGNAL, SIG_DFL);
}

void StallStacks::tick()
{
	last_tick_ns_ = clock_.nsecsElapsed();
}

void StallStacks::arm(bool armed)
{
	tick();
	armed_ = armed;
}

void StallStacks::watch()
{
	qint64 reported_tick = -1;
	while (!ending_)
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
		const qint64 last = last_tick_ns_;
		if (armed_ && last != reported_tick && clock_.nsecsElapsed() - last > stall_ns_)
		{
			reported_tick = last;
			pthread_kill(gui_, STACK_SIGNAL);
		}
	}
}
