#pragma once

namespace Orvanta
{

// The engine's start-up figures, reported once per run at its first frame.
// The engine has started: the file system's time is counted from now.
void startStartupReport();
// Logs "Filesystem initialization (Time: ..., Files: ...)" (first frame).
void logStartupReport();

} // namespace Orvanta
