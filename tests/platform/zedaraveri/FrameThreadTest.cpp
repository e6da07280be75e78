#include <zedaraveri/FrameThread.h>
#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <QSignalSpy>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace
{

// Counts its steps; onUpdate runs inside each one.
class CountingThread : public FrameThread
{
public:
	using FrameThread::FrameThread;

	void update() override
	{
		++updates;
		if (onUpdate)
			onUpdate(updates);
	}

	int updates = 0;
	std::function<void(int step)> onUpdate;
};

class FrameThreadTest : public ::testing::Test
{
protected:
	void SetUp() override { depr::g.frameThreadManager = &manager; }
	void TearDown() override { depr::g.frameThreadManager = nullptr; }

	FrameThreadManager manager;
};

TEST_F(FrameThreadTest, RunRegistersAndEachFrameStepsOnce)
{
	CountingThread thread;
	manager.update();
	EXPECT_EQ(thread.updates, 0) << "not stepped before run()";

	ASSERT_TRUE(thread.run());
	EXPECT_TRUE(thread.isRunning());
	EXPECT_EQ(manager.size(), 1);
	EXPECT_FALSE(thread.run()) << "a second run() must not register it twice";
	EXPECT_EQ(manager.size(), 1);

	for (int frame = 1; frame <= 3; ++frame)
	{
		manager.update();
		EXPECT_EQ(thread.updates, frame);
	}
}

TEST_F(FrameThreadTest, NeverSteppedOnceItHasEnded)
{
	struct Case
	{
		const char *name;
		// Ends the thread in the middle of its second step.
		std::function<void(CountingThread &)> end;
	};
	const Case cases[] = {
		{"finished", [](CountingThread &t) { emit t.finished(); }},
		{"cancelled", [](CountingThread &t) { emit t.cancelled(); }},
		{"stop", [](CountingThread &t) { t.stop(); }},
		{"abort", [](CountingThread &t) { t.abort(); }},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		CountingThread thread;
		thread.onUpdate = [&](int step) {
			if (step == 2)
				c.end(thread);
		};
		ASSERT_TRUE(thread.run());
		for (int frame = 0; frame < 5; ++frame)
			manager.update();
		EXPECT_EQ(thread.updates, 2);
		EXPECT_TRUE(thread.isStopped());
		EXPECT_FALSE(thread.isRunning());
		EXPECT_EQ(manager.size(), 0);
		EXPECT_FALSE(thread.run()) << "an ended thread cannot start again";
		manager.update();
		EXPECT_EQ(thread.updates, 2);
	}
}

TEST_F(FrameThreadTest, AbortEmitsCancelledOnce)
{
	CountingThread thread;
	QSignalSpy cancelled(&thread, &FrameThread::cancelled);
	QSignalSpy finished(&thread, &FrameThread::finished);
	ASSERT_TRUE(thread.run());
	thread.abort();
	EXPECT_EQ(cancelled.count(), 1);
	EXPECT_EQ(finished.count(), 0);
	EXPECT_EQ(manager.size(), 0);
}

TEST_F(FrameThreadTest, EndedOrDestroyedByAnotherThreadInTheSameFrameIsNotStepped)
{
	// The first thread ends the second one during the frame in which both are due.
	for (const bool destroy : {false, true})
	{
		SCOPED_TRACE(destroy ? "destroyed" : "stopped");
		CountingThread first;
		auto second = std::make_unique<CountingThread>();
		first.onUpdate = [&](int) {
			if (destroy)
				second.reset();
			else if (second)
				second->stop();
		};
		ASSERT_TRUE(first.run());
		ASSERT_TRUE(second->run());
		manager.update();
		manager.update();
		EXPECT_EQ(first.updates, 2);
		if (second)
			EXPECT_EQ(second->updates, 0);
		EXPECT_EQ(manager.size(), 1);
	}
}

TEST_F(FrameThreadTest, DestructionUnregisters)
{
	{
		CountingThread thread;
		ASSERT_TRUE(thread.run());
		EXPECT_EQ(manager.size(), 1);
	}
	EXPECT_EQ(manager.size(), 0);
	manager.update();
}

TEST_F(FrameThreadTest, RunFailsWithoutAWorkingManager)
{
	{
		CountingThread stopped;
		stopped.stop();
		EXPECT_FALSE(stopped.run()) << "stopped before it ran";
	}
	depr::g.frameThreadManager = nullptr;
	{
		CountingThread thread;
		EXPECT_FALSE(thread.run()) << "no manager";
	}
	depr::g.frameThreadManager = &manager;
	manager.shutdown();
	CountingThread thread;
	EXPECT_FALSE(thread.run()) << "manager shut down";
	EXPECT_FALSE(thread.isRunning());
}

TEST_F(FrameThreadTest, DirectUpdatesStillWorkForPumpedChildren)
{
	// Composite threads step their children themselves, without the manager.
	CountingThread child;
	child.update();
	child.stop();
	child.update();
	EXPECT_EQ(child.updates, 2);
	EXPECT_EQ(manager.size(), 0);
}

} // namespace
