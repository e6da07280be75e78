#pragma once

#include <build_tool_core/pipeline/FileEntry.h>

#include <QString>

namespace build
{

// Appends the files of a folder (no symbolic links, no hidden entries, in the file system's order)
// with targets under target_folder that keep their place below the folder; with `recursive` the
// sub-folders follow, depth first. A missing folder gives an info line and adds nothing.
void add_directory_files(const QString &source_folder, const QString &target_folder, bool recursive, FileList &files);

// A name prefix + number + suffix that nothing in the folder has yet; the number starts from the
// clock, so two calls in one second give the same name until the first is created. Creates nothing.
QString unique_file_path(const QString &folder, const QString &prefix, const QString &suffix);

} // namespace build
