#include "JobProbes.h"

#include <zedaraveri/tbb/CallableJob.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

QThread *guiThread()
{
	return QCoreApplication::instance()->thread();
}

// A job that holds the worker until the test opens its gate; started tells the test it runs.
std::shared_ptr<tbb::CallableJob> blockingJob(Gate &started, Gate &release)
{
	return std::make_shared<tbb::CallableJob>([&started, &release] {
		started.open();
		release.wait();
	});
}

// A progressive job that reports until it is told to stop, the way long work honours cancel.
std::shared_ptr<tbb::ProgressiveJob> reportUntilCancelled(Gate &started, std::atomic<bool> &returned)
{
	return std::make_shared<tbb::ProgressiveJob>(std::make_unique<FunctionWorker>(
		[&started, &returned](core::ProgressListener *listener) {
			started.open();
			int step = 0;
			while (listener->setValue(1000, step % 1000) && !listener->isInterrupted())
				++step;
			returned = true;
			return false;
		}));
}

TEST(Queue, RunsJobsInOrderOnOneWorkerThread)
{
	tbb::Queue queue;
	std::mutex mutex;
	std::vector<int> order;
	std::vector<QThread *> threads;
	std::vector<tbb::Queue *> currents;
	const int count = 50;
	for (int i = 0; i < count; ++i)
	{
		ASSERT_TRUE(queue.enqueue(std::make_shared<tbb::CallableJob>([&, i] {
			std::lock_guard<std::mutex> lock(mutex);
			order.push_back(i);
			threads.push_back(QThread::currentThread());
			currents.push_back(tbb::Queue::current());
		})));
	}
	ASSERT_TRUE(waitFor([&] {
		std::lock_guard<std::mutex> lock(mutex);
		return order.size() == count;
	}));

	std::lock_guard<std::mutex> lock(mutex);
	for (int i = 0; i < count; ++i)
	{
		EXPECT_EQ(order[i], i);
		EXPECT_EQ(threads[i], threads[0]);
		EXPECT_EQ(currents[i], &queue);
	}
	EXPECT_NE(threads[0], guiThread());
	EXPECT_EQ(tbb::Queue::current(), nullptr);
}

TEST(Queue, DoneArrivesOnceOnTheGuiThreadWithTheResult)
{
	struct Case
	{
		const char *name;
		bool workResult;
	};
	const Case cases[] = {{"success", true}, {"failure", false}};
	for (const Case &c : cases)
	{
		tbb::Queue queue;
		QThread *workThread = nullptr;
		auto job = std::make_shared<tbb::ProgressiveJob>(std::make_unique<FunctionWorker>(
			[&workThread, &c](core::ProgressListener *) {
				workThread = QThread::currentThread();
				return c.workResult;
			}));
		DoneProbe done(*job);
		ASSERT_TRUE(queue.enqueue(job)) << c.name;
		ASSERT_TRUE(waitFor([&] { return done.count > 0; })) << c.name;
		QCoreApplication::processEvents();

		EXPECT_EQ(done.count, 1) << c.name;
		EXPECT_EQ(done.thread, guiThread()) << c.name;
		EXPECT_NE(workThread, guiThread()) << c.name;
		EXPECT_EQ(done.self.get(), job.get()) << c.name;
		EXPECT_EQ(done.successSeen, c.workResult) << c.name;
		EXPECT_FALSE(done.canceledSeen) << c.name;
		EXPECT_EQ(job->isSuccess(), c.workResult) << c.name;
	}
}

TEST(Queue, DoneOfAJobMadeOnAnotherThreadStillArrivesOnTheGuiThread)
{
	tbb::Queue queue;
	std::shared_ptr<tbb::ProgressiveJob> job;
	std::thread maker([&job] {
		job = std::make_shared<tbb::ProgressiveJob>(std::make_unique<IdleWorker>());
	});
	maker.join();
	EXPECT_EQ(job->thread(), guiThread());

	DoneProbe done(*job);
	ASSERT_TRUE(queue.enqueue(job));
	ASSERT_TRUE(waitFor([&] { return done.count == 1; }));
	EXPECT_EQ(done.thread, guiThread());
	EXPECT_TRUE(job->isSuccess());
}

TEST(Queue, AWaitingJobThatIsCancelledIsSkippedAndStillReportsDone)
{
	struct Case
	{
		const char *name;
		std::function<void(tbb::Queue &, const std::shared_ptr<tbb::ProgressiveJob> &)> cancel;
	};
	const Case cases[] = {
		{"cancel through the queue",
			[](tbb::Queue &q, const std::shared_ptr<tbb::ProgressiveJob> &j) { EXPECT_TRUE(q.cancel(j)); }},
		{"cancel on the job", [](tbb::Queue &, const std::shared_ptr<tbb::ProgressiveJob> &j) { j->cancel(); }},
		{"cancel all", [](tbb::Queue &q, const std::shared_ptr<tbb::ProgressiveJob> &) { q.cancelAll(); }},
	};
	for (const Case &c : cases)
	{
		tbb::Queue queue;
		Gate started, release;
		ASSERT_TRUE(queue.enqueue(blockingJob(started, release)));
		ASSERT_TRUE(started.wait()) << c.name;

		std::atomic<bool> ran{false};
		auto job = std::make_shared<tbb::ProgressiveJob>(
			std::make_unique<FunctionWorker>([&ran](core::ProgressListener *) { return ran = true; }));
		DoneProbe done(*job);
		ASSERT_TRUE(queue.enqueue(job)) << c.name;
		c.cancel(queue, job);
		release.open();

		ASSERT_TRUE(waitFor([&] { return done.count == 1; })) << c.name;
		EXPECT_FALSE(ran) << c.name;
		EXPECT_TRUE(done.canceledSeen) << c.name;
		EXPECT_FALSE(done.successSeen) << c.name;
		// The queue goes on after a cancel.
		std::atomic<bool> later{false};
		ASSERT_TRUE(queue.enqueue(std::make_shared<tbb::CallableJob>([&later] { later = true; }))) << c.name;
		EXPECT_TRUE(waitFor([&] { return later.load(); })) << c.name;
	}
}

TEST(Queue, CancelOfAJobThatIsNotThereIsRefused)
{
	tbb::Queue queue;
	auto stranger = std::make_shared<tbb::CallableJob>([] {});
	EXPECT_FALSE(queue.cancel(stranger));
	EXPECT_FALSE(queue.cancel(nullptr));
	EXPECT_FALSE(stranger->isCanceled());
}

TEST(Queue, CancellingTheRunningJobReachesItsListener)
{
	tbb::Queue queue;
	Gate started;
	std::atomic<bool> returned{false};
	auto job = reportUntilCancelled(started, returned);
	DoneProbe done(*job);
	ASSERT_TRUE(queue.enqueue(job));
	ASSERT_TRUE(started.wait());

	EXPECT_TRUE(queue.cancel(job));
	ASSERT_TRUE(waitFor([&] { return done.count == 1; }));
	EXPECT_TRUE(returned);
	EXPECT_TRUE(job->isCanceled());
	EXPECT_FALSE(job->isSuccess());
	EXPECT_EQ(done.thread, guiThread());
}

TEST(Queue, AJobThatThrowsFailsAndTheWorkerGoesOn)
{
	tbb::Queue queue;
	auto thrower = std::make_shared<tbb::CallableJob>([] { throw std::runtime_error("broken asset"); });
	std::atomic<bool> next{false};
	auto after = std::make_shared<tbb::CallableJob>([&next] { next = true; });
	ASSERT_TRUE(queue.enqueue(thrower));
	ASSERT_TRUE(queue.enqueue(after));
	ASSERT_TRUE(waitFor([&] { return next.load(); }));
	EXPECT_FALSE(thrower->isSuccess());
	EXPECT_TRUE(after->isSuccess());
}

TEST(Queue, ShutdownCancelsAndJoinsTheRunningJobAndSkipsTheWaitingOnes)
{
	tbb::Queue queue;
	Gate started;
	std::atomic<bool> returned{false};
	auto running = reportUntilCancelled(started, returned);
	std::atomic<bool> waitingRan{false};
	auto waiting = std::make_shared<tbb::ProgressiveJob>(
		std::make_unique<FunctionWorker>([&waitingRan](core::ProgressListener *) { return waitingRan = true; }));
	DoneProbe runningDone(*running);
	DoneProbe waitingDone(*waiting);
	ASSERT_TRUE(queue.enqueue(running));
	ASSERT_TRUE(queue.enqueue(waiting));
	ASSERT_TRUE(started.wait());

	queue.shutdown();
	// Joined: the running job has returned by the time shutdown does.
	EXPECT_TRUE(returned);
	EXPECT_TRUE(queue.isShutDown());
	EXPECT_TRUE(running->isCanceled());
	EXPECT_TRUE(waiting->isCanceled());

	ASSERT_TRUE(waitFor([&] { return runningDone.count == 1 && waitingDone.count == 1; }));
	EXPECT_FALSE(waitingRan);
	EXPECT_FALSE(waitingDone.successSeen);
	EXPECT_EQ(waitingDone.thread, guiThread());
}

TEST(Queue, AfterShutdownJobsAreRefusedButStillReportDone)
{
	tbb::Queue queue;
	queue.shutdown();
	queue.shutdown();

	std::atomic<bool> ran{false};
	auto job = std::make_shared<tbb::ProgressiveJob>(
		std::make_unique<FunctionWorker>([&ran](core::ProgressListener *) { return ran = true; }));
	DoneProbe done(*job);
	EXPECT_FALSE(queue.enqueue(job));
	EXPECT_FALSE(queue.enqueue_(std::make_shared<tbb::CallableJob>([&ran] { ran = true; })));
	EXPECT_FALSE(queue.enqueue(nullptr));
	// Reported through the event loop, not from inside enqueue.
	EXPECT_EQ(done.count, 0);

	ASSERT_TRUE(waitFor([&] { return done.count == 1; }));
	EXPECT_TRUE(done.canceledSeen);
	EXPECT_FALSE(done.successSeen);
	EXPECT_FALSE(ran);
}

TEST(Queue, ShutdownEndsALocalEventLoopRunningInAJob)
{
	tbb::Queue queue;
	Gate started;
	std::atomic<int> loopResult{1};
	ASSERT_TRUE(queue.enqueue(std::make_shared<tbb::CallableJob>([&] {
		QEventLoop loop; // waits for an answer that never comes
		started.open();
		loopResult = loop.exec();
	})));
	ASSERT_TRUE(started.wait());

	queue.shutdown();
	EXPECT_NE(loopResult, 1);
}

TEST(Queue, ObjectsAJobDeletesLaterAreFreedWhenTheJobEnds)
{
	tbb::Queue queue;
	std::atomic<bool> destroyed{false};
	ASSERT_TRUE(queue.enqueue(std::make_shared<tbb::CallableJob>([&destroyed] {
		auto *object = new QObject;
		QObject::connect(object, &QObject::destroyed, [&destroyed] { destroyed = true; });
		object->deleteLater();
	})));
	EXPECT_TRUE(waitFor([&] { return destroyed.load(); }));
}

// Records what the queue tells its signals, with the thread of each call.
class RecordingSignals : public tbb::QueueSignals
{
public:
	struct Call
	{
		std::string what;
		tbb::JobInterface *job;
		QThread *thread;
	};

	void jobAdded(const std::shared_ptr<tbb::JobInterface> &job) override { record("added", job.get()); }
	void jobStarted(const std::shared_ptr<tbb::JobInterface> &job) override { record("started", job.get()); }
	void jobFinished(const std::shared_ptr<tbb::JobInterface> &job) override { record("finished", job.get()); }
	void idle() override { record("idle", nullptr); }

	std::vector<Call> calls() const
	{
		std::lock_guard<std::mutex> lock(mutex_);
		return calls_;
	}

private:
	void record(const char *what, tbb::JobInterface *job)
	{
		std::lock_guard<std::mutex> lock(mutex_);
		calls_.push_back({what, job, QThread::currentThread()});
	}

	mutable std::mutex mutex_;
	std::vector<Call> calls_;
};

TEST(Queue, QueueSignalsHearEveryJobOnTheRightThreads)
{
	auto owned = std::make_unique<RecordingSignals>();
	RecordingSignals *recorder = owned.get();
	tbb::Queue queue(std::move(owned));
	EXPECT_EQ(queue.queueSignals(), recorder);

	Gate started, release;
	auto blocker = blockingJob(started, release);
	auto skipped = std::make_shared<tbb::CallableJob>([] {});
	ASSERT_TRUE(queue.enqueue(blocker));
	ASSERT_TRUE(started.wait());
	ASSERT_TRUE(queue.enqueue(skipped));
	skipped->cancel();
	release.open();
	ASSERT_TRUE(waitFor([&] { return recorder->calls().size() == 6; }));

	const std::vector<RecordingSignals::Call> calls = recorder->calls();
	struct Expected
	{
		const char *what;
		tbb::JobInterface *job;
		bool onGui;
	};
	const Expected expected[] = {
		{"added", blocker.get(), true},
		{"started", blocker.get(), false},
		{"added", skipped.get(), true},
		{"finished", blocker.get(), false},
		{"finished", skipped.get(), false},
		{"idle", nullptr, false},
	};
	for (size_t i = 0; i < calls.size(); ++i)
	{
		EXPECT_EQ(calls[i].what, expected[i].what) << i;
		EXPECT_EQ(calls[i].job, expected[i].job) << i;
		EXPECT_EQ(calls[i].thread == guiThread(), expected[i].onGui) << i;
	}
}

TEST(Queue, TheGlobalQueueIsMadeOnceAndRunsJobs)
{
	tbb::Queue *queue = tbb::Queue::instance();
	ASSERT_NE(queue, nullptr);
	EXPECT_EQ(tbb::Queue::instance(), queue);
	EXPECT_FALSE(queue->isShutDown());

	tbb::Queue *seen = nullptr;
	std::atomic<bool> ran{false};
	ASSERT_TRUE(queue->enqueue(std::make_shared<tbb::CallableJob>([&] {
		seen = tbb::Queue::current();
		ran = true;
	})));
	ASSERT_TRUE(waitFor([&] { return ran.load(); }));
	EXPECT_EQ(seen, queue);
}

} // namespace
