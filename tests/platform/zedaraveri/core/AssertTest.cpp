#include <zedaraveri/core/Assert.h>

#include "LogLines.h"

#include <gtest/gtest.h>

namespace
{

TEST(SoftAssert, PrintsOneErrorLine)
{
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	core::printAssertMessage("count > 0", "src/as/AssetManager.cpp", 118);
	EXPECT_EQ(errors.lines(), QStringList{"SOFT ASSERT: \"count > 0\" in file src/as/AssetManager.cpp, line 118\n"});
}

int guardedDivide(int a, int b)
{
	ZV_SOFT_ASSERT(b != 0, return -1);
	return a / b;
}

TEST(SoftAssert, RunsTheActionOnlyWhenTheConditionFails)
{
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	EXPECT_EQ(guardedDivide(6, 3), 2);
	EXPECT_TRUE(errors.lines().isEmpty());

	EXPECT_EQ(guardedDivide(6, 0), -1);
	ASSERT_EQ(errors.lines().size(), 1);
	EXPECT_TRUE(errors.lines().first().startsWith("SOFT ASSERT: \"b != 0\" in file "));
	EXPECT_TRUE(errors.lines().first().contains("AssertTest.cpp, line "));
}

} // namespace
