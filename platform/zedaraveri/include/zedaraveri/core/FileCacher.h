#pragma once

#include <zedaraveri/core/FileCacherFileSystem.h>

#include <Orvanta/String.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace core
{

// Keeps files derived from project content (converted images, extracted previews, ...) under the
// editor's cache folder, one file per key. The key names the source and its state, so a changed
// source simply gets a new key. The cache folder is asked for on every call (it follows the
// editor's settings); it must be an absolute folder, otherwise the call fails and nothing is
// touched. The folder is asked on the calling thread, the work of the ...Async calls runs on the
// file system's worker.
class FileCacher
{
public:
	// An empty file system means the disk with the editor's global queue.
	FileCacher(std::unique_ptr<FileCacherFileSystem> fileSystem, std::function<Orvanta::String()> cacheDir);
	~FileCacher();

	FileCacher(const FileCacher &) = delete;
	FileCacher &operator=(const FileCacher &) = delete;

	// The file that holds the data of a key; "" (with the reason) for an empty key or an unusable folder.
	QString filePath(const QString &key, QString *error = nullptr) const;
	bool contains(const QString &key) const;
	bool load(const QString &key, QByteArray &bytes, QString *error = nullptr) const;
	bool store(const QString &key, const QByteArray &bytes, QString *error = nullptr);
	bool remove(const QString &key);

	// Stores on the worker. done gets the outcome on the GUI thread, unless context is gone by then;
	// the result is whether the write was queued (done then reports why not).
	bool storeAsync(const QString &key, const QByteArray &bytes, QObject *context,
		std::function<void(bool stored, const QString &error)> done);

	FileCacherFileSystem *fileSystem() const { return fileSystem_.get(); }

private:
	std::shared_ptr<FileCacherFileSystem> fileSystem_;
	std::function<Orvanta::String()> cacheDir_;
};

} // namespace core
