#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/core/RegularFile.h>

#include "PosixWrite.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace as
{

namespace posix
{

QString errnoText(int code)
{
	return QString::fromLocal8Bit(std::strerror(code));
}

bool writeAll(int fd, const QByteArray &bytes)
{
	const char *data = bytes.constData();
	qint64 left = bytes.size();
	while (left > 0)
	{
		const ssize_t written = ::write(fd, data, size_t(left));
		if (written < 0 && errno == EINTR)
			continue;
		if (written <= 0)
			return false;
		data += written;
		left -= written;
	}
	return true;
}

// renameat2 does it in one step; file systems without it get link + unlink, which is just as safe.
int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
	if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
		return 0;
	if (errno != EINVAL && errno != ENOSYS)
		return errno;
	if (::link(from.constData(), to.constData()) != 0)
		return errno;
	::unlink(from.constData());
	return 0;
}

} // namespace posix

using posix::errnoText;
using posix::renameNoReplace;
using posix::writeAll;

namespace
{

bool makeFolder(const QString &path, QString *error)
{
	const QString folder = QFileInfo(path).absolutePath();
	if (QDir().mkpath(folder))
		return true;
	if (error)
		*error = QStringLiteral("Cannot create folder %1.").arg(folder);
	return false;
}

// Writes the bytes, flushed to disk, to a new hidden file beside the target, named with this
// process's id so that a later start can remove it when a kill cut the save short (the scan for
// stale temporaries knows this name). An existing target's permissions are kept. Empty on failure.
QByteArray writeBeside(const QString &path, const QByteArray &bytes, QString *error, SafeFile::Failure *failure)
{
	if (failure)
		*failure = SafeFile::Failure::CREATE;
	if (!makeFolder(path, error))
		return QByteArray();
	const QByteArray temporary = SafeFile::temporaryPath(path);

	const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
	if (fd < 0)
	{
		if (error)
			*error = QStringLiteral("Cannot write file %1: %2").arg(path, errnoText(errno));
		return QByteArray();
	}
	struct stat existing;
	const bool keptMode =
		::stat(QFile::encodeName(path).constData(), &existing) != 0 || ::fchmod(fd, existing.st_mode & 07777) == 0;
	const bool written = keptMode && writeAll(fd, bytes) && ::fsync(fd) == 0;
	const int writeError = errno;
	const bool closed = ::close(fd) == 0;
	if (!written || !closed)
	{
		::unlink(temporary.constData());
		if (failure)
			*failure = SafeFile::Failure::WRITE;
		if (error)
			*error = QStringLiteral("Cannot write file %1. Disk full? (%2)").arg(path, errnoText(writeError));
		return QByteArray();
	}
	if (failure)
		*failure = SafeFile::Failure::NONE;
	return temporary;
}

} // namespace

bool SafeFile::createNew(const QString &path, const QByteArray &bytes, QString *error)
{
	const QByteArray temporary = writeBeside(path, bytes, error, nullptr);
	if (temporary.isEmpty())
		return false;
	const QByteArray target = QFile::encodeName(path);
	const int renameError = renameNoReplace(temporary, target);
	if (renameError != 0)
	{
		::unlink(temporary.constData());
		if (error)
		{
			*error = renameError == EEXIST ? QStringLiteral("File %1 exists already; it is left as it is.").arg(path)
											: QStringLiteral("Cannot write file %1: %2").arg(path, errnoText(renameError));
		}
		return false;
	}
	return true;
}

QByteArray SafeFile::temporaryPath(const QString &path)
{
	static std::atomic<unsigned> counter{0};
	const QFileInfo info(path);
	return QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()
		+ QStringLiteral(".%1-%2.tmp").arg(::getpid()).arg(counter++));
}

bool SafeFile::holds(const QString &path, const QByteArray &bytes)
{
	// The size first: most changed files differ in it, and then nothing is read.
	const QFileInfo info(path);
	if (!info.isFile() || info.size() != bytes.size())
		return false;
	QFile file;
	if (!core::openRegularFile(file, path, nullptr))
		return false;
	return file.read(bytes.size() + 1) == bytes;
}

bool SafeFile::replace(const QString &path, const QByteArray &bytes, QString *error)
{
	return replace(path, bytes, error, nullptr);
}

bool SafeFile::replace(const QString &path, const QByteArray &bytes, QString *error, Failure *failure)
{
	if (failure)
		*failure = Failure::NONE;
	if (holds(path, bytes))
		return true;
	// A named pipe or device standing at the path is the user's, not a file of the editor: left as it is.
	struct stat standing;
	if (::lstat(QFile::encodeName(path).constData(), &standing) == 0 && !S_ISREG(standing.st_mode)
		&& !S_ISLNK(standing.st_mode))
	{
		if (failure)
			*failure = Failure::RENAME;
		if (error)
			*error = QStringLiteral("Cannot write file %1: not a regular file").arg(path);
		return false;
	}
	const QByteArray temporary = writeBeside(path, bytes, error, failure);
	if (temporary.isEmpty())
		return false;
	if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
	{
		const int renameError = errno;
		::unlink(temporary.constData());
		if (failure)
			*failure = Failure::RENAME;
		if (error)
			*error = QStringLiteral("Cannot write file %1: %2").arg(path, errnoText(renameError));
		return false;
	}
	return true;
}

bool SafeFile::moveNew(const QString &from, const QString &to, QString *error)
{
	const int result = renameNoReplace(QFile::encodeName(from), QFile::encodeName(to));
	if (result == 0)
		return true;
	if (error)
	{
		*error = result == EEXIST ? QStringLiteral("%1 exists already; it is left as it is.").arg(to)
								  : QStringLiteral("Cannot move %1 to %2: %3").arg(from, to, errnoText(result));
	}
	return false;
}

QString SafeFile::renameAside(const QString &path, const QString &suffix, QString *error)
{
	const QByteArray from = QFile::encodeName(path);
	for (int attempt = 0; attempt < 1000; ++attempt)
	{
		const QString candidate = path + suffix + (attempt == 0 ? QString() : QStringLiteral(".%1").arg(attempt));
		const int result = renameNoReplace(from, QFile::encodeName(candidate));
		if (result == 0)
			return candidate;
		if (result != EEXIST)
		{
			if (error)
				*error = QStringLiteral("Cannot rename %1: %2").arg(path, errnoText(result));
			return QString();
		}
	}
	if (error)
		*error = QStringLiteral("Cannot rename %1: no free name.").arg(path);
	return QString();
}

} // namespace as
