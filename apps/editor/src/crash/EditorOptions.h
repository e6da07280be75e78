#pragma once

#include <QString>
#include <QStringList>

namespace OrvantaEditor
{

// The editor's own command-line options; every other argument is left to Qt and the engine.
struct EditorOptions
{
	bool full_memory_dumps = false;  // editor_dump_full_process_memory
	QString crash_dump_file_path;    // editor_crash_dump_file_path: non-empty means crash report mode
	QStringList warnings;            // for the caller to log
};

// Reads the options from the user's own arguments (arguments[0] is the program). An option is any
// entry starting with '-', compared without its leading dashes; its value is the next entry, and a
// later occurrence wins. An option without a value (last, or followed by another option) is ignored
// with a warning rather than taking the next option as its value.
EditorOptions scan_editor_options(const QStringList &arguments);

} // namespace OrvantaEditor
