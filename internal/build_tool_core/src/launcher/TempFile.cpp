#include "TempFile.h"

#include <zedaraveri/core/RegularFile.h>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace build
{

namespace
{

constexpr qint64 copy_chunk = 1 << 20;

// QTemporaryFile opens with O_EXCL, so nobody else's file is ever taken over.
bool open_exclusive(QTemporaryFile &file, const QString &folder, const QString &prefix, const QString &suffix)
{
	const QString dir = folder.isEmpty() ? QDir::tempPath() : folder;
	file.setFileTemplate(QDir(dir).filePath(prefix + QStringLiteral(".XXXXXX") + suffix));
	file.setAutoRemove(false);
	return file.open();
}

QString finish(QTemporaryFile &file, bool written)
{
	const QString path = file.fileName();
	file.close();
	if (written && file.error() == QFileDevice::NoError)
		return path;
	QFile::remove(path);
	return QString();
}

} // namespace

QString write_temp_file(const QString &folder, const QString &prefix, const QString &suffix, const QByteArray &bytes)
{
	QTemporaryFile file;
	if (!open_exclusive(file, folder, prefix, suffix))
		return QString();
	const bool written = file.write(bytes) == bytes.size() && file.flush();
	return finish(file, written);
}

QString copy_to_temp_file(const QString &folder, const QString &prefix, const QString &suffix, const QString &source)
{
	QFile in;
	if (!core::openRegularFile(in, source, nullptr))
		return QString();
	QTemporaryFile file;
	if (!open_exclusive(file, folder, prefix, suffix))
		return QString();
	bool written = true;
	while (written && !in.atEnd())
	{
		const QByteArray chunk = in.read(copy_chunk);
		written = !chunk.isEmpty() && file.write(chunk) == chunk.size();
	}
	written = written && in.error() == QFileDevice::NoError && file.flush()
		&& file.setPermissions(in.permissions());
	return finish(file, written);
}

} // namespace build
