#include <zedaraveri/core/Timer.h>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{

const int waitMs = 5000;

// Lets the event loop run for a while, so that a timer that should stay silent had the chance to fire.
void letEventsRun(int ms)
{
	QTimer marker;
	marker.setSingleShot(true);
	QSignalSpy done(&marker, &QTimer::timeout);
	marker.start(ms);
	ASSERT_TRUE(done.wait(waitMs));
}

struct StartCase
{
	const char *name;
	std::function<void(core::TimerInterface &)> start;
	bool repeats;
};

TEST(Timer, CallOnceFiresOnceAndCallEachKeepsFiring)
{
	const StartCase cases[] = {
		{"callOnce", [](core::TimerInterface &t) { t.callOnce(1); }, false},
		{"callOnce precise", [](core::TimerInterface &t) { t.callOnce(0, Qt::PreciseTimer); }, false},
		{"callEach", [](core::TimerInterface &t) { t.callEach(0); }, true},
		{"callEach precise", [](core::TimerInterface &t) { t.callEach(1, Qt::PreciseTimer); }, true},
	};
	for (const StartCase &c : cases)
	{
		int calls = 0;
		core::Timer timer([&calls] { ++calls; }, nullptr);
		EXPECT_FALSE(timer.isActive()) << c.name;
		c.start(timer);
		EXPECT_TRUE(timer.isActive()) << c.name;
		EXPECT_EQ(calls, 0) << c.name << ": called before the event loop ran";

		ASSERT_TRUE(QTest::qWaitFor([&calls] { return calls >= 1; }, waitMs)) << c.name;
		if (c.repeats)
		{
			EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls >= 3; }, waitMs)) << c.name;
			EXPECT_TRUE(timer.isActive()) << c.name;
		}
		else
		{
			EXPECT_FALSE(timer.isActive()) << c.name;
			letEventsRun(20);
			EXPECT_EQ(calls, 1) << c.name;
		}
	}
}

TEST(Timer, CancelStopsFurtherCalls)
{
	int calls = 0;
	core::Timer timer([&calls] { ++calls; }, nullptr);
	timer.callEach(0);
	ASSERT_TRUE(QTest::qWaitFor([&calls] { return calls >= 2; }, waitMs));
	timer.cancel();
	EXPECT_FALSE(timer.isActive());
	const int callsAtCancel = calls;
	letEventsRun(20);
	EXPECT_EQ(calls, callsAtCancel);
}

TEST(Timer, CallbackCanBeSetAfterConstruction)
{
	core::Timer timer(std::function<void()>(), nullptr);
	timer.callOnce(0);
	letEventsRun(5); // firing without a callback does nothing

	int calls = 0;
	timer.setCallback([&calls] { ++calls; });
	timer.callOnce(0);
	EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls == 1; }, waitMs));
}

TEST(Timer, RestartingReplacesTheSchedule)
{
	int calls = 0;
	core::Timer timer([&calls] { ++calls; }, nullptr);
	timer.callEach(0);
	timer.callOnce(0);
	ASSERT_TRUE(QTest::qWaitFor([&calls] { return calls >= 1; }, waitMs));
	EXPECT_FALSE(timer.isActive());
	letEventsRun(20);
	EXPECT_EQ(calls, 1);
}

TEST(Timer, CallbackMayDeleteItsTimer)
{
	bool deleted = false;
	auto *timer = new core::Timer(nullptr, nullptr);
	timer->setCallback([&timer, &deleted] {
		delete timer;
		timer = nullptr;
		deleted = true;
	});
	timer->callEach(0);
	EXPECT_TRUE(QTest::qWaitFor([&deleted] { return deleted; }, waitMs));
	letEventsRun(5);
}

} // namespace
