#pragma once

#include <QElapsedTimer>

#include <atomic>
#include <thread>

#include <pthread.h>

// Prints the GUI thread's stack to stderr when it has not ticked for longer than a stall, once per
// stall: a rare stall then leaves where it was, not only how long it took. A thread of its own
// watches the ticks and signals the GUI thread, whose handler writes the raw frames (addresses with
// their objects; `addr2line` or `gdb` names them). Only while armed: an action, not the program's
// own start and end, is what is watched.
class StallStacks
{
public:
	explicit StallStacks(double stall_ms);
	~StallStacks();
	StallStacks(const StallStacks &) = delete;
	StallStacks &operator=(const StallStacks &) = delete;

	// Called by the GUI thread at each tick of its event loop.
	void tick();
	void arm(bool armed);

private:
	void watch();

	const qint64 stall_ns_;
	const pthread_t gui_;
	QElapsedTimer clock_;
	std::atomic<qint64> last_tick_ns_{0};
	std::atomic<bool> armed_{false};
	std::atomic<bool> ending_{false};
	std::thread watcher_;
};
