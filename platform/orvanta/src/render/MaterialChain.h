#pragma once

#include <Orvanta/String.h>

#include "../JsonValue.h"

#include <functional>

namespace Orvanta
{

// Parent chains longer than this are taken as a loop.
constexpr int MAX_MATERIAL_DEPTH = 16;

// Reads a material file (virtual, absolute or GUID path), then the file its "parent" names, and so
// on, handing each file's JSON object to `link`, the material's own file first. Each file is read
// within ReadLimits::MATERIAL. The walk stops at a file without a parent, at the first file that
// cannot be read, or after MAX_MATERIAL_DEPTH files; error says why in the last two cases and is
// "" otherwise. Returns how many files were read. Any thread.
int readMaterialChain(const String &path, const std::function<void(const JsonValue &)> &link, String &error);

} // namespace Orvanta
