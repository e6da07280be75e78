#include "LogCapture.h"
#include "TempFolder.h"

#include <Orvanta/Console.h>
#include <Orvanta/Editor.h>
#include <Orvanta/FileSystem.h>

#include <gtest/gtest.h>

using Orvanta::Console;
using Orvanta::Log;

namespace
{

class EditorTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Console::clear();
		Orvanta::FileSystem::setDataPath(folder.path().toUtf8().constData());
	}
	void TearDown() override
	{
		Orvanta::FileSystem::setDataPath("");
		Console::clear();
	}
	TempFolder folder;
};

} // namespace

TEST_F(EditorTest, LoadRunsEachConsoleLineOfTheScript)
{
	folder.write("editor2/editor.osc", "# editor start-up\n"
									   "\n"
									   "show_visualizer 1\r\n"
									   "unknown_thing 3\n"
									   "  greet  world\n"
									   "visualizer_fix_flicker 1");
	Console::setInt("show_visualizer", 0);
	Console::setInt("visualizer_fix_flicker", 0);
	int greetings = 0;
	Console::addCommand("greet", "", [&](int argc, const char **argv) {
		if (argc == 2 && std::string(argv[1]) == "world")
			++greetings;
	});

	LogCapture capture;
	EXPECT_TRUE(Orvanta::Editor::load("editor2/editor.osc"));
	EXPECT_EQ(Console::getInt("show_visualizer"), 1);
	EXPECT_EQ(Console::getInt("visualizer_fix_flicker"), 1); // the last line has no newline
	EXPECT_EQ(greetings, 1);
	// A bad line is reported and the rest of the script still runs.
	EXPECT_TRUE(capture.contains(Log::LEVEL_ERROR, "Unknown console command or variable \"unknown_thing\"\n"));
}

TEST_F(EditorTest, MissingScriptIsAWarning)
{
	LogCapture capture;
	EXPECT_FALSE(Orvanta::Editor::load("editor2/missing.osc"));
	const std::vector<LogCapture::Line> expected = {
		{Log::LEVEL_WARNING, "Editor::load(): can't open \"editor2/missing.osc\"\n"}};
	EXPECT_EQ(capture.lines(), expected);
}
