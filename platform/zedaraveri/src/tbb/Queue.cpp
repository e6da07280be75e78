#include <zedaraveri/tbb/Queue.h>

#include <zedaraveri/core/MainThreadRunner.h>

#include <Orvanta/Log.h>

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <algorithm>
#include <exception>
#include <vector>

namespace tbb
{

namespace
{

thread_local Queue *currentQueue = nullptr;

// Objects a job created on the worker and deleted later go now, not when the queue ends.
void deliverWorkerEvents()
{
	QCoreApplication::sendPostedEvents(nullptr, 0);
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

Queue::Queue(std::unique_ptr<QueueSignals> queueSignals)
	: queueSignals_(std::move(queueSignals))
{
	core::MainThreadRunner::watchApplicationQuit();
	worker_ = QThread::create([this] { workLoop(); });
	worker_->setObjectName(QStringLiteral("tbb::Queue worker"));
	worker_->start();
}

Queue::~Queue()
{
	shutdown();
	if (worker_)
	{
		// Destroyed by one of its own jobs: the thread cannot be waited for here, so its object is
		// left behind rather than destroyed while it runs.
		Orvanta::Log::error("tbb::Queue: destroyed from its own worker thread\n");
		worker_ = nullptr;
		return;
	}
	core::MainThreadRunner::forgetOwner(this);
}

Queue *Queue::instance()
{
	static Queue queue;
	return &queue;
}

Queue *Queue::current()
{
	return currentQueue;
}

bool Queue::enqueue(const std::shared_ptr<JobInterface> &job)
{
	if (!job)
		return false;
	bool refused = isShutDown();
	if (!refused)
	{
		if (queueSignals_)
			queueSignals_->jobAdded(job);
		{
			std::lock_guard<std::mutex> lock(mutex_);
			refused = stopping_;
			if (!refused)
				waiting_.push_back(job);
		}
		if (!refused)
		{
			wake_.notify_one();
			return true;
		}
		// Shut down between the two looks: the signals heard of the job, so they hear it finish.
		if (queueSignals_)
			queueSignals_->jobFinished(job);
	}
	job->cancel();
	job->finish(job);
	return false;
}

bool Queue::cancel(const std::shared_ptr<JobInterface> &job)
{
	if (!job)
		return false;
	bool found = false;
	{
		std::lock_guard<std::mutex> lock(mutex_);
		found = running_ == job || std::find(waiting_.begin(), waiting_.end(), job) != waiting_.end();
	}
	if (found)
		job->cancel();
	return found;
}

void Queue::cancelAll()
{
	std::vector<std::shared_ptr<JobInterface>> jobs;
	{
		std::lock_guard<std::mutex> lock(mutex_);
		jobs.assign(waiting_.begin(), waiting_.end());
		if (running_)
			jobs.push_back(running_);
	}
	// Outside the lock: a job's cancel may do work of its own.
	for (const std::shared_ptr<JobInterface> &job : jobs)
		job->cancel();
}

void Queue::shutdown()
{
	{
		std::lock_guard<std::mutex> lock(mutex_);
		stopping_ = true;
	}
	// Before anything waits: a worker blocked on the GUI thread gets its failure now.
	core::MainThreadRunner::closeOwner(this);
	cancelAll();
	wake_.notify_all();
	if (!worker_)
		return;
	// Ends any local event loop a job runs on the worker, and makes new ones return at once.
	worker_->quit();
	if (QThread::currentThread() == worker_)
		return;
	worker_->wait();
	delete worker_;
	worker_ = nullptr;
}

bool Queue::isShutDown() const
{
	std::lock_guard<std::mutex> lock(mutex_);
	return stopping_;
}

void Queue::workLoop()
{
	currentQueue = this;
	core::MainThreadRunner::setThreadOwner(this);
	for (;;)
	{
		std::shared_ptr<JobInterface> job;
		{
			std::unique_lock<std::mutex> lock(mutex_);
			wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
			if (waiting_.empty())
				break;
			job = std::move(waiting_.front());
			waiting_.pop_front();
			running_ = job;
		}
		runOne(std::move(job));
	}
	deliverWorkerEvents();
}

void Queue::runOne(std::shared_ptr<JobInterface> job)
{
	if (!job->isCanceled())
	{
		if (queueSignals_)
			queueSignals_->jobStarted(job);
		try
		{
			job->run();
		}
		catch (const std::exception &e)
		{
			Orvanta::Log::error("tbb::Queue: a job failed with an exception: %s\n", e.what());
		}
		catch (...)
		{
			Orvanta::Log::error("tbb::Queue: a job failed with an exception\n");
		}
	}
	{
		std::lock_guard<std::mutex> lock(mutex_);
		running_.reset();
	}
	if (queueSignals_)
		queueSignals_->jobFinished(job);
	JobInterface *finishing = job.get();
	finishing->finish(std::move(job));
	deliverWorkerEvents();

	bool idle = false;
	{
		std::lock_guard<std::mutex> lock(mutex_);
		idle = waiting_.empty();
	}
	if (idle && queueSignals_)
		queueSignals_->idle();
}

} // namespace tbb
