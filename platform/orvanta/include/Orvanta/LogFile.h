#pragma once

#include <string>

namespace Orvanta
{

// The log file of one run. Each run starts a new file and keeps the one before as the previous
// log (one generation), so the log never grows across runs.
class LogFile
{
public:
	// Opens a new log file at path (Log::open); the file there before becomes previousPath(path).
	// When it cannot be set aside it is kept and added to. False when the log cannot be opened.
	static bool startNew(const char *path);
	// "editor_log.txt" -> "editor_log.old.txt"; a name without an extension gets ".old".
	static std::string previousPath(const std::string &path);
};

} // namespace Orvanta
