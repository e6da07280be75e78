#include <zedaraveri/as_ui/NewAssetWriter.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/Collection.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <Orvanta/Log.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace as
{

QString NewAssetWriter::resolveFolder(const QString &folder) const
{
	if (!assets_)
		return QString();
	const QString root = QDir::cleanPath(assets_->rootPath());
	QString path = folder.trimmed();
	if (path.isEmpty())
		path = root;
	else if (QDir::isRelativePath(path))
		path = root + QLatin1Char('/') + path;
	path = QDir::cleanPath(path);
	if (path != root && !path.startsWith(root + QLatin1Char('/')))
		return QString();
	if (!QFileInfo(path).isDir())
		return QString();
	return path;
}

QString NewAssetWriter::freeFilePath(const QString &folder, const QString &baseName, const QString &extension)
{
	const QString stem = folder + QLatin1Char('/') + baseName;
	const QString suffix = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
	QString path = stem + suffix;
	for (int n = 1; QFileInfo::exists(path); ++n)
		path = stem + QLatin1Char('_') + QString::number(n) + suffix;
	return path;
}

Orvanta::OGUID NewAssetWriter::create(const QString &folder, const QString &baseName, const QString &extension,
	const QByteArray &content, bool select)
{
	return create(folder, baseName, extension, [&content](const QString &) { return content; }, select);
}

QString NewAssetWriter::reference(const Orvanta::OGUID &guid)
{
	return QStringLiteral("guid://") + QString::fromLatin1(guid.makeString().get());
}

Orvanta::OGUID NewAssetWriter::create(const QString &folder, const QString &baseName, const QString &extension,
	const std::function<QByteArray(const QString &name)> &makeContent, bool select)
{
	error_.clear();
	if (!assets_)
	{
		error_ = QStringLiteral("Cannot create \"%1.%2\" in \"%3\": the assets are not loaded.")
					 .arg(baseName, extension, folder);
		Orvanta::Log::error("%s\n", error_.toUtf8().constData());
		return Orvanta::OGUID();
	}
	const QString target = resolveFolder(folder);
	if (target.isEmpty())
	{
		error_ = QStringLiteral("Cannot create \"%1.%2\": \"%3\" is not a folder of the project.")
					 .arg(baseName, extension, folder);
		Orvanta::Log::error("%s\n", error_.toUtf8().constData());
		return Orvanta::OGUID();
	}
	const QString path = freeFilePath(target, baseName, extension);
	const QByteArray content = makeContent(QFileInfo(path).completeBaseName());
	QSaveFile file(path);
	if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
	{
		error_ = QStringLiteral("Cannot write file %1. Disk full?").arg(path);
		Orvanta::Log::error("%s\n", error_.toUtf8().constData());
		return Orvanta::OGUID();
	}
	const Orvanta::OGUID guid = assets_->importSync(path, Collection());
	if (guid.isEmpty())
	{
		// A file the project cannot take is not left behind for the next scan to trip over.
		QFile::remove(path);
		error_ = QStringLiteral("Cannot import new file %1.").arg(path);
		Orvanta::Log::error("%s\n", error_.toUtf8().constData());
		return Orvanta::OGUID();
	}
	if (select)
	{
		Orvanta::Vector<Orvanta::OGUID> guids;
		guids.append(guid);
		OrvantaEditor::Selection::setSelector(OrvantaEditor::SelectorGUIDs::createRuntimesSelector(guids));
	}
	return guid;
}

} // namespace as
