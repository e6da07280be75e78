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
	QSignalSpy expired(&timer, &core::ThrottlingTimer::expired);
	EXPECT_FALSE(timer.isActive());

	// Postponed every 20 ms for 600 ms against a 400 ms countdown: it must not expire meanwhile.
	QElapsedTimer clock;
	clock.start();
	timer.postpone(400);
	while (clock.elapsed() < 600)
	{
		QTest::qWait(20);
		timer.postpone(400);
		ASSERT_EQ(expired.count(), 0) << "expired " << clock.elapsed() << " ms into the postponing";
	}
	EXPECT_TRUE(timer.isActive());
	ASSERT_TRUE(expired.wait(5000));
	EXPECT_EQ(expired.count(), 1);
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
	QTest::qWait(50);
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
