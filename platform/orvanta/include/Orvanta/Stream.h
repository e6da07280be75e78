#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvanta
{

// A byte stream. The integer helpers use little-endian order whatever the host's, so files written
// through them read the same everywhere.
class Stream
{
public:
	virtual ~Stream() = default;

	// The number of bytes moved; fewer than asked means end of data or an error.
	virtual size_t read(void *data, size_t size) = 0;
	virtual size_t write(const void *data, size_t size) = 0;

	// False on a short read or write; a failed read leaves the value 0.
	bool readUInt(uint32_t &value);
	bool readULong(uint64_t &value);
	bool writeUInt(uint32_t value);
	bool writeULong(uint64_t value);
};

} // namespace Orvanta
