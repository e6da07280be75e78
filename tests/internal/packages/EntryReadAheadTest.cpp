#include "ArchiveTesting.h"
#include "EntryReadAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{

using pkg::EntryReadAhead;

// Entry n holds "entry n"; the listed failures are not read ahead.
EntryReadAhead::Read entries(std::set<int> failing = {})
{
	return [failing](int position, EntryReadAhead::Bytes &bytes) {
		if (failing.count(position) != 0)
			return false;
		bytes = bytesOf("entry " + std::to_string(position));
		return true;
	};
}

} // namespace

TEST(EntryReadAhead, HandsOverWhatItReadInTheListsOrderAndNothingElse)
{
	struct Ask
	{
		int position;
		bool handed;
	};
	struct Case
	{
		const char *name;
		std::vector<int> positions;
		std::set<int> failing;
		std::vector<Ask> asks;
	};
	const Case cases[] = {
		{"in order", {4, 5, 2, 3}, {}, {{4, true}, {5, true}, {2, true}, {3, true}}},
		{"entries skipped meanwhile are dropped", {0, 1, 2, 3}, {}, {{2, true}, {0, false}, {1, false}, {3, true}}},
		{"one that failed is left to the asker", {0, 1, 2}, {1}, {{0, true}, {1, false}, {2, true}}},
		{"one never listed", {0, 1}, {}, {{7, false}, {0, true}, {1, true}}},
		{"asked twice", {0, 1}, {}, {{0, true}, {0, false}, {1, true}}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		EntryReadAhead ahead(c.positions, entries(c.failing), 1 << 20);
		for (const Ask &ask : c.asks)
		{
			EntryReadAhead::Bytes bytes = bytesOf("kept");
			EXPECT_EQ(ahead.take(ask.position, bytes), ask.handed) << ask.position;
			EXPECT_EQ(textOf(bytes), ask.handed ? "entry " + std::to_string(ask.position) : "kept") << ask.position;
		}
	}
}

TEST(EntryReadAhead, ReadsOnItsOwnThreadNoFurtherAheadThanItsWindow)
{
	// Entries of 4 bytes and a window of 10: at most three wait (the third passes the window).
	std::atomic<int> started{0};
	std::atomic<int> taken{0}; // asked for
	std::atomic<int> most_waiting{0};
	std::mutex threads_mutex;
	std::set<std::thread::id> threads;
	auto read = [&](int, EntryReadAhead::Bytes &bytes) {
		{
			std::lock_guard<std::mutex> lock(threads_mutex);
			threads.insert(std::this_thread::get_id());
		}
		const int waiting = ++started - taken;
		int most = most_waiting;
		while (waiting > most && !most_waiting.compare_exchange_weak(most, waiting))
		{
		}
		bytes = bytesOf("four");
		return true;
	};
	EntryReadAhead ahead({0, 1, 2, 3, 4, 5, 6, 7}, read, 10);
	// Let it fill its window before anything is taken.
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
	while (started < 3 && std::chrono::steady_clock::now() < deadline)
		std::this_thread::yield();
	for (int position = 0; position < 8; position++)
	{
		// Counted as taken when asked for: the helper may start the next read before take() returns.
		++taken;
		EntryReadAhead::Bytes bytes;
		ASSERT_TRUE(ahead.take(position, bytes)) << position;
	}
	EXPECT_EQ(started, 8);
	EXPECT_LE(most_waiting, 3);
	std::lock_guard<std::mutex> lock(threads_mutex);
	ASSERT_EQ(threads.size(), 1u);
	EXPECT_NE(*threads.begin(), std::this_thread::get_id());
}

TEST(EntryReadAhead, GoesAtOnceWhileItsWindowIsFull)
{
	std::atomic<int> started{0};
	{
		EntryReadAhead ahead({0, 1, 2, 3, 4, 5}, [&](int position, EntryReadAhead::Bytes &bytes) {
			++started;
			bytes = bytesOf("entry " + std::to_string(position));
			return true;
		}, 1);
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
		while (started < 1 && std::chrono::steady_clock::now() < deadline)
			std::this_thread::yield();
	}
	// One entry fills a window of one byte: the helper waited there and ended with the object.
	EXPECT_LE(started, 2);
}
