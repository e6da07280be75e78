#pragma once

#include "JsonValue.h"

#include <string>

namespace Orvanta
{

// The text of a JSON value as the editor writes its JSON files: members in their order, four spaces
// of indentation a level, "{}" and "[]" when empty, UTF-8 kept, numbers in the shortest form that
// reads back as the same double, a final newline. A number that is not finite has no JSON text and
// is written as null.
std::string writeJsonText(const JsonValue &value);

} // namespace Orvanta
