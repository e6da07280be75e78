#include "render/RowPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using Orvanta::RowPool;

namespace
{

// How often each row was handed to a band.
std::vector<int> rowsVisited(RowPool &pool, int rows, int bands)
{
	std::vector<std::atomic<int>> visits(static_cast<size_t>(rows));
	pool.parallelFor(rows, bands, [&visits](int begin, int end) {
		for (int row = begin; row < end; ++row)
			++visits[static_cast<size_t>(row)];
	});
	std::vector<int> counts;
	for (const std::atomic<int> &count : visits)
		counts.push_back(count.load());
	return counts;
}

} // namespace

TEST(RowPoolTest, EveryRowGoesToExactlyOneBand)
{
	RowPool pool(3);
	EXPECT_EQ(pool.getNumThreads(), 3);
	struct Case
	{
		int rows;
		int bands;
	};
	const Case cases[] = {{1, 0}, {7, 0}, {7, 7}, {7, 50}, {100, 3}, {101, 16}, {1000, 0}};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.rows << " rows in " << c.bands << " bands");
		EXPECT_EQ(rowsVisited(pool, c.rows, c.bands), std::vector<int>(static_cast<size_t>(c.rows), 1));
	}
}

TEST(RowPoolTest, NoRowsCallNothingAndAPoolWithoutThreadsWorksOnTheCaller)
{
	RowPool pool(2);
	bool called = false;
	pool.parallelFor(0, 4, [&called](int, int) { called = true; });
	pool.parallelFor(-3, 4, [&called](int, int) { called = true; });
	EXPECT_FALSE(called);

	RowPool none(0);
	const std::thread::id caller = std::this_thread::get_id();
	none.parallelFor(10, 4, [&](int begin, int end) {
		EXPECT_EQ(std::this_thread::get_id(), caller);
		EXPECT_EQ(begin, 0);
		EXPECT_EQ(end, 10);
	});
}

TEST(RowPoolTest, CallersOnSeveralThreadsAndInsideABandAllFinish)
{
	RowPool pool(2);
	std::atomic<long long> sum{0};
	std::vector<std::thread> callers;
	for (int t = 0; t < 4; ++t)
		callers.emplace_back([&pool, &sum] {
			for (int round = 0; round < 20; ++round)
				pool.parallelFor(64, 8, [&pool, &sum](int begin, int end) {
					// A band that splits its own rows again, as a render inside a pass would.
					pool.parallelFor(end - begin, 4, [&sum](int inner_begin, int inner_end) {
						sum += inner_end - inner_begin;
					});
				});
		});
	for (std::thread &caller : callers)
		caller.join();
	EXPECT_EQ(sum.load(), 4LL * 20 * 64);
}

TEST(RowPoolTest, AThrowingBandIsReportedAfterEveryBandEnded)
{
	RowPool pool(3);
	std::atomic<int> ended{0};
	EXPECT_THROW(pool.parallelFor(40, 8,
					 [&ended](int begin, int) {
						 ++ended;
						 if (begin == 0)
							 throw std::runtime_error("band failed");
					 }),
		std::runtime_error);
	EXPECT_EQ(ended.load(), 8);
	// The pool keeps working afterwards.
	EXPECT_EQ(rowsVisited(pool, 9, 3), std::vector<int>(9, 1));
}
