#pragma once

#include <QString>

namespace os
{

// The running executable's absolute path, from /proc/self/exe; "" when it cannot be read.
QString executablePath();

// The folder holding the running executable, without a trailing '/'; "" when unknown.
QString executableFolder();

} // namespace os
