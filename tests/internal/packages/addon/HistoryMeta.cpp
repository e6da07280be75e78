#include "HistoryMeta.h"

#include <Orvanta/FileSystem.h>

namespace
{
const QString zeroSum = QString(64, QLatin1Char('0'));
}

QJsonObject addonRecord(const QString &storeId, const QString &name, const QJsonArray &files,
	const QJsonArray &assets, const QJsonArray &tabs)
{
	return QJsonObject{{"version", 1}, {"store_id", storeId}, {"addon_name", name}, {"tabs", tabs},
		{"assets", assets}, {"files", files}};
}

QJsonObject sizedFile(const QString &path, int size)
{
	return QJsonObject{{"path", path}, {"size", size}, {"hashsum_file", zeroSum}};
}

QJsonObject sizedAsset(const QString &path, const Orvanta::OGUID &guid, int size)
{
	return QJsonObject{{"path", path}, {"guid", QString::fromUtf8(guid.makeString().get())}, {"size", size},
		{"hashsum_file", zeroSum}, {"hashsum_meta", zeroSum}};
}

QJsonObject infoTab(const QString &title, const QString &fieldTitle, const QString &text)
{
	return QJsonObject{
		{"title", title}, {"fields", QJsonArray{QJsonObject{{"title", fieldTitle}, {"text", text}}}}};
}

CurrentProject::CurrentProject(const QString &dataPath)
{
	Orvanta::FileSystem::setDataPath(dataPath.toUtf8().constData());
}

CurrentProject::~CurrentProject()
{
	Orvanta::FileSystem::setDataPath("");
}
