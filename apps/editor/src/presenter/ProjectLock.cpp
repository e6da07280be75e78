#include "ProjectLock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace OrvantaEditor
{

ProjectLock::ProjectLock(const QString &project_folder)
	: path_(lock_path(project_folder))
{
}

ProjectLock::~ProjectLock()
{
	lock_.reset();
	// A start that ends before writing anything there leaves the project as it found it; rmdir
	// leaves a folder that holds anything.
	if (made_folder_)
		QDir().rmdir(QFileInfo(path_).path());
}

QString ProjectLock::lock_path(const QString &project_folder)
{
	return QDir(project_folder).filePath(QStringLiteral(".editor2/editor.lock"));
}

ProjectLock::Result ProjectLock::acquire()
{
	holder_pid_ = 0;
	holder_host_.clear();
	error_.clear();
	if (lock_ && lock_->isLocked())
		return ACQUIRED;
	const QString folder = QFileInfo(path_).path();
	made_folder_ = made_folder_ || !QFileInfo(folder).isDir();
	if (!QDir().mkpath(folder))
	{
		error_ = QStringLiteral("cannot make the folder %1").arg(folder);
		return UNAVAILABLE;
	}
	// QLockFile reads a lock it cannot take: a pipe or device there would hold the start for good.
	const QFileInfo existing(path_);
	if ((existing.exists() || existing.isSymLink()) && !existing.isFile())
	{
		error_ = QStringLiteral("%1 is not a regular file").arg(path_);
		return UNAVAILABLE;
	}
	lock_ = std::make_unique<QLockFile>(path_);
	// Only a holder that is gone makes a lock stale: an editor runs for days, and Qt's default
	// would take a live editor's lock after 30 seconds.
	lock_->setStaleLockTime(0);
	if (lock_->tryLock(0))
		return ACQUIRED;
	const QLockFile::LockError failure = lock_->error();
	if (failure == QLockFile::LockFailedError)
	{
		QString application;
		if (lock_->getLockInfo(&holder_pid_, &holder_host_, &application))
		{
			lock_.reset();
			return HELD_ELSEWHERE;
		}
		holder_pid_ = 0;
		// A lock naming no process was cut off between its making and its writing (a kill, a full
		// disk) and would bar the project for good; a holder still writing its own is given time.
		const QDateTime written = QFileInfo(path_).lastModified();
		if (written.isValid() && qAbs(written.secsTo(QDateTime::currentDateTime())) > UNWRITTEN_LOCK_SECONDS &&
			lock_->removeStaleLockFile() && lock_->tryLock(0))
			return ACQUIRED;
		lock_.reset();
		return HELD_ELSEWHERE;
	}
	lock_.reset();
	error_ = failure == QLockFile::PermissionError ? QStringLiteral("%1 cannot be written").arg(path_)
												   : QStringLiteral("%1 cannot be made").arg(path_);
	return UNAVAILABLE;
}

} // namespace OrvantaEditor
