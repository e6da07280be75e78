#include "SealedInput.h"

#include <Orvanta/Compress.h>

#include <cstdint>

namespace
{

uint64_t read_le(const std::string &bytes, size_t at, int size)
{
	uint64_t value = 0;
	for (int i = size - 1; i >= 0; i--)
		value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
	return value;
}

void write_le(std::string &bytes, size_t at, uint64_t value, int size)
{
	for (int i = 0; i < size; i++)
		bytes[at + i] = static_cast<char>(value >> (8 * i));
}

} // namespace

namespace sealed
{

std::string scan_index(std::string bytes)
{
	if (bytes.size() < 8)
		return bytes;
	const size_t body = bytes.size() - 8;
	uint64_t hash = 14695981039346656037ull;
	for (size_t i = 0; i < body; i++)
		hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
	write_le(bytes, body, hash, 8);
	return bytes;
}

std::string ovk_archive(std::string bytes)
{
	const size_t header = 48;
	if (bytes.size() < header)
		return bytes;
	const uint64_t offset = read_le(bytes, 16, 8);
	const uint64_t size = read_le(bytes, 24, 8);
	if (offset >= header && offset <= bytes.size() && size == bytes.size() - offset)
		write_le(bytes, 36, Orvanta::Compress::crc32(bytes.data() + offset, size), 4);
	write_le(bytes, 44, Orvanta::Compress::crc32(bytes.data(), 44), 4);
	return bytes;
}

} // namespace sealed
