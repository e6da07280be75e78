#include <zedaraveri/as/SafeFileBatch.h>

#include <zedaraveri/as/SafeFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace as
{

namespace
{

QString errnoText(int code)
{
	return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

SafeFileBatch::~SafeFileBatch()
{
	for (const Entry &entry : entries_)
		::unlink(entry.temporary.constData());
}

bool SafeFileBatch::createNew(const QString &path, const QByteArray &bytes, QString *error)
{
	if (QFileInfo::exists(path))
	{
		if (error)
			*error = QStringLiteral("File %1 exists already; it is left as it is.").arg(path);
		return false;
	}
	return write(path, bytes, true, error);
}

bool SafeFileBatch::replace(const QString &path, const QByteArray &bytes, QString *error)
{
	if (SafeFile::holds(path, bytes))
		return true;
	return write(path, bytes, false, error);
}

bool SafeFileBatch::write(const QString &path, const QByteArray &bytes, bool createNew, QString *error)
{
	const QFileInfo info(path);
	const QString folder = info.absolutePath();
	if (!folders_.contains(folder))
	{
		if (!QDir().mkpath(folder))
		{
			if (error)
				*error = QStringLiteral("Cannot create folder %1.").arg(folder);
			return false;
		}
		folders_.insert(folder);
	}
	const QByteArray temporary = SafeFile::temporaryPath(path);
	const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
	if (fd < 0)
	{
		if (error)
			*error = QStringLiteral("Cannot write file %1: %2").arg(path, errnoText(errno));
		return false;
	}
	const char *data = bytes.constData();
	qint64 left = bytes.size();
	bool ok = true;
	while (ok && left > 0)
	{
		const ssize_t written = ::write(fd, data, size_t(left));
		if (written < 0 && errno == EINTR)
			continue;
		ok = written > 0;
		data += written;
		left -= written;
	}
	const int writeError = errno;
	ok = ::close(fd) == 0 && ok;
	if (!ok)
	{
		::unlink(temporary.constData());
		if (error)
			*error = QStringLiteral("Cannot write file %1. Disk full? (%2)").arg(path, errnoText(writeError));
		return false;
	}
	entries_.append({temporary, path, createNew});
	return true;
}

QVector<SafeFileBatch::Failure> SafeFileBatch::commit()
{
	QVector<Failure> failures;
	if (entries_.isEmpty())
		return failures;
	// One flush for the whole batch; where the file system cannot do that, one per file.
	const int probe = ::open(entries_.first().temporary.constData(), O_RDONLY | O_CLOEXEC);
	const bool synced = probe >= 0 && ::syncfs(probe) == 0;
	if (probe >= 0)
		::close(probe);
	for (const Entry &entry : entries_)
	{
		if (!synced)
		{
			const int fd = ::open(entry.temporary.constData(), O_RDONLY | O_CLOEXEC);
			if (fd >= 0)
			{
				::fsync(fd);
				::close(fd);
			}
		}
		const QByteArray target = QFile::encodeName(entry.target);
		int result = 0;
		if (entry.createNew)
		{
			if (::renameat2(AT_FDCWD, entry.temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0)
			{
				result = errno;
				if ((result == EINVAL || result == ENOSYS) && ::link(entry.temporary.constData(), target.constData()) == 0)
				{
					::unlink(entry.temporary.constData());
					result = 0;
				}
				else if (result == EINVAL || result == ENOSYS)
				{
					result = errno;
				}
			}
		}
		else if (::rename(entry.temporary.constData(), target.constData()) != 0)
		{
			result = errno;
		}
		if (result != 0)
		{
			::unlink(entry.temporary.constData());
			failures.append({entry.target, result == EEXIST
					? QStringLiteral("File %1 exists already; it is left as it is.").arg(entry.target)
					: QStringLiteral("Cannot write file %1: %2").arg(entry.target, errnoText(result))});
		}
	}
	entries_.clear();
	return failures;
}

} // namespace as
