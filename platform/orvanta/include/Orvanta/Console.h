#pragma once

#include <Orvanta/Event.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <atomic>
#include <functional>

namespace Orvanta
{

// Console commands and variables, addressed by name. Variables are created on first set.
class Console
{
public:
	// argv[0] is the command name.
	using Command = std::function<void(int argc, const char **argv)>;

	static void addCommand(const char *name, const char *description, Command command);
	static bool removeCommand(const char *name);
	static bool isCommand(const char *name);

	static bool isVariable(const char *name);
	static int getInt(const char *name); // 0 for an unknown or non-numeric variable
	static void setInt(const char *name, int value);
	// The number of a variable, kept up to date by every set: for values read each frame without a
	// look-up by name. The reference stays valid for the life of the process (0 once cleared).
	static const std::atomic<int> &getIntRef(const char *name);
	static String getString(const char *name);
	static void setString(const char *name, const char *value);

	// Runs one console line: "command args..." or "variable value" (sets) or "variable" (logs its value).
	// "help" logs every command with its description and every variable with its value.
	// An unknown name logs an error and returns false.
	static bool run(const char *line);

	static Vector<String> getCommandNames();
	static Vector<String> getVariableNames();

	// Why the last script call failed, for the caller that ran it: the script host clears it before a
	// call and logs it as an error after. "" when nothing failed.
	static String getLastError();
	static void setLastError(const char *error);
	static void clearLastError();

	// Forgets every command and variable, and the last error (engine shutdown).
	static void clear();

	// Every line of the engine log with its level (a Log::Level), on the engine's thread: the process's
	// main thread, where the editor's GUI runs. A line logged there reaches the subscribers at once; a
	// line logged on another thread waits for flush() (each engine frame), and is dropped when too
	// many wait. A line a subscriber logs is not handed out again. Connect and disconnect there only.
	static Event<const char *, int> &getEventOutput();
	// Hands the lines other threads logged since the last call to the output's subscribers. Called on
	// the engine's thread; elsewhere it does nothing.
	static void flush();
};

} // namespace Orvanta
