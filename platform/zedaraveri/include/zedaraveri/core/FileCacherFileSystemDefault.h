#pragma once

#include <zedaraveri/core/FileCacherFileSystem.h>

namespace tbb
{
class Queue;
}

namespace core
{

// The disk, with background work on an editor job queue.
class FileCacherFileSystemDefault : public FileCacherFileSystem
{
public:
	// queue: not owned; null means the editor's global queue.
	explicit FileCacherFileSystemDefault(tbb::Queue *queue);
	~FileCacherFileSystemDefault() override;

	bool exists(const QString &path) const override;
	bool read(const QString &path, QByteArray &bytes, QString *error) const override;
	bool write(const QString &path, const QByteArray &bytes, QString *error) override;
	bool remove(const QString &path) override;
	bool post(std::function<void()> work) override;

private:
	tbb::Queue *queue_;
};

} // namespace core
