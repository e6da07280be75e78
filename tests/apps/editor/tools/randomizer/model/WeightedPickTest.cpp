#include "tools/randomizer/model/WeightedPick.h"

#include <Orvanta/Game.h>

#include <gtest/gtest.h>

#include <cmath>

using randomizer::WeightedPick;

namespace
{

TEST(WeightedPick, WeightsOneAndThreeGiveTheSecondRowAboutThreeDrawsInFour)
{
	Orvanta::Game::setRandomSeed(20240611);
	const WeightedPick pick({1, 3});
	int second = 0;
	for (int i = 0; i < 4000; ++i)
	{
		const int row = pick.pick(Orvanta::Game::getRandomFloat(0.0f, 1.0f));
		ASSERT_TRUE(row == 0 || row == 1) << row;
		second += row;
	}
	// 3000 expected; the standard deviation over 4,000 draws is about 27.
	EXPECT_GT(second, 2850);
	EXPECT_LT(second, 3150);
}

TEST(WeightedPick, EdgesOfTheDrawAndOfTheWeights)
{
	struct Case
	{
		const char *name;
		QVector<int> weights;
		float draw;
		int row;
	};
	const Case cases[] = {
		{"no rows", {}, 0.5f, -1},
		{"every weight 0, low draw", {0, 0, 0}, 0.0f, 0},
		{"every weight 0, high draw", {0, 0, 0}, 0.999f, 0},
		{"first share", {1, 3}, 0.0f, 0},
		{"just below the first share", {1, 3}, 0.2499f, 0},
		{"at the first share", {1, 3}, 0.25f, 1},
		{"a row of weight 0 is never drawn", {0, 5}, 0.0f, 1},
		{"a row of weight 0 between", {2, 0, 2}, 0.5f, 2},
		{"a draw of 1 takes the last weighted row", {1, 3}, 1.0f, 1},
		{"rounding past the end skips trailing rows of weight 0", {3, 0, 0}, 1.0f, 0},
		{"a negative weight counts as 0", {-4, 1}, 0.0f, 1},
		{"one row", {7}, 0.9999999f, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		EXPECT_EQ(WeightedPick(c.weights).pick(c.draw), c.row);
	}
}

TEST(WeightedPick, SharesAreRunningTotalsOfTheWhole)
{
	const WeightedPick pick({1, 3, 4});
	ASSERT_EQ(pick.shares().size(), 3);
	EXPECT_FLOAT_EQ(pick.shares()[0], 0.125f);
	EXPECT_FLOAT_EQ(pick.shares()[1], 0.5f);
	EXPECT_FLOAT_EQ(pick.shares()[2], 1.0f);
	const WeightedPick none({0, 0});
	for (float share : none.shares())
		EXPECT_FALSE(std::isnan(share));
}

} // namespace
