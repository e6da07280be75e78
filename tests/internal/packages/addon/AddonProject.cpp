#include "AddonProject.h"

#include <Orvanta/FileSystem.h>

#include <QFileInfo>
#include <QJsonDocument>

namespace
{
const QString zeroSum = QString(64, QLatin1Char('0'));
}

AddonProject::AddonProject()
	: root_(folder_.path() + QLatin1Char('/'))
{
	writeRaw(QStringLiteral("data/.keep"), {});
	Orvanta::FileSystem::setDataPath(dataRoot().toUtf8().constData());
}

AddonProject::~AddonProject()
{
	Orvanta::FileSystem::setDataPath("");
}

bool AddonProject::exists(const QString &relative) const
{
	return QFileInfo::exists(path(relative));
}

QString AddonProject::write(const QString &relative, int size) const
{
	return writeRaw(relative, QByteArray(size, 'x'));
}

QString AddonProject::writeRaw(const QString &relative, const QByteArray &content) const
{
	return folder_.write(relative, content);
}

QString AddonProject::writeMeta(const QString &file, const QJsonObject &meta) const
{
	return writeRaw(QStringLiteral(".opackages_meta/") + file, QJsonDocument(meta).toJson());
}

QJsonObject addonMeta(const QString &storeId, const QString &name, const QJsonArray &files,
	const QJsonArray &assets, const QJsonArray &tabs)
{
	return QJsonObject{{"version", 1}, {"store_id", storeId}, {"addon_name", name}, {"tabs", tabs},
		{"assets", assets}, {"files", files}};
}

QJsonObject fileEntry(const QString &path, int size)
{
	return QJsonObject{{"path", path}, {"size", size}, {"hashsum_file", zeroSum}};
}

QJsonObject assetEntry(const QString &path, const Orvanta::OGUID &guid, int size)
{
	return QJsonObject{{"path", path}, {"guid", QString::fromUtf8(guid.makeString().get())}, {"size", size},
		{"hashsum_file", zeroSum}, {"hashsum_meta", zeroSum}};
}

QJsonObject infoTab(const QString &title, const QString &fieldTitle, const QString &text)
{
	return QJsonObject{
		{"title", title}, {"fields", QJsonArray{QJsonObject{{"title", fieldTitle}, {"text", text}}}}};
}
