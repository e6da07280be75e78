#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace build
{

// Items [0, count) worked on side by side by a few threads of their own and taken back in order
// by the thread that owns this: it releases items as it hands out their progress, then waits for
// each in turn, so what it reports and logs stays in the list's order while the work runs ahead.
// For work that mostly waits on the file system; one thread of its own per worker, no shared pool
// whose other users it would hold up.
class OrderedWorkers
{
public:
	// work(item, stop): any thread, once per released item; `stop` becomes true when the owner stops
	// and the item should end as soon as it can.
	using Work = std::function<void(int item, const std::atomic<bool> &stop)>;

	OrderedWorkers(int count, int threads, Work work);
	// Stops and waits for the items running.
	~OrderedWorkers();
	OrderedWorkers(const OrderedWorkers &) = delete;
	OrderedWorkers &operator=(const OrderedWorkers &) = delete;

	// Items below `count` may start (in order); a smaller count than before changes nothing.
	void release(int count);
	// Waits until work(item) has ended. keep_waiting is asked at once and about every 20 ms while
	// the item runs; when it says no, everything stops and false is returned.
	bool wait_for(int item, const std::function<bool()> &keep_waiting);
	// No item starts after this; the running ones see their `stop`.
	void stop();

private:
	void run();

	const Work work_;
	std::mutex mutex_;
	std::condition_variable released_;
	std::condition_variable ended_;
	std::vector<char> done_;
	int releasedCount_ = 0;
	int nextItem_ = 0;
	std::atomic<bool> stop_{false};
	std::vector<std::thread> threads_;
};

} // namespace build
