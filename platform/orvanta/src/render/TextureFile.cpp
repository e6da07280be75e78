#include <Orvanta/TextureFile.h>

#include "TextureRowFilter.h"

#include <Orvanta/Compress.h>

#include <cstring>
#include <vector>

namespace Orvanta
{

namespace
{

const size_t PIXEL = 4;
const size_t HEADER_V1 = 32;
// The version-2 header, then one 64-bit stored size per layer.
const size_t HEADER_V2 = 40;
const size_t LAYER_ENTRY = 8;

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
	const size_t row = static_cast<size_t>(header.width) * PIXEL;
	if (size - HEADER_V1 != row * header.height)
		return fail(error, "the file size does not match the picture");
	image.resize(static_cast<int>(header.width), static_cast<int>(header.height));
	std::memcpy(image.getPixels(), data + HEADER_V1, row * header.height);
	return true;
}

bool readVersion2(const uint8_t *data, size_t size, TextureFile::Header &header, Image &image, String *error)
{
	if (size < HEADER_V2 + LAYER_ENTRY)
		return fail(error, "the header is cut short");
	header.pixel_format = getU32(data, 28);
	header.layer_count = getU32(data, 32);
	header.coding = getU32(data, 36);
	if (header.pixel_format != TextureFile::PIXEL_FORMAT_RGBA8)
		return fail(error, String::format("unknown pixel format %u", header.pixel_format));
	if (header.layer_count != 1)
		return fail(error, String::format("%u layers where one is read", header.layer_count));
	if (header.coding > TextureFile::CODING_LZ4)
		return fail(error, String::format("unknown coding %u", header.coding));
	const uint64_t stored = getLE(data + HEADER_V2, 8);
	const size_t start = HEADER_V2 + LAYER_ENTRY;
	if (stored != size - start)
		return fail(error, "the file size does not match the picture");
	const size_t row = static_cast<size_t>(header.width) * PIXEL;
	const uint64_t plain_size = static_cast<uint64_t>(row + 1) * header.height;
	// Refused before allocating: no coding turns this little data into that many pixels.
	if (plain_size > maxPlainSize(header.coding, stored) || (header.coding == TextureFile::CODING_NONE && plain_size != stored))
		return fail(error, "the file size does not match the picture");
	const uint8_t *plain = data + start;
	std::vector<uint8_t> decoded;
	if (header.coding != TextureFile::CODING_NONE)
	{
		decoded.resize(static_cast<size_t>(plain_size));
		if (!decode(header.coding, data + start, static_cast<size_t>(stored), decoded.data(), decoded.size()))
			return fail(error, "the pixel data is damaged");
		plain = decoded.data();
	}
	image.resize(static_cast<int>(header.width), static_cast<int>(header.height));
	const uint8_t *prev = nullptr;
	for (uint32_t y = 0; y < header.height; ++y)
	{
		const uint8_t *line = plain + static_cast<size_t>(y) * (row + 1);
		uint8_t *out = image.getPixels() + static_cast<size_t>(y) * row;
		if (!TextureRowFilter::unfilter(line[0], line + 1, prev, row, out))
			return fail(error, String::format("unknown row filter %d in row %u", line[0], y));
		prev = out;
	}
	return true;
}

} // namespace

bool TextureFile::write(const Header &header, const uint8_t *pixels, size_t stride, std::string &bytes,
	const Options &options, String *error)
{
	if (header.width < 1 || header.width > MAX_SIDE || header.height < 1 || header.height > MAX_SIDE || !pixels
		|| stride < static_cast<size_t>(header.width) * PIXEL)
		return fail(error, String::format("cannot store a %ux%u picture", header.width, header.height));
	const size_t row = static_cast<size_t>(header.width) * PIXEL;
	std::vector<uint8_t> plain((row + 1) * header.height);
	std::vector<uint8_t> scratch(row);
	for (uint32_t y = 0; y < header.height; ++y)
	{
		const uint8_t *line = pixels + static_cast<size_t>(y) * stride;
		const uint8_t *prev = y > 0 ? line - stride : nullptr;
		uint8_t *out = plain.data() + static_cast<size_t>(y) * (row + 1);
		const int filter = TextureRowFilter::choose(options.filters, line, prev, row, scratch.data());
		out[0] = static_cast<uint8_t>(filter);
		TextureRowFilter::filter(filter, line, prev, row, out + 1);
	}
	std::string stored;
	if (!encode(options, plain, stored))
		return fail(error, "the pixels cannot be compressed");
	bytes.assign(HEADER_V2 + LAYER_ENTRY, '\0');
	std::memcpy(&bytes[0], "OTEX", 4);
	putLE(bytes, 4, VERSION);
	putLE(bytes, 8, header.width);
	putLE(bytes, 12, header.height);
	putLE(bytes, 16, header.format);
	putLE(bytes, 20, header.flags);
	putLE(bytes, 24, header.mipmap_type);
	putLE(bytes, 28, PIXEL_FORMAT_RGBA8);
	putLE(bytes, 32, 1);
	putLE(bytes, 36, options.coding);
	putLE(bytes, HEADER_V2, stored.size(), 8);
	bytes += stored;
	return true;
}

bool TextureFile::write(const Header &header, const uint8_t *pixels, size_t stride, std::string &bytes, String *error)
{
	return write(header, pixels, stride, bytes, Options(), error);
}

bool TextureFile::read(const void *data, size_t size, Header &header, Image &image, String *error)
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
	if (!(read.version == 1 ? readVersion1(bytes, size, read, pixels, error) : readVersion2(bytes, size, read, pixels, error)))
		return false;
	header = read;
	image = std::move(pixels);
	return true;
}

} // namespace Orvanta
