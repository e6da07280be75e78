#pragma once

#include <Orvanta/Variable.h>

namespace Orvanta
{
namespace script
{

// Runs a registered function with num_args values. The console's last error is cleared first; it is
// set, and logged as an error, when the function is unknown, takes another count or throws (the
// result is then empty), and logged when the function set it itself (its result is kept).
Variable callByName(const char *name, const Variable *args, int num_args);
Variable callById(int id, const Variable *args, int num_args);

} // namespace script
} // namespace Orvanta
