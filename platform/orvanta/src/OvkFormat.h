#pragma once

#include <Orvanta/String.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvanta
{

// The layout of a packed archive (data.ovk), shared by its writer and its reader. docs/FORMATS.md
// describes it; every integer is little-endian.
namespace ovk
{

const unsigned char MAGIC[8] = {0x89, 'O', 'V', 'K', '\r', '\n', 0x1A, '\n'};
const uint32_t VERSION = 1;
const size_t HEADER_SIZE = 48;
const size_t RECORD_SIZE = 32;
const size_t BLOCK_HEADER_SIZE = 8;
// A compressed entry is a run of blocks of at most this many plain bytes, so neither side ever
// holds more than one block of an entry.
const uint32_t BLOCK_SIZE = 1u << 20;
const size_t MAX_NAME_SIZE = 4096;
// Far above any real directory (about 100 bytes an entry); a larger one is taken for damage.
const uint64_t MAX_DIRECTORY_SIZE = 1ull << 30;

enum Method : uint8_t
{
	METHOD_STORED = 0,
	METHOD_ZLIB = 1,
	METHOD_LZ4 = 2,
};

struct Header
{
	uint64_t directory_offset = 0;
	uint64_t directory_size = 0;
	uint32_t count = 0;
	uint32_t directory_crc = 0;
};

struct Record
{
	String name;
	uint8_t method = METHOD_STORED;
	uint32_t crc = 0;
	uint64_t offset = 0;
	uint64_t stored_size = 0;
	uint64_t size = 0;
};

void putU32(unsigned char *at, uint32_t value);
void putU64(unsigned char *at, uint64_t value);
uint32_t getU32(const unsigned char *at);
uint64_t getU64(const unsigned char *at);

// HEADER_SIZE bytes, with the header's own CRC at the end.
void encodeHeader(const Header &header, unsigned char *out);
// False with the reason for a wrong magic, version, flags or CRC.
bool decodeHeader(const unsigned char *in, Header &header, String &error);

void appendRecord(const Record &record, std::string &directory);
// Reads the record at `pos` and moves it past; false with the reason when it does not fit.
bool decodeRecord(const std::string &directory, size_t &pos, Record &record, String &error);

// A relative '/'-separated path: not empty, at most MAX_NAME_SIZE bytes, no leading '/', no empty,
// "." or ".." part, no backslash or NUL.
bool isValidName(const char *name, size_t size);

} // namespace ovk

} // namespace Orvanta
