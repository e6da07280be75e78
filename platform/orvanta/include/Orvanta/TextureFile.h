#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/String.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvanta
{

// The ".texture" runtime (docs/FORMATS.md). Version 2 stores each layer as bands of rows of pixels in
// one of the engine's picture formats, each row led by a filter byte, each band compressed on its own
// so that bands decode in parallel, or (one RGBA8 layer) as the JPEG stream the pixels were imported
// from; version 1 (raw RGBA8 pixels) still reads.
class TextureFile
{
public:
	static constexpr int VERSION = 2;
	static constexpr uint32_t MAX_SIDE = 32768;
	// The pixel format field (header offset 28) holds 0 for RGBA8, as every file did before the other
	// formats, or one of the format codes below, which are also the import's `image_format` codes that
	// header offset 16 holds (27 and 28 name pixel formats the import has no code for).
	static constexpr uint32_t PIXEL_FORMAT_RGBA8 = 0;
	enum FormatCode : uint32_t
	{
		CODE_R8 = 8,
		CODE_RG8 = 21,
		CODE_RGB16F = 23,
		CODE_RGB8 = 24,
		CODE_RGBA8 = 25,
		CODE_R32F = 26,
		CODE_RGBA16F = 27,
		CODE_RGB10A2 = 28,
	};
	// The Image format a pixel format field names (0 and 25 are RGBA8); -1 for none.
	static int imageFormatOf(uint32_t pixel_format);
	// The code naming an Image format (RGBA8: 25), for header offset 16; 0 for an unknown format.
	static uint32_t codeOf(int image_format);
	// What a writer stores at offset 28 for an Image format: 0 for RGBA8, else its code.
	static uint32_t pixelFormatOf(int image_format);
	// Rows are stored bottom to top; a JPEG stream's rows are reversed as they decode.
	static constexpr uint32_t FLAG_FLIPPED_ROWS = 2;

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
		uint32_t pixel_format = PIXEL_FORMAT_RGBA8; // 0 or a FormatCode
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

	// A version-2 file of header.layer_count layers of width x height pixels in header.pixel_format,
	// rows `stride` bytes apart, each layer `stride` x height bytes after the one before; the header
	// gives width to mipmap_type and the pixel format and layer count, the options the rest. Bands are
	// coded on up to four threads. False, with the reason, when the size, format or layer count is out
	// of range or the codec cannot take it.
	static bool write(const Header &header, const uint8_t *pixels, size_t stride, std::string &bytes,
		const Options &options, String *error = nullptr);
	static bool write(const Header &header, const uint8_t *pixels, size_t stride, std::string &bytes,
		String *error = nullptr);
	// The same for a picture in its own format with all its layers: the picture gives width, height,
	// pixel format and layer count, the header the rest (format code, flags, mipmap type).
	static bool write(const Header &header, const Image &image, std::string &bytes, const Options &options,
		String *error = nullptr);
	// A version-2 file whose one band is `stream`, a JPEG whose decoding here gives exactly these
	// RGBA8 pixels (rows in stored order). False, with the reason, when it gives others or none: the
	// caller then writes the pixels themselves, so a runtime always holds the pixels it was given.
	static bool writeJpeg(const Header &header, const void *stream, size_t stream_size, const uint8_t *pixels,
		size_t stride, std::string &bytes, String *error = nullptr);

	// The bytes of the RGBA8 pixels the header claims (width x height x layers x 4), without decoding
	// anything; 0 for what is no texture file, the largest number for a claim past 64 bits. A reader
	// with a memory budget asks this before read().
	static uint64_t claimedPixelBytes(const void *data, size_t size);
	// Header and pixels (rows in their stored order, every layer) of a file of either version, as
	// RGBA8. False, with the reason, for a foreign, truncated or damaged file, before allocating more
	// than its data can fill (a JPEG stream's pixels: once the stream's own header gives the file's
	// size). Bands decode on up to `threads` threads (the caller's among them; 0: up to four of the
	// machine's cores). One by default: on a busy machine more threads only competed (bench/README.md).
	static bool read(const void *data, size_t size, Header &header, Image &image, String *error = nullptr,
		unsigned threads = 1);
	// As read, the picture keeping the stored pixel format; a file of several layers gives a 2D array.
	static bool readAsStored(const void *data, size_t size, Header &header, Image &image, String *error = nullptr,
		unsigned threads = 1);
};

} // namespace Orvanta
