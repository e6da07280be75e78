#include <Orvanta/Compress.h>

#include <lz4.h>
#include <zlib.h>
#include <zstd.h>

#include <climits>

namespace Orvanta
{

namespace
{

// Worst-case expansion of each format: an LZ4 length byte adds at most 255 bytes, a deflate symbol
// pair of two bits at most 258.
const uint64_t LZ4_MAX_RATIO = 256;
const uint64_t ZLIB_MAX_RATIO = 1032;
// A zstd block holds at most 128 KB and the smallest (a repeated byte) takes 4 bytes.
const uint64_t ZSTD_MAX_RATIO = 32768;

uint64_t boundedProduct(uint64_t size, uint64_t ratio, uint64_t slack)
{
	if (size > (UINT64_MAX - slack) / ratio)
		return UINT64_MAX;
	return size * ratio + slack;
}

} // namespace

size_t Compress::lz4Size(size_t size)
{
	if (size > static_cast<size_t>(LZ4_MAX_INPUT_SIZE))
		return 0;
	return static_cast<size_t>(LZ4_compressBound(static_cast<int>(size)));
}

size_t Compress::zlibSize(size_t size)
{
	return static_cast<size_t>(compressBound(static_cast<uLong>(size)));
}

size_t Compress::zstdSize(size_t size)
{
	const size_t bound = ZSTD_compressBound(size);
	return ZSTD_isError(bound) ? 0 : bound;
}

size_t Compress::lz4Compress(const void *src, size_t size, void *dest, size_t capacity)
{
	if (size > static_cast<size_t>(LZ4_MAX_INPUT_SIZE) || !dest)
		return 0;
	const int limit = capacity > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(capacity);
	const char empty = 0;
	const int written = LZ4_compress_default(
		src ? static_cast<const char *>(src) : &empty, static_cast<char *>(dest), static_cast<int>(size), limit);
	return written > 0 ? static_cast<size_t>(written) : 0;
}

size_t Compress::zlibCompress(const void *src, size_t size, void *dest, size_t capacity, int level)
{
	if (!dest)
		return 0;
	const Bytef empty = 0;
	uLongf written = static_cast<uLongf>(capacity);
	if (compress2(static_cast<Bytef *>(dest), &written, src ? static_cast<const Bytef *>(src) : &empty,
			static_cast<uLong>(size), level) != Z_OK)
		return 0;
	return static_cast<size_t>(written);
}

size_t Compress::zstdCompress(const void *src, size_t size, void *dest, size_t capacity, int level)
{
	if (!dest)
		return 0;
	const char empty = 0;
	const size_t written = ZSTD_compress(dest, capacity, src ? src : &empty, size, level);
	return ZSTD_isError(written) ? 0 : written;
}

bool Compress::lz4Decompress(const void *src, size_t src_size, void *dest, size_t size)
{
	if (src_size > static_cast<size_t>(INT_MAX) || size > static_cast<size_t>(INT_MAX) || !src)
		return false;
	char empty = 0;
	const int got = LZ4_decompress_safe(static_cast<const char *>(src), dest ? static_cast<char *>(dest) : &empty,
		static_cast<int>(src_size), static_cast<int>(size));
	return got >= 0 && static_cast<size_t>(got) == size;
}

bool Compress::zlibDecompress(const void *src, size_t src_size, void *dest, size_t size)
{
	if (!src)
		return false;
	Bytef empty = 0;
	uLongf got = static_cast<uLongf>(size);
	uLong used = static_cast<uLong>(src_size);
	if (uncompress2(dest ? static_cast<Bytef *>(dest) : &empty, &got, static_cast<const Bytef *>(src), &used) != Z_OK)
		return false;
	// Bytes after the end of the stream would be data nobody checked.
	return got == size && used == src_size;
}

bool Compress::zstdDecompress(const void *src, size_t src_size, void *dest, size_t size)
{
	if (!src)
		return false;
	// The frame must be exactly the input and state exactly the size: no trailing bytes, no second frame.
	if (ZSTD_findFrameCompressedSize(src, src_size) != src_size
		|| ZSTD_getFrameContentSize(src, src_size) != static_cast<unsigned long long>(size))
		return false;
	char empty = 0;
	const size_t got = ZSTD_decompress(dest ? dest : &empty, size, src, src_size);
	return !ZSTD_isError(got) && got == size;
}

uint64_t Compress::lz4MaxPlainSize(uint64_t src_size)
{
	return boundedProduct(src_size, LZ4_MAX_RATIO, 64);
}

uint64_t Compress::zlibMaxPlainSize(uint64_t src_size)
{
	return boundedProduct(src_size, ZLIB_MAX_RATIO, 1024);
}

uint64_t Compress::zstdMaxPlainSize(uint64_t src_size)
{
	return boundedProduct(src_size, ZSTD_MAX_RATIO, 1024);
}

uint32_t Compress::crc32(const void *data, size_t size, uint32_t crc)
{
	if (!data || size == 0)
		return crc;
	return static_cast<uint32_t>(crc32_z(crc, static_cast<const Bytef *>(data), size));
}

} // namespace Orvanta
