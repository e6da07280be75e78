#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/String.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvanta
{

// The picture files the engine reads and writes, told apart by their first bytes (a TGA file, which
// has none, by its name) and by the extension a save names. Every reader is bounded: it learns the
// picture's size from the header first (readInfo), so that the caller can refuse a picture larger
// than its budget before anything is allocated, and refuses damaged or truncated data with a reason.
namespace ImageFiles
{

enum class Kind
{
	UNKNOWN,
	TEXTURE,
	PNG,
	JPEG,
	TGA,
	PSD,
	DDS,
	TIFF,
	EXR,
};

// What a file's header says of its picture.
struct Info
{
	uint32_t width = 0;
	uint32_t height = 0;
	uint32_t layers = 1;
	int format = Image::FORMAT_RGBA8; // the format the reader gives it in
};

// The kind of a file by its first bytes; `name` (may be null) names a TGA file by its extension.
Kind kindOf(const uint8_t *data, size_t size, const char *name);
// The kind a save writes for the path's extension (case-insensitive); UNKNOWN for any other.
Kind kindOfExtension(const char *path);
const char *nameOf(Kind kind);

// The header's picture; false, with the reason, when the header cannot be read.
bool readInfo(Kind kind, const uint8_t *data, size_t size, Info &info, String &reason);
// The picture in the format the file stores (Info::format); grey tells whether its R8 or RG8 pixels
// are grey (and alpha). False, with the reason, for a damaged file; the picture is then empty.
bool decode(Kind kind, const uint8_t *data, size_t size, Image &image, bool &grey, String &reason);
// The file's bytes for the picture; false, with the reason, when the kind cannot hold it.
bool encode(Kind kind, const Image &image, std::string &bytes, String &reason);

// The picture in `format`, first layer only unless all_layers: the picture itself when it already is,
// else a converted copy kept in `scratch`. Null when the copy cannot be made.
const Image *converted(const Image &image, int format, bool all_layers, Image &scratch);

// Little- and big-endian numbers of a file's bytes.
inline uint32_t le16(const uint8_t *p)
{
	return uint32_t(p[0]) | (uint32_t(p[1]) << 8);
}
inline uint32_t le32(const uint8_t *p)
{
	return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline uint32_t be16(const uint8_t *p)
{
	return (uint32_t(p[0]) << 8) | uint32_t(p[1]);
}
inline uint32_t be32(const uint8_t *p)
{
	return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
inline void putLe16(std::string &bytes, uint32_t value)
{
	bytes += static_cast<char>(value & 0xff);
	bytes += static_cast<char>((value >> 8) & 0xff);
}
inline void putLe32(std::string &bytes, uint32_t value)
{
	putLe16(bytes, value & 0xffff);
	putLe16(bytes, value >> 16);
}
inline void putBe16(std::string &bytes, uint32_t value)
{
	bytes += static_cast<char>((value >> 8) & 0xff);
	bytes += static_cast<char>(value & 0xff);
}
inline void putBe32(std::string &bytes, uint32_t value)
{
	putBe16(bytes, value >> 16);
	putBe16(bytes, value & 0xffff);
}

} // namespace ImageFiles

} // namespace Orvanta
