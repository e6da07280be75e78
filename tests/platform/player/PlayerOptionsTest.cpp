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
