#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Orvanta
{

// The renderer's own threads for filling rows, started once and shared by every render. A call
// splits its rows into bands and works on them itself as well, so renders on several threads at once,
// or a render inside a band, never wait on each other's turn.
class RowPool
{
public:
	using Band = std::function<void(int begin, int end)>;

	// One thread less than the hardware has (the caller makes up the last), at least one; never
	// stopped, so a band running while the process exits is no fault.
	static RowPool &instance();

	explicit RowPool(int threads);
	~RowPool();
	RowPool(const RowPool &) = delete;
	RowPool &operator=(const RowPool &) = delete;

	int getNumThreads() const { return static_cast<int>(threads_.size()); }

	// Calls band(begin, end) over [0, rows) cut into that many bands of about equal height (0: one
	// per thread and one for the caller; never more than the rows) and returns when all have ended.
	// The first exception a band throws is thrown here once every band has ended.
	void parallelFor(int rows, int bands, const Band &band);

private:
	struct Job;

	void work();
	static void runBand(Job &job, int index);

	std::mutex mutex_;
	std::condition_variable wake_;
	std::deque<std::shared_ptr<Job>> jobs_;
	bool stopping_ = false;
	std::vector<std::thread> threads_;
};

} // namespace Orvanta
