#include "ConsoleOutput.h"

#include <Orvanta/Console.h>
#include <Orvanta/Log.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <utility>

#include <sys/syscall.h>
#include <unistd.h>

namespace Orvanta
{

namespace
{

// Lines from other threads wait for a frame up to this many; a stopped engine must not grow them
// without bound.
const size_t max_pending_lines = 10000;

struct Output
{
	Event<const char *, int> event;
	std::mutex mutex;
	std::deque<std::pair<int, std::string>> pending;
	size_t dropped = 0;
	// Read by every frame without the lock.
	std::atomic<bool> has_pending{false};
};

// Set while this thread hands lines to the subscribers: what they log is not handed out again.
thread_local bool delivering = false;

bool onEngineThread()
{
	thread_local const bool main_thread = static_cast<pid_t>(::syscall(SYS_gettid)) == ::getpid();
	return main_thread;
}

void deliver(Output &output, const char *text, int level)
{
	// A subscriber that throws must not leave this thread marked as delivering: every later line
	// would be swallowed for the rest of the process.
	struct DeliveringGuard
	{
		DeliveringGuard() { delivering = true; }
		~DeliveringGuard() { delivering = false; }
	} guard;
	output.event.run(text, level);
}

void onLogLine(Output &output, Log::Level level, const char *text)
{
	if (delivering)
		return;
	if (onEngineThread())
	{
		deliver(output, text, level);
		return;
	}
	std::lock_guard<std::mutex> lock(output.mutex);
	if (output.pending.size() >= max_pending_lines)
	{
		++output.dropped;
		return;
	}
	output.pending.emplace_back(level, text);
	output.has_pending.store(true, std::memory_order_release);
}

Output &output()
{
	// Never destroyed: other threads may log while the process ends.
	static Output *instance = [] {
		auto *created = new Output;
		Log::addListener([created](Log::Level level, const char *text) { onLogLine(*created, level, text); });
		return created;
	}();
	return *instance;
}

} // namespace

Event<const char *, int> &Console::getEventOutput()
{
	return output().event;
}

void Console::flush()
{
	Output &out = output();
	if (!out.has_pending.load(std::memory_order_acquire) || !onEngineThread() || delivering)
		return;
	std::deque<std::pair<int, std::string>> lines;
	size_t dropped = 0;
	{
		std::lock_guard<std::mutex> lock(out.mutex);
		std::swap(lines, out.pending);
		std::swap(dropped, out.dropped);
		out.has_pending.store(false, std::memory_order_relaxed);
	}
	// Lines not yet handed out when a subscriber throws go back to the front of the queue, with the
	// count of dropped ones, so the next frame shows them.
	struct Requeue
	{
		Output &out;
		std::deque<std::pair<int, std::string>> &lines;
		size_t &dropped;
		~Requeue()
		{
			if (lines.empty() && dropped == 0)
				return;
			std::lock_guard<std::mutex> lock(out.mutex);
			out.pending.insert(out.pending.begin(), std::make_move_iterator(lines.begin()),
							   std::make_move_iterator(lines.end()));
			out.dropped += dropped;
			out.has_pending.store(true, std::memory_order_release);
		}
	} requeue{out, lines, dropped};
	while (!lines.empty())
	{
		const std::pair<int, std::string> line = std::move(lines.front());
		lines.pop_front();
		deliver(out, line.second.c_str(), line.first);
	}
	if (dropped > 0)
	{
		const size_t count = std::exchange(dropped, 0);
		const std::string note =
			"Console: " + std::to_string(count) + " lines logged on other threads were not shown here\n";
		deliver(out, note.c_str(), Log::LEVEL_WARNING);
	}
}

void dropPendingConsoleOutput()
{
	Output &out = output();
	std::lock_guard<std::mutex> lock(out.mutex);
	out.pending.clear();
	out.dropped = 0;
	out.has_pending.store(false, std::memory_order_relaxed);
}

} // namespace Orvanta
