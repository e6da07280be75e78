#include "LogCapture.h"

#include <Orvanta/Console.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Orvanta::Console;
using Orvanta::Log;

namespace
{

class ConsoleTest : public ::testing::Test
{
protected:
	void SetUp() override { Console::clear(); }
	void TearDown() override { Console::clear(); }
};

} // namespace

TEST_F(ConsoleTest, VariablesKeepTheirValues)
{
	Console::setInt("auto_quit", 1);
	Console::setString("world_name", "maps/first");
	EXPECT_TRUE(Console::isVariable("auto_quit"));
	EXPECT_EQ(Console::getInt("auto_quit"), 1);
	EXPECT_EQ(Console::getString("auto_quit").str(), "1");
	EXPECT_EQ(Console::getString("world_name").str(), "maps/first");
	EXPECT_EQ(Console::getInt("world_name"), 0); // not a number
	EXPECT_EQ(Console::getInt("missing"), 0);
	EXPECT_FALSE(Console::isVariable("missing"));

	Console::setInt("auto_quit", 0);
	EXPECT_EQ(Console::getInt("auto_quit"), 0);
}

TEST_F(ConsoleTest, RunHandlesEachKindOfLine)
{
	const struct
	{
		const char *line;
		bool result;
		const char *value_after;             // of "level", which starts as "7"
		std::vector<std::string> call;       // argv the command "load" received
		LogCapture::Line logged;             // the one line logged, if any
	} cases[] = {
		{"", true, "7", {}, {}},
		{"   \t ", true, "7", {}, {}},
		{"# level 3", true, "7", {}, {}},
		{"level 3", true, "3", {}, {}},
		{"  level   a b  ", true, "a b", {}, {}},
		{"level", true, "7", {}, {Log::LEVEL_MESSAGE, "level = 7\n"}},
		{"load maps/a.world  now", true, "7", {"load", "maps/a.world", "now"}, {}},
		{"load", true, "7", {"load"}, {}},
		{"nope 1", false, "7", {}, {Log::LEVEL_ERROR, "Unknown console command or variable \"nope\"\n"}},
	};
	for (const auto &c : cases)
	{
		Console::clear();
		Console::setInt("level", 7);
		std::vector<std::string> call;
		Console::addCommand("load", "loads", [&call](int argc, const char **argv) {
			call.assign(argv, argv + argc);
		});
		LogCapture capture;
		EXPECT_EQ(Console::run(c.line), c.result) << c.line;
		EXPECT_EQ(Console::getString("level").str(), c.value_after) << c.line;
		EXPECT_EQ(call, c.call) << c.line;
		const std::vector<LogCapture::Line> expected_log =
			c.logged.second.empty() ? std::vector<LogCapture::Line>() : std::vector<LogCapture::Line>{c.logged};
		EXPECT_EQ(capture.lines(), expected_log) << c.line;
	}
}

TEST_F(ConsoleTest, HelpListsCommandsWithTheirDescriptionsAndVariablesWithTheirValues)
{
	using Lines = std::vector<std::string>;
	const struct
	{
		const char *name;
		void (*setup)();
		Lines logged;
	} cases[] = {
		{"empty console", [] {}, {"Console commands:\n", "Console variables:\n"}},
		{"commands and variables",
			[] {
				Console::addCommand("world_load", "Loads a world", [](int, const char **) {});
				Console::addCommand("editor_hotkey_list", "", [](int, const char **) {});
				Console::setInt("engine_max_fps", 60);
				Console::setString("world_name", "maps/first");
			},
			{"Console commands:\n", "  editor_hotkey_list\n", "  world_load - Loads a world\n", "Console variables:\n",
				"  engine_max_fps = 60\n", "  world_name = maps/first\n"}},
		{"a command named help is run instead",
			[] { Console::addCommand("help", "Own help", [](int, const char **) { Log::message("own help\n"); }); },
			{"own help\n"}},
	};
	for (const auto &c : cases)
	{
		Console::clear();
		c.setup();
		LogCapture capture;
		EXPECT_TRUE(Console::run("help")) << c.name;
		Lines logged;
		for (const LogCapture::Line &line : capture.lines())
		{
			EXPECT_EQ(line.first, Log::LEVEL_MESSAGE) << c.name;
			logged.push_back(line.second);
		}
		EXPECT_EQ(logged, c.logged) << c.name;
	}
}

TEST_F(ConsoleTest, CommandMayUseTheConsoleWhileItRuns)
{
	Console::addCommand("reset_level", "", [](int, const char **) {
		Console::setInt("level", 0);
		Console::removeCommand("reset_level");
	});
	Console::setInt("level", 5);
	EXPECT_TRUE(Console::run("reset_level"));
	EXPECT_EQ(Console::getInt("level"), 0);
	EXPECT_FALSE(Console::isCommand("reset_level"));
}

TEST_F(ConsoleTest, AnIntReferenceFollowsEverySetAndOutlivesClear)
{
	Console::setString("pace", "30");
	const std::atomic<int> &pace = Console::getIntRef("pace");
	const std::atomic<int> &later = Console::getIntRef("made_later");
	EXPECT_EQ(&Console::getIntRef("pace"), &pace); // one slot per name
	struct Step
	{
		const char *line;
		int pace;
		int later;
	};
	const Step steps[] = {
		{nullptr, 30, 0},
		{"pace 45", 45, 0},
		{"pace fast", 0, 0},
		{"made_later 7", 0, 0}, // not a variable yet: the line fails and nothing changes
	};
	for (const Step &step : steps)
	{
		if (step.line)
			Console::run(step.line);
		EXPECT_EQ(pace.load(), step.pace) << (step.line ? step.line : "first");
		EXPECT_EQ(later.load(), step.later) << (step.line ? step.line : "first");
	}
	Console::setInt("made_later", 7);
	EXPECT_EQ(later.load(), 7);
	Console::clear();
	EXPECT_EQ(pace.load(), 0);
	EXPECT_EQ(later.load(), 0);
	Console::setInt("pace", 12); // the same slot after the console was cleared
	EXPECT_EQ(pace.load(), 12);
	EXPECT_EQ(Console::getIntRef(nullptr).load(), 0);
}

TEST_F(ConsoleTest, NameListsAreSortedAndRemovalWorks)
{
	for (const char *name : {"quit", "editor_load", "engine_version_info"})
		Console::addCommand(name, "", [](int, const char **) {});
	Console::setInt("show_visualizer", 0);
	Console::setInt("auto_quit", 0);

	EXPECT_EQ(Console::getCommandNames(),
		(Orvanta::Vector<Orvanta::String>{"editor_load", "engine_version_info", "quit"}));
	EXPECT_EQ(Console::getVariableNames(), (Orvanta::Vector<Orvanta::String>{"auto_quit", "show_visualizer"}));

	EXPECT_TRUE(Console::removeCommand("quit"));
	EXPECT_FALSE(Console::removeCommand("quit"));
	EXPECT_FALSE(Console::isCommand("quit"));

	Console::clear();
	EXPECT_TRUE(Console::getCommandNames().empty());
	EXPECT_TRUE(Console::getVariableNames().empty());
}
