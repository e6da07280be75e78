#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/String.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvanta
{

// The ".texture" runtime (docs/FORMATS.md). Version 2 stores each layer as bands of rows of RGBA8
// pixels, each row led by a filter byte, each band compressed on its own so that bands decode in
// parallel, or as the JPEG stream the pixels were imported from; version 1 (raw pixels) still reads.
class TextureFile
{
public:
	static const int VERSION = 2;
	static const uint32_t MAX_SIDE = 32768;
	static const uint32_t PIXEL_FORMAT_RGBA8 = 0;
	// Rows are stored bottom to top; a JPEG stream's rows are reversed as they decode.
	static const uint32_t FLAG_FLIPPED_ROWS = 2;

	enum Coding : uint32_t
	{
		CODING_NONE = 0,
		CODING_ZSTD = 1,
		CODING_ZLIB = 2,
		CODING_LZ4 = 3,
		CODING_JPEG = 4, // one band: a JPEG stream, written only by writeJpeg
	};

	// Row filters, numbered as in PNG; GRADIENT predicts left + up - upper left.
	enum RowFilter : uint8_t
	{
		FILTER_NONE = 0,
		FILTER_SUB = 1,
		FILTER_UP = 2,
		FILTER_AVERAGE = 3,
		FILTER_PAETH = 4,
		FILTER_GRADIENT = 5,
		FILTER_COUNT = 6,
	};

	struct Header
	{
		uint32_t version = VERSION;
		uint32_t width = 0;
		uint32_t height = 0;
		uint32_t format = 0; // the import's image format code
		uint32_t flags = 0;
		uint32_t mipmap_type = 0;
		uint32_t pixel_format = PIXEL_FORMAT_RGBA8;
		uint32_t layer_count = 1;
		uint32_t coding = CODING_ZSTD;
		uint32_t band_rows = 0; // rows per band; the last band takes the rest
	};

	// How a writer codes the pixels; the defaults are what the editor writes.
	struct Options
	{
		Coding coding = CODING_ZSTD;
		int level = 9;
		// Bit i allows RowFilter i; each row takes the allowed filter whose output looks smallest.
		uint32_t filters = (1u << FILTER_NONE) | (1u << FILTER_SUB) | (1u << FILTER_UP) | (1u << FILTER_GRADIENT);
		// Uncompressed bytes per band, rounded to whole rows; 0 makes the layer one band.
		size_t band_bytes = 1 << 20;
	};

	// A version-2 file of one layer: width x height RGBA8 pixels, rows `stride` bytes apart; the header
	// gives width to mipmap_type, the options the rest. Bands are coded on up to four threads. False,
	// with the reason, when the size is out of range or the codec cannot take it.
	static bool write(const Header &header, const uint8_t *pixels, size_t stride, std::string &bytes,
		const Options &options, String *error = nullptr);
	static bool write(const Header &header, const uint8_t *pixels, size_t stride, std::string &bytes,
		String *error = nullptr);
	// A version-2 file whose one band is `stream`, a JPEG whose decoding here gives exactly these
	// pixels (rows in stored order). False, with the reason, when it gives others or none: the caller
	// then writes the pixels themselves, so a runtime always holds the pixels it was given.
	static bool writeJpeg(const Header &header, const void *stream, size_t stream_size, const uint8_t *pixels,
		size_t stride, std::string &bytes, String *error = nullptr);

	// Header and pixels (rows in their stored order) of a file of either version. False, with the
	// reason, for a foreign, truncated or damaged file, before allocating more than its data can fill
	// (a JPEG stream's pixels: once the stream's own header gives the file's size).
	// Bands decode on up to `threads` threads (the caller's among them; 0: up to four of the machine's
	// cores). One by default: on a busy machine more threads only competed (bench/README.md).
	// The bytes of the pixels the header claims (width x height x 4), without decoding anything; 0 for
	// what is no texture file. A reader with a memory budget asks this before read().
	static uint64_t claimedPixelBytes(const void *data, size_t size);
	static bool read(const void *data, size_t size, Header &header, Image &image, String *error = nullptr,
		unsigned threads = 1);
};

} // namespace Orvanta
