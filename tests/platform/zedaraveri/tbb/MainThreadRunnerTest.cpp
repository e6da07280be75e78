#include "JobProbes.h"

#include <zedaraveri/core/MainThreadRunner.h>
#include <zedaraveri/tbb/CallableJob.h>
#include <zedaraveri/tbb/Queue.h>

#include "../LogLines.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

namespace
{

QThread *guiThread()
{
	return QCoreApplication::instance()->thread();
}

// Each test starts with a runner that accepts work, whatever an earlier test did.
class MainThreadRunnerTest : public ::testing::Test
{
protected:
	void SetUp() override { core::MainThreadRunner::reopen(); }
	void TearDown() override { core::MainThreadRunner::reopen(); }
};

// Runs body on the queue's worker and waits (serving the GUI thread) until it is done.
template <class Body>
void runOnWorker(tbb::Queue &queue, Body body)
{
	std::atomic<bool> finished{false};
	ASSERT_TRUE(queue.enqueue(std::make_shared<tbb::CallableJob>([&] {
		body();
		finished = true;
	})));
	ASSERT_TRUE(waitFor([&] { return finished.load(); }));
}

TEST_F(MainThreadRunnerTest, RunsAWorkersFunctionOnTheGuiThreadAndReturnsItsValue)
{
	tbb::Queue queue;
	QThread *ranOn = nullptr;
	int number = 0;
	bool flag = false;
	bool voidRan = false;
	QString text;
	runOnWorker(queue, [&] {
		number = core::MainThreadRunner::runWait([&ranOn] {
			ranOn = QThread::currentThread();
			return 42;
		}, 100);
		flag = core::MainThreadRunner::runWait([] { return true; }, 10);
		voidRan = core::MainThreadRunner::runWait([] {});
		text = core::MainThreadRunner::runWait([] { return QString("layout"); });
	});
	EXPECT_EQ(ranOn, guiThread());
	EXPECT_EQ(number, 42);
	EXPECT_TRUE(flag);
	EXPECT_TRUE(voidRan);
	EXPECT_EQ(text, "layout");
}

TEST_F(MainThreadRunnerTest, OnTheGuiThreadTheFunctionRunsInline)
{
	QThread *ranOn = nullptr;
	// No event loop turns here: a posted call would never run.
	EXPECT_EQ(core::MainThreadRunner::runWait([&ranOn] {
		ranOn = QThread::currentThread();
		return 7;
	}), 7);
	EXPECT_EQ(ranOn, guiThread());
}

TEST_F(MainThreadRunnerTest, AfterShutdownBeganWorkersFailAtOnceWithoutRunning)
{
	tbb::Queue queue;
	core::MainThreadRunner::beginShutdown();
	EXPECT_TRUE(core::MainThreadRunner::isShuttingDown());
	std::atomic<bool> ran{false};
	int number = -1;
	bool voidResult = true;
	// The worker's result is checked without this thread turning its event loop in between.
	Gate done;
	ASSERT_TRUE(queue.enqueue(std::make_shared<tbb::CallableJob>([&] {
		number = core::MainThreadRunner::runWait([&ran] { ran = true; return 1; }, 100);
		voidResult = core::MainThreadRunner::runWait([&ran] { ran = true; });
		done.open();
	})));
	ASSERT_TRUE(done.wait());
	EXPECT_EQ(number, 0);
	EXPECT_FALSE(voidResult);
	QCoreApplication::processEvents();
	EXPECT_FALSE(ran);
}

TEST_F(MainThreadRunnerTest, AWaitingWorkerIsReleasedWithAFailure)
{
	struct Case
	{
		const char *name;
		std::function<void(tbb::Queue &)> release;
	};
	const Case cases[] = {
		{"the GUI thread shuts the queue down", [](tbb::Queue &queue) { queue.shutdown(); }},
		{"shutdown begins", [](tbb::Queue &) { core::MainThreadRunner::beginShutdown(); }},
		{"the application quits",
			[](tbb::Queue &) {
				core::MainThreadRunner::watchApplicationQuit();
				QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
			}},
	};
	for (const Case &c : cases)
	{
		core::MainThreadRunner::reopen();
		tbb::Queue queue;
		Gate asking, answered;
		std::atomic<bool> ran{false};
		std::atomic<int> result{-1};
		ASSERT_TRUE(queue.enqueue(std::make_shared<tbb::CallableJob>([&] {
			asking.open();
			result = core::MainThreadRunner::runWait([&ran] { ran = true; return 1; }, 100);
			answered.open();
		})));
		// The GUI thread does not turn its event loop, so the request cannot be served.
		ASSERT_TRUE(asking.wait()) << c.name;
		c.release(queue);
		ASSERT_TRUE(answered.wait()) << c.name;
		EXPECT_EQ(result, 0) << c.name;

		// The request was withdrawn: serving the GUI thread now does not run it late.
		QCoreApplication::processEvents();
		EXPECT_FALSE(ran) << c.name;
		queue.shutdown();
	}
}

TEST_F(MainThreadRunnerTest, ShuttingOneQueueDownLeavesAnotherQueuesRequestsAlone)
{
	tbb::Queue busy;
	Gate asking;
	std::atomic<bool> answered{false};
	std::atomic<int> result{-1};
	ASSERT_TRUE(busy.enqueue(std::make_shared<tbb::CallableJob>([&] {
		asking.open();
		result = core::MainThreadRunner::runWait([] { return 5; }, 100);
		answered = true;
	})));
	ASSERT_TRUE(asking.wait());
	{
		tbb::Queue other;
		other.shutdown();
	}
	ASSERT_TRUE(waitFor([&] { return answered.load(); }));
	EXPECT_EQ(result, 5);
}

TEST_F(MainThreadRunnerTest, AJobLoopingOnTheGuiThreadDoesNotHoldUpShutdown)
{
	tbb::Queue queue;
	Gate looping;
	std::atomic<int> failures{0};
	ASSERT_TRUE(queue.enqueue(std::make_shared<tbb::CallableJob>([&] {
		// Like a batch loop that ignores cancel and stops only when the GUI thread refuses.
		while (core::MainThreadRunner::runWait([] { return 1; }, 10) == 1)
			looping.open();
		++failures;
	})));
	ASSERT_TRUE(waitFor([&] { return looping.isOpen(); }));
	queue.shutdown();
	EXPECT_EQ(failures, 1);
}

TEST_F(MainThreadRunnerTest, ACallTheApplicationDropsFailsItsWaiter)
{
	// A thread of no queue; its request is posted to the application, which then discards it.
	std::atomic<bool> ran{false};
	auto answer = std::async(std::launch::async,
		[&ran] { return core::MainThreadRunner::runWait([&ran] { ran = true; return 3; }, 100); });
	const QDeadlineTimer deadline(waitMs);
	while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && !deadline.hasExpired())
	{
		QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
		std::this_thread::yield();
	}
	ASSERT_EQ(answer.wait_for(std::chrono::milliseconds(0)), std::future_status::ready);
	EXPECT_EQ(answer.get(), 0);
	EXPECT_FALSE(ran);
}

TEST_F(MainThreadRunnerTest, AFunctionThatThrowsFailsTheCallAndIsLogged)
{
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	tbb::Queue queue;
	int fromWorker = -1;
	runOnWorker(queue, [&fromWorker] {
		fromWorker = core::MainThreadRunner::runWait([]() -> int { throw std::runtime_error("no engine"); }, 100);
	});
	EXPECT_EQ(fromWorker, 0);
	EXPECT_FALSE(core::MainThreadRunner::runWait([] { throw std::runtime_error("no engine"); }));
	const QString line = "MainThreadRunner: the function failed with an exception: no engine\n";
	EXPECT_EQ(errors.lines(), (QStringList{line, line}));
}

TEST_F(MainThreadRunnerTest, AnEmptyFunctionIsRefused)
{
	EXPECT_FALSE(core::MainThreadRunner::runWaitFunction(std::function<void()>()));
}

} // namespace
