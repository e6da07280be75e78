#include "EntryReadAhead.h"

#include <utility>

namespace pkg
{

EntryReadAhead::EntryReadAhead(std::vector<int> positions, Read read, std::size_t window_bytes)
	: positions_(std::move(positions))
	, read_(std::move(read))
	, window_bytes_(window_bytes)
{
	// A position listed twice is handed over once, at its first place.
	for (std::size_t i = 0; i < positions_.size(); i++)
		order_.emplace(positions_[i], i);
	helper_ = std::thread([this] { run(); });
}

EntryReadAhead::~EntryReadAhead()
{
	{
		std::lock_guard<std::mutex> lock(mutex_);
		stopping_ = true;
	}
	changed_.notify_all();
	helper_.join();
}

void EntryReadAhead::run()
{
	for (std::size_t i = 0; i < positions_.size(); i++)
	{
		{
			std::unique_lock<std::mutex> lock(mutex_);
			// One entry is always allowed, however large: the window bounds what waits, not what is read.
			changed_.wait(lock, [this] { return stopping_ || ready_.empty() || ready_bytes_ < window_bytes_; });
			if (stopping_)
				return;
		}
		Entry entry;
		entry.index = i;
		try
		{
			entry.read = read_(positions_[i], entry.bytes);
		}
		catch (...)
		{
			// Out of memory for it: the asker reads it itself, and reports that.
			entry.read = false;
		}
		if (!entry.read)
			entry.bytes = Bytes();
		{
			std::lock_guard<std::mutex> lock(mutex_);
			ready_bytes_ += static_cast<std::size_t>(entry.bytes.size());
			ready_.push_back(std::move(entry));
			next_ = i + 1;
		}
		changed_.notify_all();
	}
}

bool EntryReadAhead::take(int position, Bytes &bytes)
{
	const auto listed = order_.find(position);
	if (listed == order_.end())
		return false;
	const std::size_t index = listed->second;
	std::unique_lock<std::mutex> lock(mutex_);
	for (;;)
	{
		changed_.wait(lock, [this, index] { return !ready_.empty() || next_ > index || stopping_; });
		// Nothing waits, and the helper is past it: it was dropped earlier.
		if (ready_.empty())
			return false;
		Entry &front = ready_.front();
		if (front.index > index)
			return false;
		const std::size_t size = static_cast<std::size_t>(front.bytes.size());
		const bool found = front.index == index;
		const bool read = found && front.read;
		if (read)
			std::swap(bytes, front.bytes);
		ready_bytes_ -= size;
		ready_.pop_front();
		lock.unlock();
		changed_.notify_all();
		if (found)
			return read;
		lock.lock();
	}
}

} // namespace pkg
