#include "FolderListing.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

QStringList listing(const QString &dir)
{
	QStringList entries;
	QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
		QDirIterator::Subdirectories);
	while (it.hasNext())
	{
		const QString path = it.next();
		const QString relative = path.mid(dir.size());
		if (it.fileInfo().isDir() && !it.fileInfo().isSymLink())
		{
			entries << relative + QStringLiteral(" <dir>");
			continue;
		}
		QFile file(path);
		file.open(QIODevice::ReadOnly);
		entries << relative + QLatin1Char(' ') +
				QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
	}
	entries.sort();
	return entries;
}
