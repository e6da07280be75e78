#include "OrderedWorkers.h"

#include <algorithm>
#include <chrono>

namespace build
{

namespace
{

// How soon a cancel is seen while the owner waits for a long item.
constexpr std::chrono::milliseconds poll_interval(20);

} // namespace

OrderedWorkers::OrderedWorkers(int count, int threads, Work work)
	: work_(std::move(work))
	, done_(size_t(std::max(count, 0)), 0)
{
	const int started = std::min(std::max(threads, 1), std::max(count, 0));
	threads_.reserve(size_t(started));
	for (int i = 0; i < started; ++i)
		threads_.emplace_back([this] { run(); });
}

OrderedWorkers::~OrderedWorkers()
{
	stop();
	for (std::thread &thread : threads_)
		thread.join();
}

void OrderedWorkers::release(int count)
{
	{
		std::lock_guard<std::mutex> lock(mutex_);
		count = std::min(count, int(done_.size()));
		if (count <= releasedCount_)
			return;
		releasedCount_ = count;
	}
	released_.notify_all();
}

bool OrderedWorkers::wait_for(int item, const std::function<bool()> &keep_waiting)
{
	std::unique_lock<std::mutex> lock(mutex_);
	for (;;)
	{
		lock.unlock();
		const bool go_on = keep_waiting();
		lock.lock();
		if (!go_on)
		{
			lock.unlock();
			stop();
			return false;
		}
		if (done_[size_t(item)])
			return true;
		ended_.wait_for(lock, poll_interval, [this, item] { return done_[size_t(item)] != 0; });
		if (done_[size_t(item)])
			return true;
	}
}

void OrderedWorkers::stop()
{
	{
		std::lock_guard<std::mutex> lock(mutex_);
		stop_ = true;
	}
	released_.notify_all();
}

void OrderedWorkers::run()
{
	std::unique_lock<std::mutex> lock(mutex_);
	for (;;)
	{
		released_.wait(lock, [this] { return stop_ || nextItem_ < releasedCount_ || nextItem_ >= int(done_.size()); });
		if (stop_ || nextItem_ >= int(done_.size()))
			return;
		const int item = nextItem_++;
		lock.unlock();
		work_(item, stop_);
		lock.lock();
		done_[size_t(item)] = 1;
		ended_.notify_all();
	}
}

} // namespace build
