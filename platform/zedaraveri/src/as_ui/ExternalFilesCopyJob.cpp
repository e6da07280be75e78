#include "ExternalFilesCopyJob.h"

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/core/RegularFile.h>

#include <Orvanta/Log.h>

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace as
{

namespace
{

constexpr qint64 copyChunkBytes = 1 << 20;

bool isTaken(const QString &path)
{
	const QFileInfo file(path);
	const QFileInfo meta(addAExt(path));
	// A dangling link still holds its name.
	return file.exists() || file.isSymLink() || meta.exists() || meta.isSymLink();
}

void warnCopyFailed(const QString &source, const QString &reason)
{
	Orvanta::Log::warning(
		"Cannot copy %s into the project: %s\n", source.toUtf8().constData(), reason.toUtf8().constData());
}

// Streams source into a new file at temporary; false (and no file) when anything goes wrong.
bool copyContent(const QString &source, const QString &temporary, QString *error)
{
	QFile in;
	if (!core::openRegularFile(in, source, error))
		return false;
	QFile out(temporary);
	if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
	{
		*error = out.errorString();
		return false;
	}
	bool ok = true;
	while (ok && !in.atEnd())
	{
		const QByteArray chunk = in.read(copyChunkBytes);
		if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
		{
			*error = in.errorString();
			ok = false;
		}
		else if (out.write(chunk) != chunk.size())
		{
			*error = out.errorString();
			ok = false;
		}
	}
	// The content reaches the disk before the file gets its name.
	if (ok && (!out.flush() || ::fsync(out.handle()) != 0))
	{
		*error = QStringLiteral("Cannot write file %1. Disk full?").arg(temporary);
		ok = false;
	}
	out.close();
	if (!ok)
		QFile::remove(temporary);
	return ok;
}

} // namespace

ExternalFilesCopyJob::ExternalFilesCopyJob(QStringList sources, QString folder)
	: sources_(std::move(sources))
	, folder_(std::move(folder))
{
}

QString ExternalFilesCopyJob::freeTargetPath(const QString &folder, const QString &fileName)
{
	const QString wanted = core::appendPath(folder, fileName);
	if (!isTaken(wanted))
		return wanted;
	return core::makeUniqueFilename(wanted, [](const QString &candidate) { return !isTaken(candidate); });
}

QString ExternalFilesCopyJob::copyInto(const QString &source, const QString &folder)
{
	const QFileInfo info(source);
	if (!info.isFile())
	{
		warnCopyFailed(source, QStringLiteral("it is not a file."));
		return QString();
	}
	// An empty folder would put the copy in the working folder, not in the project.
	if (folder.isEmpty() || !QFileInfo(folder).isDir())
	{
		warnCopyFailed(source, QStringLiteral("\"%1\" is no folder.").arg(folder));
		return QString();
	}
	const QString target = freeTargetPath(folder, info.fileName());
	if (target.isEmpty())
	{
		warnCopyFailed(source, QStringLiteral("no free name in %1.").arg(folder));
		return QString();
	}
	const QString temporary = QFile::decodeName(SafeFile::temporaryPath(target));
	QString error;
	if (!copyContent(source, temporary, &error))
	{
		warnCopyFailed(source, error);
		return QString();
	}
	// The name may have been taken since it was chosen; it is never replaced.
	if (!SafeFile::moveNew(temporary, target, &error))
	{
		QFile::remove(temporary);
		warnCopyFailed(source, error);
		return QString();
	}
	return target;
}

bool ExternalFilesCopyJob::work()
{
	for (const QString &source : sources_)
	{
		if (isCanceled())
			return false;
		const QString copy = copyInto(source, folder_);
		if (!copy.isEmpty())
			copies_.append(copy);
	}
	return true;
}

} // namespace as
