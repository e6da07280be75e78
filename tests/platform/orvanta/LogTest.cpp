#include "LogCapture.h"
#include "TempFolder.h"

#include <Orvanta/Log.h>
#include <Orvanta/LogFile.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <future>
#include <string>
#include <thread>
#include <vector>

using Orvanta::Log;
using Orvanta::LogFile;

namespace
{

QStringList fileLines(const TempFolder &folder, const QString &name)
{
	return QString::fromUtf8(folder.read(name)).split('\n', Qt::SkipEmptyParts);
}

// Each test starts with the log closed and nothing kept from earlier tests, and leaves it closed.
class LogTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Log::open(folder.file("earlier.log").toUtf8().constData());
		Log::close();
	}
	void TearDown() override { Log::close(); }
	TempFolder folder;
};

} // namespace

TEST_F(LogTest, LinesBeforeOpenAreWrittenWhenTheFileOpens)
{
	Log::message("early %d\n", 1);
	Log::warning("early %d\n", 2);
	ASSERT_TRUE(Log::open(folder.file("engine.log").toUtf8().constData()));
	Log::error("after open\n");

	EXPECT_EQ(fileLines(folder, "engine.log"), (QStringList{"early 1", "early 2", "after open"}));
	EXPECT_EQ(QString::fromUtf8(Log::getPath()), folder.file("engine.log"));
}

TEST_F(LogTest, OpenAppendsAndAFailedOpenKeepsTheCurrentFile)
{
	folder.write("engine.log", "old line\n");
	ASSERT_TRUE(Log::open(folder.file("engine.log").toUtf8().constData()));
	EXPECT_FALSE(Log::open(folder.file("no/such/folder/x.log").toUtf8().constData()));
	EXPECT_TRUE(Log::isOpened());
	Log::message("new line\n");
	EXPECT_EQ(fileLines(folder, "engine.log").first(), "old line");
	EXPECT_EQ(fileLines(folder, "engine.log").last(), "new line");
}

// Each start begins a new log and keeps exactly one previous generation.
TEST_F(LogTest, EachStartBeginsANewLogAndKeepsOnePreviousGeneration)
{
	const struct
	{
		const char *case_name;
		const char *log_before;
		const char *old_before;
		const char *old_after;
	} cases[] = {
		{"first run", nullptr, nullptr, nullptr},
		{"second run", "run 1\n", nullptr, "run 1\n"},
		{"third run drops the oldest", "run 2\n", "run 1\n", "run 2\n"},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.case_name);
		TempFolder run_folder;
		if (c.log_before)
			run_folder.write("editor_log.txt", c.log_before);
		if (c.old_before)
			run_folder.write("editor_log.old.txt", c.old_before);

		ASSERT_TRUE(LogFile::startNew(run_folder.file("editor_log.txt").toUtf8().constData()));
		Log::message("this run\n");
		Log::close();

		EXPECT_EQ(run_folder.read("editor_log.txt"), QByteArray("this run\n"));
		EXPECT_EQ(run_folder.exists("editor_log.old.txt"), c.old_after != nullptr);
		if (c.old_after)
			EXPECT_EQ(run_folder.read("editor_log.old.txt"), QByteArray(c.old_after));
	}
}

TEST(LogFilePreviousPath, OldGoesBeforeTheExtension)
{
	const struct
	{
		const char *path;
		const char *previous;
	} cases[] = {
		{"/bin/editor_log.txt", "/bin/editor_log.old.txt"},
		{"editor_log.txt", "editor_log.old.txt"},
		{"/bin/engine", "/bin/engine.old"},
		{"/bin/.log", "/bin/.log.old"},
		{"/my.folder/log", "/my.folder/log.old"},
		{"/bin/a.b.txt", "/bin/a.b.old.txt"},
	};
	for (const auto &c : cases)
		EXPECT_EQ(LogFile::previousPath(c.path), c.previous) << c.path;
}

TEST_F(LogTest, ListenerSeesLevelAndExactText)
{
	LogCapture capture;
	Log::message("a %s\n", "message");
	Log::warning("a %d warning\n", 2);
	Log::error("no newline");
	const std::vector<LogCapture::Line> expected = {
		{Log::LEVEL_MESSAGE, "a message\n"},
		{Log::LEVEL_WARNING, "a 2 warning\n"},
		{Log::LEVEL_ERROR, "no newline"},
	};
	EXPECT_EQ(capture.lines(), expected);
}

TEST_F(LogTest, ListenerThatLogsIsNotCalledAgainForItsOwnLine)
{
	std::atomic<int> calls{0};
	const int id = Log::addListener([&](Log::Level, const char *) {
		++calls;
		Log::message("from the listener\n");
	});
	Log::message("outside\n");
	Log::removeListener(id);
	EXPECT_EQ(calls, 1);
}

TEST_F(LogTest, RemoveListenerWaitsForACallInProgress)
{
	std::promise<void> entered;
	std::promise<void> release;
	std::shared_future<void> released = release.get_future().share();
	std::atomic<bool> finished{false};
	const int id = Log::addListener([&](Log::Level, const char *) {
		entered.set_value();
		released.wait();
		finished = true;
	});

	std::thread logger([] { Log::message("from a worker\n"); });
	entered.get_future().wait();
	bool finished_when_removed = false;
	std::thread remover([&] {
		Log::removeListener(id);
		finished_when_removed = finished;
	});
	release.set_value();
	logger.join();
	remover.join();
	EXPECT_TRUE(finished_when_removed);
}

TEST_F(LogTest, AListenerThatThrowsOnceStillGetsLaterLinesAndCanBeRemoved)
{
	std::vector<std::string> seen;
	bool thrown = false;
	const int id = Log::addListener([&](Log::Level, const char *text) {
		seen.emplace_back(text);
		if (!thrown)
		{
			thrown = true;
			throw std::runtime_error("listener failed");
		}
	});
	EXPECT_THROW(Log::message("first\n"), std::runtime_error);
	Log::message("second\n");
	EXPECT_EQ(seen, (std::vector<std::string>{"first\n", "second\n"}));

	// Removed from another thread, which must not wait for the call that threw.
	std::promise<void> removed;
	std::future<void> done = removed.get_future();
	std::thread remover([&] {
		Log::removeListener(id);
		removed.set_value();
	});
	const bool returned = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
	if (returned)
		remover.join();
	else
		remover.detach();
	ASSERT_TRUE(returned) << "removeListener still waits for the listener that threw";
}

TEST_F(LogTest, ConcurrentLinesAreAllWrittenInOrderPerThread)
{
	ASSERT_TRUE(Log::open(folder.file("threads.log").toUtf8().constData()));
	const int thread_count = 8;
	const int line_count = 300;
	std::vector<std::thread> threads;
	for (int t = 0; t < thread_count; ++t)
	{
		threads.emplace_back([t] {
			for (int n = 0; n < line_count; ++n)
				Log::message("thread %d line %d\n", t, n);
		});
	}
	for (std::thread &thread : threads)
		thread.join();

	std::vector<int> next(thread_count, 0);
	for (const QString &line : fileLines(folder, "threads.log"))
	{
		const QStringList words = line.split(' ');
		ASSERT_EQ(words.size(), 4) << line.toStdString();
		const int t = words[1].toInt();
		ASSERT_EQ(words[3].toInt(), next[t]) << "thread " << t;
		++next[t];
	}
	for (int t = 0; t < thread_count; ++t)
		EXPECT_EQ(next[t], line_count) << "thread " << t;
}

TEST(LogFatal, LogsAndEndsTheProcessWithCodeOne)
{
	TempFolder folder;
	const std::string path = folder.file("fatal.log").toStdString();
	EXPECT_EXIT(
		{
			Log::open(path.c_str());
			Log::fatal("Unsupported behaviour\n");
		},
		::testing::ExitedWithCode(1), "Unsupported behaviour");
	EXPECT_TRUE(folder.read("fatal.log").endsWith("Unsupported behaviour\n"));
}
