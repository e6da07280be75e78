#include "TempFolder.h"

#include <Orvanta/Console.h>
#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/OGUID.h>

#include <QDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Orvanta;

namespace
{

using Line = std::pair<std::string, int>;

// Subscribes to the console output while it exists and records what reaches it.
class OutputRecorder
{
public:
	OutputRecorder()
	{
		id_ = Console::getEventOutput().connect([this](const char *text, int level) { lines.emplace_back(text, level); });
	}
	~OutputRecorder() { disconnect(); }
	void disconnect() { Console::getEventOutput().disconnect(id_); }
	int count(const std::string &prefix) const
	{
		int n = 0;
		for (const Line &line : lines)
			n += line.first.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
		return n;
	}

	std::vector<Line> lines;

private:
	int id_ = 0;
};

} // namespace

TEST(ConsoleOutput, ALineLoggedOnTheEngineThreadReachesSubscribersAtOnceWithItsLevel)
{
	OutputRecorder recorder;
	Log::message("plain %d\n", 1);
	Log::warning("careful\n");
	Log::error("broken\n");
	EXPECT_EQ(recorder.lines, (std::vector<Line>{{"plain 1\n", Log::LEVEL_MESSAGE}, {"careful\n", Log::LEVEL_WARNING},
								  {"broken\n", Log::LEVEL_ERROR}}));

	recorder.disconnect();
	Log::message("after\n");
	EXPECT_EQ(recorder.lines.size(), 3u);
}

TEST(ConsoleOutput, LinesOfOtherThreadsWaitForTheFlushOnTheEngineThread)
{
	OutputRecorder recorder;
	std::thread worker([] {
		Log::warning("from a worker\n");
		// A flush off the engine's thread hands nothing out there.
		Console::flush();
	});
	worker.join();
	EXPECT_TRUE(recorder.lines.empty());

	Console::flush();
	EXPECT_EQ(recorder.lines, (std::vector<Line>{{"from a worker\n", Log::LEVEL_WARNING}}));
	Console::flush();
	EXPECT_EQ(recorder.lines.size(), 1u);
}

TEST(ConsoleOutput, WhatASubscriberLogsIsNotHandedOutAgain)
{
	int calls = 0;
	const int id = Console::getEventOutput().connect([&calls](const char *, int) {
		++calls;
		Log::message("echo\n");
	});
	Log::message("first\n");
	std::thread([] { Log::message("queued\n"); }).join();
	Console::flush();
	Console::getEventOutput().disconnect(id);

	// One call for each of the two lines, none for the echoes.
	EXPECT_EQ(calls, 2);
}

TEST(ConsoleOutput, ASubscriberThatThrowsBlocksNeitherLaterLinesNorQueuedOnes)
{
	OutputRecorder recorder;
	bool thrown = false;
	const int thrower = Console::getEventOutput().connect([&thrown](const char *, int) {
		if (!thrown)
		{
			thrown = true;
			throw std::runtime_error("subscriber failed");
		}
	});
	std::thread([] {
		Log::message("queued one\n");
		Log::message("queued two\n");
	}).join();
	// The first queued line throws; the second waits for the next flush instead of being lost.
	EXPECT_THROW(Console::flush(), std::runtime_error);
	Console::flush();
	Log::message("afterwards\n");
	Console::getEventOutput().disconnect(thrower);

	EXPECT_EQ(recorder.count("queued one"), 1);
	EXPECT_EQ(recorder.count("queued two"), 1);
	EXPECT_EQ(recorder.count("afterwards"), 1);
}

TEST(ConsoleOutput, ASubscriberDisconnectedDuringALineIsNotCalledForIt)
{
	Event<const char *, int> &output = Console::getEventOutput();
	int later_calls = 0;
	int later = 0;
	const int first = output.connect([&](const char *, int) { output.disconnect(later); });
	later = output.connect([&later_calls](const char *, int) { ++later_calls; });
	Log::message("one\n");
	output.disconnect(first);
	EXPECT_EQ(later_calls, 0);
}

namespace
{

class FilesystemReportTest : public ::testing::Test
{
protected:
	void SetUp() override { QDir().mkpath(folder.file("data")); }
	void TearDown() override { Engine::shutdown(); }

	Engine *start()
	{
		std::string data = folder.file("data").toStdString();
		std::vector<char *> argv = {const_cast<char *>("/opt/project/bin/OrvantaEditor"),
			const_cast<char *>("-data_path"), &data[0], nullptr};
		Engine *engine = Engine_internal_init(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3,
			argv.data());
		if (engine)
			Console::setInt("engine_max_fps", 0);
		return engine;
	}
	static void registerFiles(int first, int count)
	{
		for (int i = first; i < first + count; ++i)
		{
			const std::string path = "meshes/m" + std::to_string(i) + ".mesh";
			FileSystem::addGUID(path.c_str(), OGUID(1, 2, 3, 4, static_cast<unsigned>(i + 1)));
		}
	}

	TempFolder folder;
};

const char *const report = "Filesystem initialization (Time: ";

} // namespace

TEST_F(FilesystemReportTest, TheFirstFrameReportsTheFilesKnownWhenTheHostMarkedTheEnd)
{
	OutputRecorder recorder;
	Engine *engine = start();
	ASSERT_NE(engine, nullptr) << Engine::getInitError();
	registerFiles(0, 3);
	FileSystem::markInitialized();
	registerFiles(3, 2);
	FileSystem::markInitialized(); // only the first mark of a run counts
	std::thread([] { Log::message("from a worker\n"); }).join();
	EXPECT_EQ(recorder.count(report), 0);
	EXPECT_EQ(recorder.count("from a worker"), 0);

	engine->iterate();
	EXPECT_EQ(recorder.count("from a worker"), 1);
	engine->iterate();
	ASSERT_EQ(recorder.count(report), 1);
	for (const Line &line : recorder.lines)
	{
		if (line.first.compare(0, std::string(report).size(), report) != 0)
			continue;
		EXPECT_EQ(line.second, Log::LEVEL_MESSAGE);
		// "<ms>ms, Files: 3)\n" with a time the advisor reads back.
		const std::string rest = line.first.substr(std::string(report).size());
		EXPECT_GE(String::atod(rest.c_str()), 0.0);
		EXPECT_NE(rest.find("ms, Files: 3)\n"), std::string::npos) << line.first;
	}
}

TEST_F(FilesystemReportTest, WithoutAMarkTheFirstFrameCountsAndEachStartReportsOnce)
{
	OutputRecorder recorder;
	for (int run = 0; run < 2; ++run)
	{
		Engine *engine = start();
		ASSERT_NE(engine, nullptr) << Engine::getInitError();
		registerFiles(0, 2 + run);
		engine->iterate();
		engine->iterate();
		Engine::shutdown();
		FileSystem::markInitialized(); // no engine: nothing to measure
	}
	EXPECT_EQ(recorder.count(report), 2);
	int reports = 0;
	for (const Line &line : recorder.lines)
	{
		if (line.first.compare(0, std::string(report).size(), report) != 0)
			continue;
		const std::string files = reports == 0 ? "ms, Files: 2)\n" : "ms, Files: 3)\n";
		EXPECT_NE(line.first.find(files), std::string::npos) << line.first;
		++reports;
	}
}
