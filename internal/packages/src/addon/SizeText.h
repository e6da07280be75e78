#pragma once

#include <QString>

#include <cstdint>

namespace pkg::addon
{

// The engine's size text ("1.5 KB"). A negative size (a meta file's 32 bits wrapped at 2 GiB)
// reads as 0 B rather than as exabytes.
QString size_text(int64_t bytes);

} // namespace pkg::addon
