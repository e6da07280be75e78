#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace core
{

// Runs a function on the GUI thread for a worker thread and blocks the worker until it returned.
//
// - On the GUI thread itself the function is simply called (waiting for itself would deadlock).
// - From another thread the call is posted to the GUI thread's event loop; the caller waits.
// - Once shutdown has begun (beginShutdown(), called by QCoreApplication::aboutToQuit) no function
//   is started for another thread any more: runWait returns a failure at once, and callers still
//   waiting for a function that has not started are woken with a failure. A job queue that shuts
//   down does the same for its own worker before it waits for it (closeOwner), so a GUI thread
//   shutting the queue down never deadlocks against a worker waiting here.
// - A function that was posted but can no longer run (the application went away) fails its caller
//   instead of leaving it waiting.
// - An exception escaping the function is logged and fails the call.
//
// Failure is false for a function returning void or bool, a default value (0) for other results.
class MainThreadRunner
{
public:
	// waitSliceMs: the longest the waiting thread sleeps between checks of the shutdown state (it
	// is also woken at once on shutdown); callers pass 100, or 10 for short main-thread steps.
	template <class Function>
	static auto runWait(Function &&function, unsigned long waitSliceMs = 100);

	// The non-template core of runWait: true when the function ran to its end.
	static bool runWaitFunction(const std::function<void()> &function, unsigned long waitSliceMs = 100);

	// Ties beginShutdown to the running application's aboutToQuit. Every job queue and every
	// runWait does it; repeating it is harmless.
	static void watchApplicationQuit();

	static void beginShutdown();
	static bool isShuttingDown();
	// Accepts work again after a shutdown, for a process that starts a new editor session (tests).
	static void reopen();

	// Work the calling thread requests from now on belongs to owner (a job queue marks its worker so).
	static void setThreadOwner(const void *owner);
	// Fails the owner's waiting and later requests, as a shutdown does for everyone.
	static void closeOwner(const void *owner);
	// Forgets a closed owner (its address may be reused by a new owner).
	static void forgetOwner(const void *owner);
};

template <class Function>
auto MainThreadRunner::runWait(Function &&function, unsigned long waitSliceMs)
{
	using Result = std::decay_t<std::invoke_result_t<Function &>>;
	// The function is called by reference: runWaitFunction returns only once it can no longer run.
	if constexpr (std::is_void_v<Result>)
	{
		return runWaitFunction([&function] { function(); }, waitSliceMs);
	}
	else
	{
		Result result{};
		if (!runWaitFunction([&result, &function] { result = function(); }, waitSliceMs))
			return Result{};
		return result;
	}
}

} // namespace core
