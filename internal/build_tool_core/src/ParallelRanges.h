#pragma once

#include <functional>

namespace build
{

// Calls work(begin, end) over [0, count), cut into ranges that Qt's global thread pool runs side by
// side, and returns when all have ended. Below `minimum` items the calling thread does it all in
// one call: for the build's many small waits on the file system (a stat, an index look-up each),
// not for work that takes locks of its own.
void for_each_range(int count, int minimum, const std::function<void(int begin, int end)> &work);

} // namespace build
