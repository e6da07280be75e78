#include <zedaraveri/core/ThrottlingTimer.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace
{

struct ScaleGuard
{
	explicit ScaleGuard(double scale) { core::ThrottlingTimer::setIntervalScale(scale); }
	~ScaleGuard() { core::ThrottlingTimer::setIntervalScale(1.0); }
};

TEST(ThrottlingTimer, EachPostponeStartsTheCountdownAgain)
{
	core::ThrottlingTimer timer;
	EXPECT_FALSE(timer.isActive());
	// Each expiry is measured from the last postpone before it, so a stalled machine does not fail
	// the test. Coarse timers may fire up to 5 % early, and whole milliseconds round both clocks, so
	// the bound is far below the countdown: it only has to tell a restarted countdown from a stale one.
	const int countdown = 400;
	QElapsedTimer sinceFirst;
	QElapsedTimer sinceLast;
	QVector<qint64> gaps;
	QObject::connect(&timer, &core::ThrottlingTimer::expired, [&] { gaps.append(sinceLast.elapsed()); });
	sinceFirst.start();
	while (sinceFirst.elapsed() < 600)
	{
		sinceLast.start();
		timer.postpone(countdown);
		QTest::qWait(20);
	}
	EXPECT_TRUE(QTest::qWaitFor([&] { return !gaps.isEmpty() && !timer.isActive(); }, 5000));
	// A postpone that did not start again would expire within 20 ms of the last one.
	for (const qint64 gap : gaps)
		EXPECT_GE(gap, countdown / 2);
	EXPECT_FALSE(timer.isActive()) << "single shot";
}

TEST(ThrottlingTimer, StopSilencesAPendingCountdown)
{
	const ScaleGuard scale(0.01);
	core::ThrottlingTimer timer;
	QSignalSpy expired(&timer, &core::ThrottlingTimer::expired);
	timer.postpone(1000);
	timer.stop();
	EXPECT_FALSE(timer.isActive());
	// A later countdown of the same length runs out after the stopped one would have.
	core::ThrottlingTimer witness;
	QSignalSpy witnessed(&witness, &core::ThrottlingTimer::expired);
	witness.postpone(2000);
	ASSERT_TRUE(witnessed.wait(5000));
	EXPECT_EQ(expired.count(), 0);
}

TEST(ThrottlingTimer, TheScaleShortensEveryCountdownAndRefusesNonsense)
{
	const ScaleGuard scale(0.001);
	EXPECT_DOUBLE_EQ(core::ThrottlingTimer::intervalScale(), 0.001);
	for (const double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()})
	{
		core::ThrottlingTimer::setIntervalScale(bad);
		EXPECT_DOUBLE_EQ(core::ThrottlingTimer::intervalScale(), 0.001) << bad;
	}
	core::ThrottlingTimer timer;
	QSignalSpy expired(&timer, &core::ThrottlingTimer::expired);
	QElapsedTimer clock;
	clock.start();
	timer.postpone(60000);
	ASSERT_TRUE(expired.wait(5000)) << "a minute scaled to 60 ms";
	EXPECT_LT(clock.elapsed(), 5000);
}

} // namespace
