#pragma once

#include <build_tool_core/pipeline/FileEntry.h>

#include <QString>

namespace build
{

// Appends the files of a folder (no hidden entries, in the file system's order) with targets under
// target_folder that keep their place below the folder; with `recursive` the sub-folders follow,
// depth first. Symbolic links are followed, each folder is taken once (a warning names a folder
// reached again). A missing folder gives an info line, adds nothing and succeeds; an entry that
// cannot be read or whose name is not valid UTF-8 gives a critical line naming it and false.
bool add_directory_files(const QString &source_folder, const QString &target_folder, bool recursive, FileList &files);

// A name prefix + number + suffix that nothing in the folder has yet; the number starts from the
// clock, so two calls in one second give the same name until the first is created. Creates nothing.
QString unique_file_path(const QString &folder, const QString &prefix, const QString &suffix);

} // namespace build
