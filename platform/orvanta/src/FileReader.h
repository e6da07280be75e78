#pragma once

#include <Orvanta/String.h>

#include <cstddef>
#include <string>

namespace Orvanta
{

// Reads a whole regular file from disk. False with the reason ("Can't open \"<path>\": <system
// error>") and empty bytes when it cannot.
bool readWholeFile(const String &path, std::string &bytes, String *error);
// The same for at most the first `most` bytes (fewer when the file is shorter).
bool readFileStart(const String &path, size_t most, std::string &bytes, String *error);

} // namespace Orvanta
