#include "TempFolder.h"

#include <Orvanta/Engine.h>
#include <Orvanta/Game.h>

#include <QDir>

#include <gtest/gtest.h>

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
