#pragma once

#include <QString>

#include <string>
#include <vector>

namespace os
{

// Catches SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT on an alternate stack. When one arrives it
// replays the file steps (dump rotation), writes a small text dump (signal, fault address,
// backtrace, memory map) under a temporary name, renames it to the dump path, starts the relaunch
// command when the dump is complete, and lets the signal end the process with its default action.
// Everything the handler needs is copied into fixed buffers by install(): a crashed process may
// hold the heap's lock, so the handler uses only async-signal-safe calls.
class CrashSignalHandler
{
public:
	// One rename of `from` to `to`, or a deletion of `from` when `to` is empty. Failures are ignored.
	struct FileStep
	{
		std::string from;
		std::string to;
	};

	struct Plan
	{
		std::string dump_path;
		std::string temp_dump_path; // written first, renamed to dump_path once complete
		std::vector<FileStep> file_steps; // replayed in order before the dump is written
		std::vector<std::string> relaunch_argv; // argv[0] is the executable; empty: no relaunch
		std::string header; // text at the top of the dump
		bool full_memory = false; // also lift RLIMIT_CORE so the system may keep a core file
	};

	// Limits of the fixed buffers.
	static constexpr int max_path_length = 4095;
	static constexpr int max_file_steps = 32;
	static constexpr int max_relaunch_arguments = 15;
	static constexpr int max_header_length = 1023;

	// Installs the handlers on the calling thread's alternate stack, keeping the actions that were
	// there. False, with the reason in *error and nothing changed, when the plan does not fit the
	// buffers, a handler is installed already, or the signals cannot be taken over.
	static bool install(const Plan &plan, QString *error = nullptr);
	// Restores the previous actions, alternate stack and core limit; call it on the installing thread.
	static void uninstall();
	static bool isInstalled();
};

} // namespace os
