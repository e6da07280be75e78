#include "RowPool.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include <sched.h>

namespace Orvanta
{

struct RowPool::Job
{
	const Band *band = nullptr;
	int rows = 0;
	int count = 0;
	// The next band nobody has taken yet.
	std::atomic<int> next{0};
	std::mutex mutex;
	std::condition_variable done;
	int finished = 0;
	std::exception_ptr error;
};

namespace
{

// The cores this process may run on: a container or `taskset` gives fewer than the machine has, and
// a thread for each of the others would only take turns.
int usableCores()
{
	cpu_set_t set;
	CPU_ZERO(&set);
	if (sched_getaffinity(0, sizeof(set), &set) == 0)
	{
		const int count = CPU_COUNT(&set);
		if (count > 0)
			return count;
	}
	return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace

RowPool &RowPool::instance()
{
	// Left alive at exit on purpose: joining in a static destructor would hang a process that exits
	// from inside a band.
	static RowPool *pool = new RowPool(std::max(1, usableCores() - 1));
	return *pool;
}

RowPool::RowPool(int threads)
{
	for (int i = 0; i < std::max(threads, 0); ++i)
		threads_.emplace_back([this] { work(); });
}

RowPool::~RowPool()
{
	{
		std::lock_guard<std::mutex> lock(mutex_);
		stopping_ = true;
	}
	wake_.notify_all();
	for (std::thread &thread : threads_)
		thread.join();
}

void RowPool::parallelFor(int rows, int bands, const Band &band)
{
	if (rows <= 0 || !band)
		return;
	const int count = std::min(rows, bands > 0 ? bands : getNumThreads() + 1);
	if (count <= 1 || threads_.empty())
	{
		band(0, rows);
		return;
	}
	auto job = std::make_shared<Job>();
	job->band = &band;
	job->rows = rows;
	job->count = count;
	{
		std::lock_guard<std::mutex> lock(mutex_);
		jobs_.push_back(job);
	}
	wake_.notify_all();
	for (int index = job->next++; index < count; index = job->next++)
		runBand(*job, index);
	{
		std::unique_lock<std::mutex> lock(job->mutex);
		job->done.wait(lock, [&job] { return job->finished == job->count; });
	}
	{
		std::lock_guard<std::mutex> lock(mutex_);
		const auto queued = std::find(jobs_.begin(), jobs_.end(), job);
		if (queued != jobs_.end())
			jobs_.erase(queued);
	}
	if (job->error)
		std::rethrow_exception(job->error);
}

void RowPool::work()
{
	std::unique_lock<std::mutex> lock(mutex_);
	for (;;)
	{
		wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
		if (stopping_)
			return;
		const std::shared_ptr<Job> job = jobs_.front();
		const int index = job->next++;
		if (index >= job->count)
		{
			// Every band is taken: the next job's turn (its caller removes it as well, whoever is first).
			if (!jobs_.empty() && jobs_.front() == job)
				jobs_.pop_front();
			continue;
		}
		lock.unlock();
		runBand(*job, index);
		lock.lock();
	}
}

void RowPool::runBand(Job &job, int index)
{
	const long long rows = job.rows;
	const int begin = static_cast<int>(rows * index / job.count);
	const int end = static_cast<int>(rows * (index + 1) / job.count);
	try
	{
		(*job.band)(begin, end);
	}
	catch (...)
	{
		std::lock_guard<std::mutex> lock(job.mutex);
		if (!job.error)
			job.error = std::current_exception();
	}
	std::lock_guard<std::mutex> lock(job.mutex);
	if (++job.finished == job.count)
		job.done.notify_all();
}

} // namespace Orvanta
