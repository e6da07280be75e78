#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QFile;

namespace core
{

// Reading a file without ever waiting on it: a named pipe, device or folder under the name is refused
// at once, where QFile (and QSettings, which reads through it) would block until a writer came.

// Opens `file` for reading on path (mode may add Unbuffered); false with *reason ("not a regular file", or the system's error).
// Qt opens it from a descriptor, so file.fileName() stays empty; a resource (":/...") opens by name.
bool openRegularFile(QFile &file, const QString &path, QString *reason,
	QIODevice::OpenMode mode = QIODevice::ReadOnly);
// At most `limit` bytes of path; a longer file is refused, naming both sizes. False with *error
// "Cannot read file <path>: <reason>".
bool readRegularFile(const QString &path, quint64 limit, QByteArray *bytes, QString *error);

} // namespace core
