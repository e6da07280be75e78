#pragma once

#include <QString>
#include <QVector>

namespace build
{

// One file of the build: where it is read from and where it goes inside the output folder.
struct FileEntry
{
	// Absolute path of an existing file on disk.
	QString source;
	// Relative to the output folder, "/" separators ("bin/libOrvanta_x64.so").
	QString target;

	friend bool operator==(const FileEntry &a, const FileEntry &b) { return a.source == b.source && a.target == b.target; }
	friend bool operator!=(const FileEntry &a, const FileEntry &b) { return !(a == b); }
};

// In the order the sources appended; the same target may appear more than once until the source
// combiner resolves it.
using FileList = QVector<FileEntry>;

} // namespace build
