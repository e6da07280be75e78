#include <zedaraveri/as/ImportSystem.h>
#include <zedaraveri/as/SyncScheduler.h>
#include <zedaraveri/tbb/CallableJob.h>

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace
{

TEST(SyncScheduler, CountsTheQueuesJobsAndReportsIdleOnTheGuiThread)
{
	auto owned = std::make_unique<as::SyncScheduler>();
	as::SyncScheduler *scheduler = owned.get();
	tbb::Queue queue(std::move(owned));
	QSignalSpy idle(scheduler, &as::SyncScheduler::becameIdle);
	QThread *idleThread = nullptr;
	QObject::connect(scheduler, &as::SyncScheduler::becameIdle, [&idleThread] { idleThread = QThread::currentThread(); });

	std::mutex mutex;
	std::condition_variable released;
	bool go = false;
	queue.enqueue(std::make_shared<tbb::CallableJob>([&] {
		std::unique_lock<std::mutex> lock(mutex);
		released.wait(lock, [&] { return go; });
	}));
	queue.enqueue(std::make_shared<tbb::CallableJob>([] {}));
	EXPECT_EQ(scheduler->pendingJobs(), 2);
	EXPECT_FALSE(scheduler->isIdle());
	{
		std::lock_guard<std::mutex> lock(mutex);
		go = true;
	}
	released.notify_all();
	ASSERT_TRUE(idle.wait(20000));
	EXPECT_TRUE(scheduler->isIdle());
	EXPECT_EQ(idleThread, QThread::currentThread());
}

TEST(ImportSystem, PredicateAndNestedUpdateBrackets)
{
	bool engineIdle = false;
	as::ImportSystem system(nullptr, nullptr, nullptr, [&engineIdle] { return engineIdle; });
	EXPECT_FALSE(system.canUpdate());
	engineIdle = true;
	EXPECT_TRUE(system.canUpdate());
	ASSERT_NE(system.workQueue(), nullptr) << "a private queue is made when none is given";

	as::ImportSystem always(nullptr, nullptr, nullptr, std::function<bool()>());
	EXPECT_TRUE(always.canUpdate());

	QSignalSpy begin(&system, &as::ImportSystemInterface::begin);
	QSignalSpy end(&system, &as::ImportSystemInterface::end);
	system.beginUpdate();
	system.beginUpdate();
	EXPECT_EQ(system.updateDepth(), 2);
	system.endUpdate();
	system.endUpdate();
	system.endUpdate();
	EXPECT_EQ(system.updateDepth(), 0);
	EXPECT_EQ(begin.count(), 2);
	EXPECT_EQ(end.count(), 2) << "an end without its begin is ignored";
}

} // namespace
