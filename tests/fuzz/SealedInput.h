#pragma once

#include <string>

// The same bytes with their checksums made to match, so fuzzing reaches the parsing behind a
// checksum instead of stopping at it every time.
namespace sealed
{

// A scan index: the last 8 bytes become the FNV-1a of everything before them.
std::string scan_index(std::string bytes);
// A packed archive: the directory's CRC and the header's CRC, where the header says where they are.
std::string ovk_archive(std::string bytes);

} // namespace sealed
