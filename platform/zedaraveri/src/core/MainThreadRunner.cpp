#include <zedaraveri/core/MainThreadRunner.h>

#include <Orvanta/Log.h>

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <set>

namespace core
{

namespace
{

enum class RequestState
{
	Pending,
	Running,
	Done,
	Failed,
};

struct Request
{
	std::function<void()> function;
	const void *owner = nullptr;
	RequestState state = RequestState::Pending;
};

struct RunnerState
{
	std::mutex mutex;
	std::condition_variable changed;
	bool shuttingDown = false;
	std::set<const void *> closedOwners;
	QPointer<QCoreApplication> watchedApplication;
};

// Never destroyed: job queues and their workers may still ask for it while statics are torn down.
RunnerState &state()
{
	static RunnerState *runner = new RunnerState;
	return *runner;
}

thread_local const void *threadOwner = nullptr;

bool callGuarded(const std::function<void()> &function)
{
	try
	{
		function();
		return true;
	}
	catch (const std::exception &e)
	{
		Orvanta::Log::error("MainThreadRunner: the function failed with an exception: %s\n", e.what());
	}
	catch (...)
	{
		Orvanta::Log::error("MainThreadRunner: the function failed with an exception\n");
	}
	return false;
}

bool refusesLocked(RunnerState &runner, const void *owner)
{
	return runner.shuttingDown || (owner && runner.closedOwners.count(owner) > 0);
}

void finishRequest(const std::shared_ptr<Request> &request, RequestState result)
{
	RunnerState &runner = state();
	{
		std::lock_guard<std::mutex> lock(runner.mutex);
		request->state = result;
	}
	runner.changed.notify_all();
}

// Travels with the posted call. Destroyed without having run (the application dropped its pending
// events), it fails the request, so the waiting thread does not wait forever.
struct PostedCall
{
	explicit PostedCall(std::shared_ptr<Request> r)
		: request(std::move(r))
	{
	}

	~PostedCall()
	{
		RunnerState &runner = state();
		bool failed = false;
		{
			std::lock_guard<std::mutex> lock(runner.mutex);
			if (request->state == RequestState::Pending)
			{
				request->state = RequestState::Failed;
				failed = true;
			}
		}
		if (failed)
			runner.changed.notify_all();
	}

	void run()
	{
		RunnerState &runner = state();
		{
			std::lock_guard<std::mutex> lock(runner.mutex);
			if (request->state != RequestState::Pending)
				return;
			request->state = RequestState::Running;
		}
		finishRequest(request, callGuarded(request->function) ? RequestState::Done : RequestState::Failed);
	}

	std::shared_ptr<Request> request;
};

} // namespace

bool MainThreadRunner::runWaitFunction(const std::function<void()> &function, unsigned long waitSliceMs)
{
	if (!function)
		return false;
	QCoreApplication *app = QCoreApplication::instance();
	if (app && QThread::currentThread() == app->thread())
		return callGuarded(function);
	if (!app)
		return false;
	watchApplicationQuit();

	RunnerState &runner = state();
	auto request = std::make_shared<Request>();
	request->function = function;
	request->owner = threadOwner;
	{
		std::lock_guard<std::mutex> lock(runner.mutex);
		if (refusesLocked(runner, request->owner))
			return false;
	}

	auto call = std::make_shared<PostedCall>(request);
	QMetaObject::invokeMethod(app, [call] { call->run(); }, Qt::QueuedConnection);
	call.reset();

	const auto slice = std::chrono::milliseconds(waitSliceMs > 0 ? waitSliceMs : 1);
	std::unique_lock<std::mutex> lock(runner.mutex);
	for (;;)
	{
		// A function already running is waited for: it may use the caller's stack.
		if (request->state == RequestState::Pending && refusesLocked(runner, request->owner))
			request->state = RequestState::Failed;
		if (request->state == RequestState::Done || request->state == RequestState::Failed)
			break;
		runner.changed.wait_for(lock, slice);
	}
	return request->state == RequestState::Done;
}

void MainThreadRunner::watchApplicationQuit()
{
	QCoreApplication *app = QCoreApplication::instance();
	if (!app)
		return;
	RunnerState &runner = state();
	std::lock_guard<std::mutex> lock(runner.mutex);
	if (runner.watchedApplication == app)
		return;
	runner.watchedApplication = app;
	QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { beginShutdown(); }, Qt::DirectConnection);
}

void MainThreadRunner::beginShutdown()
{
	RunnerState &runner = state();
	{
		std::lock_guard<std::mutex> lock(runner.mutex);
		runner.shuttingDown = true;
	}
	runner.changed.notify_all();
}

bool MainThreadRunner::isShuttingDown()
{
	RunnerState &runner = state();
	std::lock_guard<std::mutex> lock(runner.mutex);
	return runner.shuttingDown;
}

void MainThreadRunner::reopen()
{
	RunnerState &runner = state();
	std::lock_guard<std::mutex> lock(runner.mutex);
	runner.shuttingDown = false;
}

void MainThreadRunner::setThreadOwner(const void *owner)
{
	threadOwner = owner;
}

void MainThreadRunner::closeOwner(const void *owner)
{
	if (!owner)
		return;
	RunnerState &runner = state();
	{
		std::lock_guard<std::mutex> lock(runner.mutex);
		runner.closedOwners.insert(owner);
	}
	runner.changed.notify_all();
}

void MainThreadRunner::forgetOwner(const void *owner)
{
	RunnerState &runner = state();
	std::lock_guard<std::mutex> lock(runner.mutex);
	runner.closedOwners.erase(owner);
}

} // namespace core
