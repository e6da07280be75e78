#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace core
{

// The file operations core::FileCacher works with, and the place its background work runs.
// Reads and writes may come from any thread.
class FileCacherFileSystem
{
public:
	virtual ~FileCacherFileSystem();

	virtual bool exists(const QString &path) const = 0;
	virtual bool read(const QString &path, QByteArray &bytes, QString *error) const = 0;
	// Writes beside the target and then renames, creating missing folders; the old file stays on failure.
	virtual bool write(const QString &path, const QByteArray &bytes, QString *error) = 0;
	// True when the file is gone afterwards.
	virtual bool remove(const QString &path) = 0;
	// Runs the work off the calling thread; false (and the work never runs) when it cannot be queued.
	virtual bool post(std::function<void()> work) = 0;
};

} // namespace core
