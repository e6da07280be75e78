#pragma once

#include <Orvanta/PackageOvk.h>
#include <Orvanta/String.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ovk_test
{

using Files = std::vector<std::pair<std::string, std::string>>;

// Deterministic bytes: text-like runs that compress well, or noise that does not.
std::string bytes(size_t size, uint32_t seed, bool compressible);

// Writes the files (whole, through writeFile) and closes; false with the writer's reason.
bool writeArchive(const std::string &path, const Files &files, int compression, std::string *error = nullptr);

std::string readAll(const std::string &path);
void writeAll(const std::string &path, const std::string &content);
bool exists(const std::string &path);
// The names in a folder, sorted (hidden ones too).
std::vector<std::string> listFolder(const std::string &folder);

// The byte layout a damage test edits: header fields and the first directory record.
namespace layout
{
const size_t VERSION = 8;
const size_t DIRECTORY_OFFSET = 16;
const size_t DIRECTORY_SIZE = 24;
const size_t COUNT = 32;
const size_t DIRECTORY_CRC = 36;
const size_t HEADER_CRC = 44;
const size_t HEADER_SIZE = 48;
// Inside a directory record.
const size_t RECORD_NAME_SIZE = 0;
const size_t RECORD_METHOD = 2;
const size_t RECORD_CRC = 4;
const size_t RECORD_OFFSET = 8;
const size_t RECORD_STORED = 16;
const size_t RECORD_SIZE = 24;
} // namespace layout

uint32_t getU32(const std::string &archive, size_t at);
uint64_t getU64(const std::string &archive, size_t at);
void putU32(std::string &archive, size_t at, uint32_t value);
void putU64(std::string &archive, size_t at, uint64_t value);
// Recomputes the directory's and the header's CRC after an edit, so only the edited fact is wrong.
void reseal(std::string &archive);

} // namespace ovk_test
