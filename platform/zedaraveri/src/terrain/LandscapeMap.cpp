#include <zedaraveri/terrain/LandscapeMap.h>

#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/as_ui/NewAssetWriter.h>
#include <zedaraveri/core/FileName.h>

#include <Orvanta/Log.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace terrain
{

namespace
{

// Another writer may take each free name just before us; past this many the folder is too busy.
const int maxNameAttempts = 100;

void logError(const QString &text)
{
	Orvanta::Log::error("%s\n", text.toUtf8().constData());
}

} // namespace

QByteArray emptyLandscapeMapContent()
{
	QJsonObject map;
	map.insert(QStringLiteral("format"), 1);
	map.insert(QStringLiteral("width"), 0);
	map.insert(QStringLiteral("height"), 0);
	map.insert(QStringLiteral("layers"), QJsonArray());
	return QJsonDocument(map).toJson(QJsonDocument::Indented);
}

QString createEmptyLandscapeMap(const QString &folder, const QString &fileName)
{
	if (!core::isValidFileName(fileName))
	{
		logError(QStringLiteral("Cannot create a landscape layer map named \"%1\": not a valid file name.").arg(fileName));
		return QString();
	}
	const QString target = QDir::cleanPath(QDir::fromNativeSeparators(folder));
	if (folder.isEmpty() || !QFileInfo(target).isDir())
	{
		logError(QStringLiteral("Cannot create landscape layer map %1: folder \"%2\" does not exist.").arg(fileName, folder));
		return QString();
	}
	const QFileInfo name(fileName);
	const QByteArray content = emptyLandscapeMapContent();
	for (int attempt = 0; attempt < maxNameAttempts; ++attempt)
	{
		const QString path = QFileInfo(as::NewAssetWriter::freeFilePath(target, name.completeBaseName(), name.suffix()))
								 .absoluteFilePath();
		QString error;
		if (as::SafeFile::createNew(path, content, &error))
			return path;
		// Only a name taken meanwhile is worth another try; anything else is the folder's fault.
		if (!QFileInfo::exists(path))
		{
			logError(error);
			return QString();
		}
	}
	logError(QStringLiteral("Cannot create landscape layer map %1 in %2: no free name.").arg(fileName, target));
	return QString();
}

} // namespace terrain
