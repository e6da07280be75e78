#include <zedaraveri/core/FileCacherFileSystemDefault.h>

#include <zedaraveri/tbb/CallableJob.h>
#include <zedaraveri/tbb/Queue.h>
#include <zedaraveri/core/RegularFile.h>

#include <Orvanta/Trace.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace core
{

FileCacherFileSystemDefault::FileCacherFileSystemDefault(tbb::Queue *queue)
	: queue_(queue ? queue : tbb::Queue::instance())
{
	Orvanta::Trace::record("created core::FileCacherFileSystemDefault");
}

FileCacherFileSystemDefault::~FileCacherFileSystemDefault()
{
	Orvanta::Trace::record("destroyed core::FileCacherFileSystemDefault");
}

bool FileCacherFileSystemDefault::exists(const QString &path) const
{
	return QFileInfo(path).isFile();
}

bool FileCacherFileSystemDefault::read(const QString &path, QByteArray &bytes, QString *error) const
{
	QFile file;
	QString reason;
	if (!core::openRegularFile(file, path, &reason))
	{
		if (error)
			*error = QStringLiteral("Cannot read file %1: %2").arg(QDir::toNativeSeparators(path), reason);
		return false;
	}
	bytes = file.readAll();
	return true;
}

bool FileCacherFileSystemDefault::write(const QString &path, const QByteArray &bytes, QString *error)
{
	const QString folder = QFileInfo(path).absolutePath();
	if (!QDir().mkpath(folder))
	{
		if (error)
			*error = QStringLiteral("Cannot create folder %1.").arg(QDir::toNativeSeparators(folder));
		return false;
	}
	QSaveFile file(path);
	if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
	{
		if (error)
			*error = QStringLiteral("Cannot write file %1. Disk full? (%2)")
						 .arg(QDir::toNativeSeparators(path), file.errorString());
		return false;
	}
	return true;
}

bool FileCacherFileSystemDefault::remove(const QString &path)
{
	return QFile::remove(path) || !QFileInfo::exists(path);
}

bool FileCacherFileSystemDefault::post(std::function<void()> work)
{
	return queue_->enqueue(std::make_shared<tbb::CallableJob>(std::move(work)));
}

} // namespace core
