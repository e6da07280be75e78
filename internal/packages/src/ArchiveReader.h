#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvanta
{
class File;
}

// Reads an archive file inside a window [0, end): a read that would cross the end fails, so a
// directory can never run into the trailer and a block never into its neighbour.
class ArchiveReader
{
public:
	ArchiveReader(Orvanta::File &file, uint64_t end)
		: file_(file)
		, end_(end)
	{
	}

	bool seek(uint64_t position);
	uint64_t position() const { return position_; }
	uint64_t end() const { return end_; }
	void setEnd(uint64_t end) { end_ = end; }
	uint64_t remaining() const { return position_ < end_ ? end_ - position_ : 0; }

	// False when fewer than size bytes are left in the window or on disk.
	bool read(void *data, size_t size);

private:
	Orvanta::File &file_;
	uint64_t end_ = 0;
	uint64_t position_ = 0;
};
