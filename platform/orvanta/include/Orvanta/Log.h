#pragma once

#include <functional>

namespace Orvanta
{

// The engine log. Thread-safe and usable before the engine starts: lines written before the log
// file is opened are kept and written out when it opens. Every line is also echoed to stderr.
// It never emits Qt messages, so a Qt message handler may forward into it.
class Log
{
public:
	enum Level
	{
		LEVEL_MESSAGE,
		LEVEL_WARNING,
		LEVEL_ERROR,
		LEVEL_FATAL,
	};

	static void message(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
	static void warning(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
	static void error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
	// Logs, flushes the file and ends the process with exit code 1.
	[[noreturn]] static void fatal(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

	// Opens (appends to) the log file and writes out the lines kept so far. False when it cannot be opened.
	static bool open(const char *path);
	static void close();
	static bool isOpened();
	static const char *getPath(); // "" when no file is open

	// Listeners see every formatted line, on the thread that logged it, outside the log's lock.
	using Listener = std::function<void(Level level, const char *text)>;
	static int addListener(Listener listener);
	static void removeListener(int id);
};

} // namespace Orvanta
