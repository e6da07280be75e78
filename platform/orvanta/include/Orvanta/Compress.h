#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvanta
{

// Whole-buffer compression: LZ4 blocks (liblz4), zlib streams (RFC 1950) and zstd frames (libzstd),
// plus the CRC-32 that zlib computes. The plain size is never stored in the output: the caller keeps it.
class Compress
{
public:
	// Worst-case output sizes for an input of that many bytes; 0 when the codec cannot take it
	// (LZ4 blocks stop a little below 2 GB).
	static size_t lz4Size(size_t size);
	static size_t zlibSize(size_t size);
	static size_t zstdSize(size_t size);

	// Compress the whole input into dest (capacity bytes, at least the worst case); the compressed
	// length, 0 on failure.
	static size_t lz4Compress(const void *src, size_t size, void *dest, size_t capacity);
	static size_t zlibCompress(const void *src, size_t size, void *dest, size_t capacity, int level = 6);
	static size_t zstdCompress(const void *src, size_t size, void *dest, size_t capacity, int level = 3);

	// True only when the whole input decodes to exactly size bytes.
	static bool lz4Decompress(const void *src, size_t src_size, void *dest, size_t size);
	static bool zlibDecompress(const void *src, size_t src_size, void *dest, size_t size);
	// One zstd frame that states its size; nothing may follow it.
	static bool zstdDecompress(const void *src, size_t src_size, void *dest, size_t size);

	// The largest plain size that compressed input of that many bytes can decode to, so a reader can
	// refuse a stated size before allocating it.
	static uint64_t lz4MaxPlainSize(uint64_t src_size);
	static uint64_t zlibMaxPlainSize(uint64_t src_size);
	static uint64_t zstdMaxPlainSize(uint64_t src_size);

	// IEEE CRC-32 (zlib's crc32): 0 for no bytes; pass the previous value to continue.
	static uint32_t crc32(const void *data, size_t size, uint32_t crc = 0);
};

} // namespace Orvanta
