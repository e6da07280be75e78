#include <Orvanta/TextureFile.h>

#include "TextureJpeg.h"
#include "TextureRowFilter.h"

#include <Orvanta/Compress.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace Orvanta
{

namespace
{

// Version 1 stores RGBA8 only.
const size_t RGBA8_PIXEL = 4;
const size_t HEADER_V1 = 32;
// The version-2 header, then one 64-bit stored size per band of each layer.
const size_t HEADER_V2 = 44;
const size_t BAND_ENTRY = 8;
// A picture's bands take at most this many threads: the engine's other threads keep the rest.
const size_t MAX_THREADS = 4;

void putLE(std::string &bytes, size_t offset, uint64_t value, int count = 4)
{
	for (int i = 0; i < count; ++i)
		bytes[offset + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}

uint64_t getLE(const uint8_t *bytes, int count)
{
	uint64_t value = 0;
	for (int i = count - 1; i >= 0; --i)
		value = (value << 8) | bytes[i];
	return value;
}

uint32_t getU32(const uint8_t *bytes, size_t offset)
{
	return static_cast<uint32_t>(getLE(bytes + offset, 4));
}

bool fail(String *error, const String &reason)
{
	if (error)
		*error = reason;
	return false;
}

uint64_t maxPlainSize(uint32_t coding, uint64_t stored)
{
	switch (coding)
	{
	case TextureFile::CODING_NONE: return stored;
	case TextureFile::CODING_ZSTD: return Compress::zstdMaxPlainSize(stored);
	case TextureFile::CODING_ZLIB: return Compress::zlibMaxPlainSize(stored);
	case TextureFile::CODING_LZ4: return Compress::lz4MaxPlainSize(stored);
	default: return 0;
	}
}

bool encode(const TextureFile::Options &options, const std::vector<uint8_t> &plain, std::string &out)
{
	size_t capacity = 0;
	switch (options.coding)
	{
	case TextureFile::CODING_NONE: out.assign(plain.begin(), plain.end()); return true;
	case TextureFile::CODING_ZSTD: capacity = Compress::zstdSize(plain.size()); break;
	case TextureFile::CODING_ZLIB: capacity = Compress::zlibSize(plain.size()); break;
	case TextureFile::CODING_LZ4: capacity = Compress::lz4Size(plain.size()); break;
	case TextureFile::CODING_JPEG: return false;
	}
	if (capacity == 0)
		return false;
	out.resize(capacity);
	size_t written = 0;
	switch (options.coding)
	{
	case TextureFile::CODING_ZSTD:
		written = Compress::zstdCompress(plain.data(), plain.size(), &out[0], capacity, options.level);
		break;
	case TextureFile::CODING_ZLIB:
		written = Compress::zlibCompress(plain.data(), plain.size(), &out[0], capacity, options.level);
		break;
	case TextureFile::CODING_LZ4: written = Compress::lz4Compress(plain.data(), plain.size(), &out[0], capacity); break;
	default: break;
	}
	out.resize(written);
	return written > 0;
}

bool decode(uint32_t coding, const uint8_t *stored, size_t stored_size, uint8_t *plain, size_t plain_size)
{
	switch (coding)
	{
	case TextureFile::CODING_ZSTD: return Compress::zstdDecompress(stored, stored_size, plain, plain_size);
	case TextureFile::CODING_ZLIB: return Compress::zlibDecompress(stored, stored_size, plain, plain_size);
	case TextureFile::CODING_LZ4: return Compress::lz4Decompress(stored, stored_size, plain, plain_size);
	default: return false;
	}
}

bool readVersion1(const uint8_t *data, size_t size, const TextureFile::Header &header, Image &image, String *error)
{
	const size_t row = static_cast<size_t>(header.width) * RGBA8_PIXEL;
	if (size - HEADER_V1 != row * header.height)
		return fail(error, "the file size does not match the picture");
	if (!image.create2D(static_cast<int>(header.width), static_cast<int>(header.height), Image::FORMAT_RGBA8))
		return fail(error, "the picture is too large");
	std::memcpy(image.getPixels(), data + HEADER_V1, row * header.height);
	return true;
}

// Runs work(0) ... work(count - 1) on up to `threads` threads, the caller's among them.
void inParallel(size_t count, unsigned threads, const std::function<void(size_t)> &work)
{
	const size_t wanted = std::min<size_t>({count, threads ? threads : std::max(1u, std::thread::hardware_concurrency()),
		MAX_THREADS});
	std::atomic<size_t> next(0);
	const auto run = [&] {
		for (size_t i = next++; i < count; i = next++)
			work(i);
	};
	std::vector<std::thread> helpers;
	for (size_t t = 1; t < wanted; ++t)
	{
		try
		{
			helpers.emplace_back(run);
		}
		catch (const std::system_error &)
		{
			break; // fewer threads, same result
		}
	}
	run();
	for (std::thread &helper : helpers)
		helper.join();
}

// Failure of one band; the first band's failure is the one reported.
struct BandResult
{
	bool damaged = false;
	int bad_filter = -1;
	uint32_t row = 0;
	uint32_t layer = 0;
};

// The one band is the stream, which ends the file.
bool readJpeg(const uint8_t *data, size_t size, const TextureFile::Header &header, Image &image, String *error)
{
	if (header.band_rows != header.height)
		return fail(error, String::format("%u rows per band where a JPEG stream holds all %u", header.band_rows,
			header.height));
	const uint64_t stored = getLE(data + HEADER_V2, 8);
	if (stored != size - HEADER_V2 - BAND_ENTRY)
		return fail(error, "the file size does not match the picture");
	String reason;
	if (!TextureJpeg::decode(data + HEADER_V2 + BAND_ENTRY, static_cast<size_t>(stored), header.width, header.height,
			(header.flags & TextureFile::FLAG_FLIPPED_ROWS) != 0, image, reason))
		return fail(error, reason);
	return true;
}

bool readVersion2(const uint8_t *data, size_t size, TextureFile::Header &header, Image &image, String *error,
	unsigned threads)
{
	if (size < HEADER_V2)
		return fail(error, "the header is cut short");
	header.pixel_format = getU32(data, 28);
	header.layer_count = getU32(data, 32);
	header.coding = getU32(data, 36);
	header.band_rows = getU32(data, 40);
	const int format = TextureFile::imageFormatOf(header.pixel_format);
	if (format < 0)
		return fail(error, String::format("unknown pixel format %u", header.pixel_format));
	if (header.layer_count < 1)
		return fail(error, "no layer");
	if (uint64_t(header.width) * header.height * header.layer_count > Image::MAX_PIXELS)
		return fail(error, String::format("%u layers of %ux%u pixels are more than a picture holds", header.layer_count,
			header.width, header.height));
	if (header.coding > TextureFile::CODING_JPEG)
		return fail(error, String::format("unknown coding %u", header.coding));
	if (header.band_rows < 1 || header.band_rows > header.height)
		return fail(error, String::format("%u rows per band in a picture of %u", header.band_rows, header.height));
	const size_t bands_per_layer = (header.height + header.band_rows - 1) / header.band_rows;
	// At most 2^30 pixels, so this product stays far below 2^64.
	const uint64_t table = uint64_t(bands_per_layer) * header.layer_count * BAND_ENTRY;
	if (table > size - HEADER_V2)
		return fail(error, "the header is cut short");
	const size_t bands = bands_per_layer * header.layer_count;
	const size_t table_end = HEADER_V2 + bands * BAND_ENTRY;
	if (header.coding == TextureFile::CODING_JPEG)
	{
		if (format != Image::FORMAT_RGBA8 || header.layer_count != 1)
			return fail(error, String::format("a JPEG stream holds one RGBA8 layer, not %u of %s", header.layer_count,
				Image::getFormatName(format)));
		return readJpeg(data, size, header, image, error);
	}
	const size_t pixel = static_cast<size_t>(Image::getPixelSize(format));
	const size_t row = static_cast<size_t>(header.width) * pixel;
	std::vector<size_t> offsets(bands + 1, table_end);
	for (size_t b = 0; b < bands; ++b)
	{
		const uint64_t stored = getLE(data + HEADER_V2 + b * BAND_ENTRY, 8);
		const uint32_t band = static_cast<uint32_t>(b % bands_per_layer);
		const uint32_t rows = std::min(header.band_rows, header.height - band * header.band_rows);
		const uint64_t plain = static_cast<uint64_t>(row + 1) * rows;
		// Refused before allocating: no coding turns this little data into that many pixels.
		if (stored > size - offsets[b] || plain > maxPlainSize(header.coding, stored)
			|| (header.coding == TextureFile::CODING_NONE && plain != stored))
			return fail(error, "the file size does not match the picture");
		offsets[b + 1] = offsets[b] + static_cast<size_t>(stored);
	}
	if (offsets[bands] != size)
		return fail(error, "the file size does not match the picture");
	const size_t band_plain = (row + 1) * header.band_rows;
	std::unique_ptr<uint8_t[]> decoded;
	const int width = static_cast<int>(header.width);
	const int height = static_cast<int>(header.height);
	const int layers = static_cast<int>(header.layer_count);
	if (!(layers == 1 ? image.create2D(width, height, format) : image.create2DArray(width, height, layers, format)))
		return fail(error, "the picture is too large");
	if (header.coding != TextureFile::CODING_NONE)
		decoded.reset(new (std::nothrow) uint8_t[band_plain * bands]);
	if (header.coding != TextureFile::CODING_NONE && !decoded)
		return fail(error, "the picture is too large");
	std::vector<BandResult> results(bands);
	inParallel(bands, threads, [&](size_t b) {
		const uint32_t layer = static_cast<uint32_t>(b / bands_per_layer);
		const uint32_t first = static_cast<uint32_t>(b % bands_per_layer) * header.band_rows;
		const uint32_t rows = std::min(header.band_rows, header.height - first);
		const uint8_t *plain = data + offsets[b];
		if (decoded)
		{
			uint8_t *target = decoded.get() + b * band_plain;
			if (!decode(header.coding, data + offsets[b], offsets[b + 1] - offsets[b], target, (row + 1) * rows))
			{
				results[b].damaged = true;
				return;
			}
			plain = target;
		}
		uint8_t *pixels = image.getPixels(static_cast<int>(layer));
		const uint8_t *prev = nullptr;
		for (uint32_t y = 0; y < rows; ++y)
		{
			const uint8_t *line = plain + static_cast<size_t>(y) * (row + 1);
			uint8_t *out = pixels + static_cast<size_t>(first + y) * row;
			if (!TextureRowFilter::unfilter(line[0], line + 1, prev, row, out, pixel))
			{
				results[b].bad_filter = line[0];
				results[b].row = first + y;
				results[b].layer = layer;
				return;
			}
			prev = out;
		}
	});
	for (const BandResult &result : results)
	{
		if (result.damaged)
			return fail(error, "the pixel data is damaged");
		if (result.bad_filter >= 0)
			return fail(error, header.layer_count > 1 ? String::format("unknown row filter %d in row %u of layer %u",
															result.bad_filter, result.row, result.layer)
													  : String::format("unknown row filter %d in row %u",
															result.bad_filter, result.row));
	}
	return true;
}

bool storable(const TextureFile::Header &header, const uint8_t *pixels, size_t stride, String *error)
{
	const int format = TextureFile::imageFormatOf(header.pixel_format);
	if (format < 0)
		return fail(error, String::format("unknown pixel format %u", header.pixel_format));
	if (header.width < 1 || header.width > TextureFile::MAX_SIDE || header.height < 1
		|| header.height > TextureFile::MAX_SIDE || header.layer_count < 1
		|| uint64_t(header.width) * header.height * header.layer_count > Image::MAX_PIXELS || !pixels
		|| stride < static_cast<size_t>(header.width) * static_cast<size_t>(Image::getPixelSize(format)))
		return fail(error, header.layer_count > 1
				? String::format("cannot store %u layers of %ux%u pixels", header.layer_count, header.width, header.height)
				: String::format("cannot store a %ux%u picture", header.width, header.height));
	return true;
}

// The header and a zeroed table of `bands` stored sizes.
void startVersion2(const TextureFile::Header &header, uint32_t coding, uint32_t band_rows, size_t bands,
	std::string &bytes)
{
	bytes.assign(HEADER_V2 + bands * BAND_ENTRY, '\0');
	std::memcpy(&bytes[0], "OTEX", 4);
	putLE(bytes, 4, TextureFile::VERSION);
	putLE(bytes, 8, header.width);
	putLE(bytes, 12, header.height);
	putLE(bytes, 16, header.format);
	putLE(bytes, 20, header.flags);
	putLE(bytes, 24, header.mipmap_type);
	// RGBA8 is written as every earlier file holds it.
	putLE(bytes, 28, TextureFile::pixelFormatOf(TextureFile::imageFormatOf(header.pixel_format)));
	putLE(bytes, 32, header.layer_count);
	putLE(bytes, 36, coding);
	putLE(bytes, 40, band_rows);
}

} // namespace

int TextureFile::imageFormatOf(uint32_t pixel_format)
{
	switch (pixel_format)
	{
	case PIXEL_FORMAT_RGBA8:
	case CODE_RGBA8: return Image::FORMAT_RGBA8;
	case CODE_R8: return Image::FORMAT_R8;
	case CODE_RG8: return Image::FORMAT_RG8;
	case CODE_RGB8: return Image::FORMAT_RGB8;
	case CODE_R32F: return Image::FORMAT_R32F;
	case CODE_RGB16F: return Image::FORMAT_RGB16F;
	case CODE_RGBA16F: return Image::FORMAT_RGBA16F;
	case CODE_RGB10A2: return Image::FORMAT_RGB10A2;
	default: return -1;
	}
}

uint32_t TextureFile::codeOf(int image_format)
{
	switch (image_format)
	{
	case Image::FORMAT_R8: return CODE_R8;
	case Image::FORMAT_RG8: return CODE_RG8;
	case Image::FORMAT_RGB8: return CODE_RGB8;
	case Image::FORMAT_RGBA8: return CODE_RGBA8;
	case Image::FORMAT_R32F: return CODE_R32F;
	case Image::FORMAT_RGB16F: return CODE_RGB16F;
	case Image::FORMAT_RGBA16F: return CODE_RGBA16F;
	case Image::FORMAT_RGB10A2: return CODE_RGB10A2;
	default: return 0;
	}
}

uint32_t TextureFile::pixelFormatOf(int image_format)
{
	return image_format == Image::FORMAT_RGBA8 ? PIXEL_FORMAT_RGBA8 : codeOf(image_format);
}

bool TextureFile::write(const Header &header, const uint8_t *pixels, size_t stride, std::string &bytes,
	const Options &options, String *error)
{
	if (!storable(header, pixels, stride, error))
		return false;
	if (options.coding == CODING_JPEG)
		return fail(error, "a JPEG coding keeps a source's stream: writeJpeg writes it");
	const size_t pixel = static_cast<size_t>(Image::getPixelSize(imageFormatOf(header.pixel_format)));
	const size_t row = static_cast<size_t>(header.width) * pixel;
	const size_t layer_bytes = stride * header.height;
	const uint32_t band_rows = options.band_bytes == 0
		? header.height
		: static_cast<uint32_t>(std::min<size_t>(header.height, std::max<size_t>(1, options.band_bytes / (row + 1))));
	const size_t bands_per_layer = (header.height + band_rows - 1) / band_rows;
	const size_t bands = bands_per_layer * header.layer_count;
	std::vector<std::string> stored(bands);
	std::vector<char> coded(bands, 0);
	inParallel(bands, 0, [&](size_t b) {
		const uint8_t *layer = pixels + (b / bands_per_layer) * layer_bytes;
		const uint32_t first = static_cast<uint32_t>(b % bands_per_layer) * band_rows;
		const uint32_t rows = std::min(band_rows, header.height - first);
		std::vector<uint8_t> plain;
		std::vector<uint8_t> scratch;
		try
		{
			plain.resize((row + 1) * rows);
			scratch.resize(row);
		}
		catch (const std::bad_alloc &)
		{
			return;
		}
		for (uint32_t y = 0; y < rows; ++y)
		{
			const uint8_t *line = layer + static_cast<size_t>(first + y) * stride;
			// A band starts afresh, so that it decodes without the band above.
			const uint8_t *prev = y > 0 ? line - stride : nullptr;
			uint8_t *out = plain.data() + static_cast<size_t>(y) * (row + 1);
			const int filter = TextureRowFilter::choose(options.filters, line, prev, row, scratch.data(), pixel);
			out[0] = static_cast<uint8_t>(filter);
			TextureRowFilter::filter(filter, line, prev, row, out + 1, pixel);
		}
		try
		{
			coded[b] = encode(options, plain, stored[b]);
		}
		catch (const std::bad_alloc &)
		{
			coded[b] = 0;
		}
	});
	if (std::find(coded.begin(), coded.end(), 0) != coded.end())
		return fail(error, "the pixels cannot be compressed");
	startVersion2(header, options.coding, band_rows, bands, bytes);
	for (size_t b = 0; b < bands; ++b)
	{
		putLE(bytes, HEADER_V2 + b * BAND_ENTRY, stored[b].size(), 8);
		bytes += stored[b];
	}
	return true;
}

bool TextureFile::write(const Header &header, const Image &image, std::string &bytes, const Options &options,
	String *error)
{
	if (image.isEmpty())
		return fail(error, "the picture is empty");
	Header stored = header;
	stored.width = static_cast<uint32_t>(image.getWidth());
	stored.height = static_cast<uint32_t>(image.getHeight());
	stored.pixel_format = pixelFormatOf(image.getFormat());
	stored.layer_count = static_cast<uint32_t>(image.getNumLayers());
	return write(stored, image.getPixels(), static_cast<size_t>(image.getStride()), bytes, options, error);
}

bool TextureFile::write(const Header &header, const uint8_t *pixels, size_t stride, std::string &bytes, String *error)
{
	return write(header, pixels, stride, bytes, Options(), error);
}

bool TextureFile::writeJpeg(const Header &header, const void *stream, size_t stream_size, const uint8_t *pixels,
	size_t stride, std::string &bytes, String *error)
{
	if (imageFormatOf(header.pixel_format) != Image::FORMAT_RGBA8 || header.layer_count != 1)
		return fail(error, "a JPEG stream holds one RGBA8 layer");
	if (!storable(header, pixels, stride, error))
		return false;
	Image decoded;
	String reason;
	if (!stream || !TextureJpeg::decode(static_cast<const uint8_t *>(stream), stream_size, header.width,
			header.height, (header.flags & FLAG_FLIPPED_ROWS) != 0, decoded, reason))
		return fail(error, stream ? reason : String("no JPEG stream"));
	const size_t row = static_cast<size_t>(header.width) * RGBA8_PIXEL;
	for (uint32_t y = 0; y < header.height; ++y)
		if (std::memcmp(decoded.getPixels() + y * row, pixels + y * stride, row) != 0)
			return fail(error, String::format("the JPEG stream decodes to other pixels (row %u)", y));
	startVersion2(header, CODING_JPEG, header.height, 1, bytes);
	putLE(bytes, HEADER_V2, stream_size, 8);
	bytes.append(static_cast<const char *>(stream), stream_size);
	return true;
}

uint64_t TextureFile::claimedPixelBytes(const void *data, size_t size)
{
	const uint8_t *bytes = static_cast<const uint8_t *>(data);
	if (!bytes || size < HEADER_V1 || std::memcmp(bytes, "OTEX", 4) != 0)
		return 0;
	const uint64_t pixels = uint64_t(getU32(bytes, 8)) * getU32(bytes, 12);
	const uint64_t layers = getU32(bytes, 4) == 2 && size >= HEADER_V2 ? std::max<uint32_t>(1, getU32(bytes, 32)) : 1;
	// Held to what 64 bits count: a hostile header must not wrap to a small claim.
	const uint64_t most = UINT64_MAX / RGBA8_PIXEL;
	return pixels > most / layers ? UINT64_MAX : pixels * layers * RGBA8_PIXEL;
}

bool TextureFile::readAsStored(const void *data, size_t size, Header &header, Image &image, String *error,
	unsigned threads)
{
	const uint8_t *bytes = static_cast<const uint8_t *>(data);
	if (!bytes || size < HEADER_V1 || std::memcmp(bytes, "OTEX", 4) != 0)
		return fail(error, "not a texture file");
	Header read;
	read.version = getU32(bytes, 4);
	read.width = getU32(bytes, 8);
	read.height = getU32(bytes, 12);
	read.format = getU32(bytes, 16);
	read.flags = getU32(bytes, 20);
	read.mipmap_type = getU32(bytes, 24);
	read.coding = CODING_NONE;
	if (read.version != 1 && read.version != 2)
		return fail(error, String::format("unknown version %u", read.version));
	if (read.width < 1 || read.width > MAX_SIDE || read.height < 1 || read.height > MAX_SIDE)
		return fail(error, "size out of range");
	Image pixels;
	if (!(read.version == 1 ? readVersion1(bytes, size, read, pixels, error)
							: readVersion2(bytes, size, read, pixels, error, threads)))
		return false;
	header = read;
	image = std::move(pixels);
	return true;
}

bool TextureFile::read(const void *data, size_t size, Header &header, Image &image, String *error, unsigned threads)
{
	Header read;
	Image pixels;
	if (!readAsStored(data, size, read, pixels, error, threads))
		return false;
	if (!pixels.convertToFormat(Image::FORMAT_RGBA8))
		return fail(error, "the picture is too large");
	header = read;
	image = std::move(pixels);
	return true;
}

} // namespace Orvanta
