#include <zedaraveri/as/SafeFileBatch.h>

#include <zedaraveri/as/SafeFile.h>

#include "PosixWrite.h"

#include <QDir>
#include <QFile>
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

using posix::errnoText;

SafeFileBatch::FileIdentity SafeFileBatch::FileIdentity::of(const struct ::stat &st)
{
	FileIdentity identity;
	identity.device = quint64(st.st_dev);
	identity.inode = quint64(st.st_ino);
	identity.size = qint64(st.st_size);
	identity.modifiedSeconds = qint64(st.st_mtim.tv_sec);
	identity.modifiedNanoseconds = qint64(st.st_mtim.tv_nsec);
	return identity;
}

bool SafeFileBatch::FileIdentity::operator==(const FileIdentity &other) const
{
	return device == other.device && inode == other.inode && size == other.size &&
		modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds;
}

SafeFileBatch::~SafeFileBatch()
{
	discard();
}

void SafeFileBatch::discardAfter(int keep)
{
	for (int i = qMax(keep, 0); i < entries_.size(); i++)
	{
		::unlink(entries_[i].temporary.constData());
		pendingBytes_ -= entries_[i].size;
	}
	if (keep < entries_.size())
		entries_.resize(qMax(keep, 0));
}

bool SafeFileBatch::createNew(const QString &path, const QByteArray &bytes, QString *error)
{
	if (QFileInfo::exists(path))
	{
		if (error)
			*error = QStringLiteral("File %1 exists already; it is left as it is.").arg(path);
		return false;
	}
	return write(path, bytes, Mode::CREATE_NEW, FileIdentity(), error);
}

bool SafeFileBatch::replace(const QString &path, const QByteArray &bytes, QString *error)
{
	if (SafeFile::holds(path, bytes))
		return true;
	return write(path, bytes, Mode::REPLACE, FileIdentity(), error);
}

bool SafeFileBatch::replaceExisting(const QString &path, const QByteArray &bytes, const FileIdentity &read, QString *error)
{
	return write(path, bytes, Mode::REPLACE_EXISTING, read, error);
}

bool SafeFileBatch::write(const QString &path, const QByteArray &bytes, Mode mode, const FileIdentity &read, QString *error)
{
	const QFileInfo info(path);
	const QString folder = info.absolutePath();
	auto known = folders_.constFind(folder);
	if (known == folders_.constEnd())
	{
		struct stat made;
		if (!QDir().mkpath(folder) || ::stat(QFile::encodeName(folder).constData(), &made) != 0)
		{
			if (error)
				*error = QStringLiteral("Cannot create folder %1.").arg(folder);
			return false;
		}
		known = folders_.insert(folder, quint64(made.st_dev));
	}
	const QByteArray temporary = SafeFile::temporaryPath(path);
	const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
	if (fd < 0)
	{
		if (error)
			*error = QStringLiteral("Cannot write file %1: %2").arg(path, errnoText(errno));
		return false;
	}
	bool ok = true;
	if (mode == Mode::REPLACE_EXISTING)
	{
		// The user's file keeps its permissions.
		struct stat existing;
		ok = ::stat(QFile::encodeName(path).constData(), &existing) != 0 || ::fchmod(fd, existing.st_mode & 07777) == 0;
	}
	ok = ok && posix::writeAll(fd, bytes);
	// The disk starts on it now, so the flush at commit() mostly finds it written already.
	if (ok)
		::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
	const int writeError = errno;
	ok = ::close(fd) == 0 && ok;
	if (!ok)
	{
		::unlink(temporary.constData());
		if (error)
			*error = QStringLiteral("Cannot write file %1. Disk full? (%2)").arg(path, errnoText(writeError));
		return false;
	}
	entries_.append({temporary, path, mode, read, known.value(), qint64(bytes.size())});
	pendingBytes_ += bytes.size();
	return true;
}

int SafeFileBatch::give(const Entry &entry)
{
	const QByteArray target = QFile::encodeName(entry.target);
	switch (entry.mode)
	{
	case Mode::CREATE_NEW:
		return posix::renameNoReplace(entry.temporary, target);
	case Mode::REPLACE:
		return ::rename(entry.temporary.constData(), target.constData()) == 0 ? 0 : errno;
	case Mode::REPLACE_EXISTING:
	{
		// Another program may have written the file since it was read: its version wins.
		struct stat now;
		if (::lstat(target.constData(), &now) != 0)
			return errno;
		if (FileIdentity::of(now) != entry.read)
			return CHANGED_MEANWHILE;
		// The exchange fails when the file is gone; the old content, now under the temporary
		// name, goes with the temporary.
		if (::renameat2(AT_FDCWD, entry.temporary.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0)
		{
			::unlink(entry.temporary.constData());
			return 0;
		}
		if (errno != EINVAL && errno != ENOSYS)
			return errno;
		if (::access(target.constData(), F_OK) != 0)
			return ENOENT;
		return ::rename(entry.temporary.constData(), target.constData()) == 0 ? 0 : errno;
	}
	}
	return EINVAL;
}

namespace
{

// 0 when the file's content is on disk, else the errno of the failed step.
int syncFile(const QByteArray &path, int (*sync)(int))
{
	const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return errno;
	const int result = sync(fd) == 0 ? 0 : errno;
	::close(fd);
	return result;
}

} // namespace

QVector<int> SafeFileBatch::flush() const
{
	// One flush per file system; on one that cannot be flushed whole, one per file.
	QVector<int> errors(entries_.size(), 0);
	QHash<quint64, int> synced;
	for (int i = 0; i < entries_.size(); i++)
	{
		const Entry &entry = entries_[i];
		auto volume = synced.constFind(entry.device);
		if (volume == synced.constEnd())
			volume = synced.insert(entry.device, syncFile(entry.temporary, ::syncfs));
		if (volume.value() != 0)
			errors[i] = syncFile(entry.temporary, ::fsync);
	}
	return errors;
}

QVector<SafeFileBatch::Failure> SafeFileBatch::commit()
{
	QVector<Failure> failures;
	if (entries_.isEmpty())
		return failures;
	const QVector<int> flushed = flush();
	for (int i = 0; i < entries_.size(); i++)
	{
		const Entry &entry = entries_[i];
		// Content that may not be on disk never takes the name.
		const int result = flushed[i] != 0 ? flushed[i] : give(entry);
		if (result != 0)
		{
			::unlink(entry.temporary.constData());
			failures.append({entry.target, flushed[i] != 0
					? QStringLiteral("Cannot write file %1. Disk full? (%2)").arg(entry.target, errnoText(result))
					: result == EEXIST
					? QStringLiteral("File %1 exists already; it is left as it is.").arg(entry.target)
					: result == ENOENT && entry.mode == Mode::REPLACE_EXISTING
					? QStringLiteral("File %1 is gone; it is not made again.").arg(entry.target)
					: result == CHANGED_MEANWHILE
					? QStringLiteral("File %1 changed meanwhile; left as it is.").arg(entry.target)
					: QStringLiteral("Cannot write file %1: %2").arg(entry.target, errnoText(result))});
		}
	}
	entries_.clear();
	pendingBytes_ = 0;
	return failures;
}

} // namespace as
