#pragma once

#include <QString>

namespace os
{

// Starts a program hidden, with the administrator's rights (the system asks the user), without
// waiting for it; true when it was started. The arguments are one command-line text, quoted by the
// caller. Linux has nothing that needs it: there it starts nothing and returns false.
bool runElevated(const QString &program, const QString &arguments);

} // namespace os
