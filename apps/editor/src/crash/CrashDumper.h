#pragma once

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QString>

namespace OrvantaEditor
{

// Writes a crash dump when the editor crashes and starts a second editor that reports it. One
// instance per process, alive from before the application object is built until after it is gone.
class CrashDumper
{
public:
	// One rename of the dump rotation, or a deletion of `from` when `to` is empty.
	struct DumpFileStep
	{
		Orvanta::String from;
		Orvanta::String to;
	};

	// Dumps go beside the executable, or to the per-user state folder when that one is not writable;
	// the relaunched process is this executable.
	explicit CrashDumper(bool full_memory);
	// The same with a chosen first-choice folder and relaunch executable ("" relaunches nothing).
	CrashDumper(bool full_memory, const QString &dump_folder, const QString &relaunch_executable);
	~CrashDumper();

	CrashDumper(const CrashDumper &) = delete;
	CrashDumper &operator=(const CrashDumper &) = delete;

	static CrashDumper *instance();

	const Orvanta::String dump_prefix;
	const Orvanta::String revision;
	const Orvanta::String dump_extension;
	const int kept_dumps;
	const bool full_memory;

	// The folder a crash writes to, ending with '/'; "" when no writable folder was found.
	const Orvanta::String &dump_folder() const { return dump_folder_; }
	// The newest dump's path; "" when no writable folder was found.
	const Orvanta::String &dump_path() const { return dump_path_; }
	bool is_handler_installed() const { return handler_installed_; }

	// The renames and deletions that make room for a new dump, in order: the oldest numbered dump is
	// deleted, the others move up by one, the newest becomes number 0. kept < 1 deletes the newest.
	static Orvanta::Vector<DumpFileStep> rotation_steps(const Orvanta::String &folder, const Orvanta::String &newest, int kept);
	// Applies rotation_steps; failures are ignored.
	static void rotate_dumps(const Orvanta::String &folder, const Orvanta::String &newest, int kept);
	// Deletes the dumps that other builds left in the folder: names starting with prefix and ending
	// with extension, but not starting with prefix + revision.
	static void delete_stale_dumps(const Orvanta::String &folder, const Orvanta::String &prefix,
		const Orvanta::String &revision, const Orvanta::String &extension);
	// The command line of the process that reports the dump; empty when there is no executable.
	static Orvanta::Vector<Orvanta::String> relaunch_arguments(const Orvanta::String &executable, const Orvanta::String &dump_path);

private:
	void choose_dump_folder(const QString &preferred_folder);
	void install_handler(const QString &relaunch_executable);

	Orvanta::String preferred_folder_;
	Orvanta::String dump_folder_;
	Orvanta::String dump_path_;
	bool handler_installed_ = false;
};

} // namespace OrvantaEditor
