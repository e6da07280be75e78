#pragma once

#include <Orvanta/Vector.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace pkg
{

// Reads a package's entries in a given order on a thread of its own, a window of bytes ahead of the
// thread that asks for them, so that inflating the next entries overlaps writing the last ones.
// take() hands over an entry read ahead when asked in the list's order; an entry asked out of order,
// skipped meanwhile, or that the reader refused or failed to read is not handed over, and the asker
// reads it itself (and reports its failure as before).
class EntryReadAhead
{
public:
	using Bytes = Orvanta::Vector<unsigned char>;
	// Runs on the helper thread; false when the entry is not read ahead (too large, or a failure).
	using Read = std::function<bool(int position, Bytes &bytes)>;

	EntryReadAhead(std::vector<int> positions, Read read, std::size_t window_bytes);
	// Stops the helper after the entry it is reading.
	~EntryReadAhead();
	EntryReadAhead(const EntryReadAhead &) = delete;
	EntryReadAhead &operator=(const EntryReadAhead &) = delete;

	// The entry at position, into bytes (swapped in), when it was read ahead; false otherwise, with
	// bytes left as they were. Entries listed before it and not taken are dropped.
	bool take(int position, Bytes &bytes);

private:
	struct Entry
	{
		std::size_t index = 0; // in the list
		bool read = false;
		Bytes bytes;
	};

	void run();

	const std::vector<int> positions_;
	std::unordered_map<int, std::size_t> order_;
	const Read read_;
	const std::size_t window_bytes_;

	std::mutex mutex_;
	std::condition_variable changed_;
	std::deque<Entry> ready_;
	std::size_t ready_bytes_ = 0;
	// The list's index of the next entry the helper hands over.
	std::size_t next_ = 0;
	bool stopping_ = false;
	std::thread helper_;
};

} // namespace pkg
