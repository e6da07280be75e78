#include "TempFolder.h"

#include <Orvanta/Engine.h>
#include <Orvanta/Game.h>

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using Orvanta::Engine;
using Orvanta::Game;

namespace
{

// Game's values are the process's: each test leaves them as a new run finds them.
class GameTest : public ::testing::Test
{
protected:
	void TearDown() override
	{
		Engine::shutdown();
		Game::setIFps(-1.0f);
		Game::setFrame(0);
		Game::setTimeForTests(-1.0);
	}

	Engine *start()
	{
		QDir().mkpath(folder.file("data"));
		std::vector<std::string> arguments = {"OrvantaEditor", "-data_path", folder.file("data").toStdString()};
		std::vector<char *> argv;
		for (std::string &argument : arguments)
			argv.push_back(&argument[0]);
		argv.push_back(nullptr);
		return Orvanta::Engine_internal_init(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
			static_cast<int>(arguments.size()), argv.data());
	}

	// Waits on the clock itself until the game's time has passed `seconds`; its last reading.
	static double waitPast(double seconds)
	{
		double time = Game::getTime();
		for (long long i = 0; i < 1000000000LL && time <= seconds; ++i)
			time = Game::getTime();
		return time;
	}

	TempFolder folder;
};

} // namespace

TEST_F(GameTest, FrameTimeIsVariableUntilSetToAPositiveNumber)
{
	EXPECT_EQ(Game::getIFps(), -1.0f);
	Game::setIFps(1.0f / 30.0f);
	EXPECT_EQ(Game::getIFps(), 1.0f / 30.0f);
	for (float bad : {0.0f, -0.5f, NAN, INFINITY})
	{
		Game::setIFps(0.25f);
		Game::setIFps(bad);
		EXPECT_EQ(Game::getIFps(), -1.0f) << bad;
	}
}

TEST_F(GameTest, TheFrameCounterStepsAsTheToolSetsIt)
{
	EXPECT_EQ(Game::getFrame(), 0);
	Game::setFrame(Game::getFrame() + 1);
	Game::setFrame(Game::getFrame() + 1);
	EXPECT_EQ(Game::getFrame(), 2);
	Game::setFrame(5000000000LL);
	EXPECT_EQ(Game::getFrame(), 5000000000LL);
}

TEST_F(GameTest, TimeRunsFromTheEnginesStartAndIsZeroWithoutIt)
{
	EXPECT_EQ(Game::getTime(), 0.0);
	// Without the start's mark, the run's first reading starts its clock.
	ASSERT_TRUE(start());
	const double first = Game::getTime();
	EXPECT_GE(first, 0.0);
	EXPECT_LT(first, 0.2);
	EXPECT_GT(waitPast(0.2), 0.2);
	Engine::shutdown();
	EXPECT_EQ(Game::getTime(), 0.0);

	// The next run counts from its own start, not the last one's.
	ASSERT_TRUE(start());
	Game::startTime();
	EXPECT_LT(Game::getTime(), 0.2);
	EXPECT_GT(waitPast(0.1), 0.1);
	Game::startTime();
	EXPECT_LT(Game::getTime(), 0.1);
}

TEST_F(GameTest, ATestTimeStandsForTheClockUntilCleared)
{
	Game::setTimeForTests(12.5);
	EXPECT_EQ(Game::getTime(), 12.5);
	ASSERT_TRUE(start());
	EXPECT_EQ(Game::getTime(), 12.5);
	Game::setTimeForTests(0.0);
	EXPECT_EQ(Game::getTime(), 0.0);
	Game::setTimeForTests(-1.0);
	EXPECT_LT(Game::getTime(), 1.0);
	Engine::shutdown();
	Game::setTimeForTests(NAN);
	EXPECT_EQ(Game::getTime(), 0.0);
}

TEST_F(GameTest, RandomDrawsStayInTheirRangeAndRepeatWithTheSeed)
{
	struct Case
	{
		double from;
		double to;
	};
	const Case cases[] = {
		{0.0, 1.0},
		{-5.0, 5.0},
		{2.0, -3.0}, // from above to
		{1e300, 1e300},
		{-1e308, 1e308}, // the difference overflows
		{0.0, 1e-30},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
		const double low = std::min(c.from, c.to);
		const double high = std::max(c.from, c.to);
		Game::setRandomSeed(7);
		std::vector<double> first;
		for (int i = 0; i < 1000; ++i)
		{
			const double value = Game::getRandomDouble(c.from, c.to);
			const float single = Game::getRandomFloat(static_cast<float>(c.from), static_cast<float>(c.to));
			ASSERT_TRUE(std::isfinite(value));
			ASSERT_GE(value, low);
			ASSERT_LE(value, high);
			if (c.from != c.to)
				ASSERT_NE(value, c.to);
			if (std::isfinite(static_cast<float>(c.from)) && std::isfinite(static_cast<float>(c.to)))
			{
				ASSERT_GE(single, static_cast<float>(low));
				ASSERT_LE(single, static_cast<float>(high));
				if (static_cast<float>(c.from) != static_cast<float>(c.to))
					ASSERT_NE(single, static_cast<float>(c.to));
			}
			first.push_back(value);
		}
		Game::setRandomSeed(7);
		for (int i = 0; i < 1000; ++i)
		{
			ASSERT_EQ(Game::getRandomDouble(c.from, c.to), first[i]);
			Game::getRandomFloat(static_cast<float>(c.from), static_cast<float>(c.to));
		}
	}
}

TEST_F(GameTest, RandomFloatsSpreadOverTheUnitRange)
{
	Game::setRandomSeed(11);
	int below_half = 0;
	float lowest = 1.0f;
	float highest = 0.0f;
	for (int i = 0; i < 4000; ++i)
	{
		const float value = Game::getRandomFloat(0.0f, 1.0f);
		ASSERT_GE(value, 0.0f);
		ASSERT_LT(value, 1.0f);
		below_half += value < 0.5f ? 1 : 0;
		lowest = std::min(lowest, value);
		highest = std::max(highest, value);
	}
	EXPECT_NEAR(below_half, 2000, 200);
	EXPECT_LT(lowest, 0.01f);
	EXPECT_GT(highest, 0.99f);
}
