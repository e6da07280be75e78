#pragma once

#include <Orvanta/OGUID.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Meta records as the history shows them: named, with information tabs and the sizes of entries.
QJsonObject addonRecord(const QString &storeId, const QString &name, const QJsonArray &files,
	const QJsonArray &assets = {}, const QJsonArray &tabs = {});
QJsonObject sizedFile(const QString &path, int size);
QJsonObject sizedAsset(const QString &path, const Orvanta::OGUID &guid, int size);
// A tab of one titled text.
QJsonObject infoTab(const QString &title, const QString &fieldTitle, const QString &text);

// While it lives, the engine's file system takes the folder holding dataPath as the current project.
class CurrentProject
{
public:
	explicit CurrentProject(const QString &dataPath);
	~CurrentProject();
	CurrentProject(const CurrentProject &) = delete;
	CurrentProject &operator=(const CurrentProject &) = delete;
};
