#include "PlayerOptions.h"

#include <gtest/gtest.h>

using player::PlayerOptions;

namespace
{

struct Row
{
	const char *what;
	QStringList args;
	QString data_path;
	QStringList commands;
	bool auto_quit;
	QSize size;
	int fullscreen;
	int borders;
	QStringList unknown;
	int problems;
};

} // namespace

TEST(PlayerOptions, ReadsTheLauncherCommandLine)
{
	const Row rows[] = {
		{"what a script launcher passes",
			{"-main_window_size", "1280", "720", "-main_window_borders", "1", "-main_window_fullscreen", "0", "-video_app",
				"auto", "-sound_app", "auto", "-console_command", "world_load \"worlds/my world\"", "-data_path", "../data/"},
			"../data/", {"world_load \"worlds/my world\""}, false, QSize(1280, 720), 0, 1, {}, 0},
		{"borderless full screen, VR and video debug taken without use",
			{"-main_window_fullscreen_display_mode", "1", "-main_window_borders", "0", "-main_window_fullscreen", "1",
				"-vr_app", "openxr", "-video_debug", "2"},
			"", {}, false, QSize(), 1, 0, {}, 0},
		{"auto quit alone",
			{"-auto_quit"}, "", {}, true, QSize(), -1, -1, {}, 0},
		{"auto quit with a number", {"-auto_quit", "1", "-data_path", "d"}, "d", {}, true, QSize(), -1, -1, {}, 0},
		{"auto quit turned off", {"-auto_quit", "0"}, "", {}, false, QSize(), -1, -1, {}, 0},
		{"several console commands, in order",
			{"-console_command", "engine_max_fps 30", "--console_command", "world_load a"}, "",
			{"engine_max_fps 30", "world_load a"}, false, QSize(), -1, -1, {}, 0},
		{"unknown options keep their values, each logged once",
			{"stray", "-foo", "bar", "-baz", "-foo", "bar", "-data_path", "x"}, "x", {}, false, QSize(), -1, -1,
			{"stray", "-foo bar", "-baz"}, 0},
		{"values that cannot be used are reported and ignored",
			{"-main_window_size", "640", "0", "-main_window_fullscreen", "yes", "-main_window_borders", "2",
				"-console_command"},
			"", {}, false, QSize(), -1, -1, {}, 4},
		{"a window no memory holds is cut to the largest side, with a problem",
			{"-main_window_size", "100000", "100000"}, "", {}, false, QSize(16384, 16384), -1, -1, {}, 1},
		{"one side cut", {"-main_window_size", "640", "20000"}, "", {}, false, QSize(640, 16384), -1, -1, {}, 1},
		{"the largest side is taken as it is",
			{"-main_window_size", "16384", "16384"}, "", {}, false, QSize(16384, 16384), -1, -1, {}, 0},
		{"an option is never the value of the one before",
			{"-data_path", "-auto_quit"}, "", {}, true, QSize(), -1, -1, {}, 1},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.what);
		const PlayerOptions options = PlayerOptions::parse(row.args);
		EXPECT_EQ(options.data_path, row.data_path);
		EXPECT_EQ(options.console_commands, row.commands);
		EXPECT_EQ(options.auto_quit, row.auto_quit);
		EXPECT_EQ(options.window_size, row.size);
		EXPECT_EQ(options.fullscreen, row.fullscreen);
		EXPECT_EQ(options.borders, row.borders);
		EXPECT_EQ(options.unknown, row.unknown);
		EXPECT_EQ(options.problems.size(), row.problems) << options.problems.join('\n').toStdString();
	}
}

TEST(PlayerOptions, TheWindowSizeComesFromTheCommandLineOrTheBootFile)
{
	struct Case
	{
		const char *what;
		QSize command_line;
		QSize boot;
		QSize size;
		QStringList problems;
	};
	const Case cases[] = {
		{"the command line first", QSize(800, 600), QSize(1024, 768), QSize(800, 600), {}},
		{"else the boot file", QSize(), QSize(1024, 768), QSize(1024, 768), {}},
		{"else the default", QSize(), QSize(0, 768), QSize(1600, 900), {}},
		{"a huge boot size is cut", QSize(), QSize(100000, 100000), QSize(16384, 16384),
			{"boot configuration video_width 100000, video_height 100000: a window side is at most 16384 pixels, "
			 "16384x16384 used"}},
		{"a huge size given by hand is cut", QSize(70000, 500), QSize(), QSize(16384, 500),
			{"option -main_window_size: a window side is at most 16384 pixels, 16384x500 used"}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		QStringList problems;
		EXPECT_EQ(player::chooseWindowSize(c.command_line, c.boot, problems), c.size);
		EXPECT_EQ(problems, c.problems);
	}
}
