#pragma once

#include <Orvanta/String.h>

namespace Orvanta
{

// Opens a file with open(2) flags without ever waiting on it: a named pipe, device or folder in a
// file's place is refused instead of blocking the caller until something writes into it. The
// descriptor is close-on-exec and blocking again once known to be a regular file. Returns -1 when
// refused, with *reason (when given) the system's error text or "not a regular file".
int openRegularFile(const char *path, int flags, String *reason);

} // namespace Orvanta
