#pragma once

#include "TempFolder.h"

#include <Orvanta/OGUID.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// A project folder ("<tmp>/" with "data/") that the engine's file system takes as the current
// project while the object lives, with helpers to write add-on meta files into ".opackages_meta/".
class AddonProject
{
public:
	AddonProject();
	~AddonProject();
	AddonProject(const AddonProject &) = delete;
	AddonProject &operator=(const AddonProject &) = delete;

	// Absolute, ending with '/'.
	QString root() const { return root_; }
	QString dataRoot() const { return root_ + QStringLiteral("data/"); }
	QString path(const QString &relative) const { return root_ + relative; }
	bool exists(const QString &relative) const;
	// A file of that many bytes (relative to the project root).
	QString write(const QString &relative, int size = 4) const;
	QString writeRaw(const QString &relative, const QByteArray &content) const;
	// ".opackages_meta/<file>".
	QString writeMeta(const QString &file, const QJsonObject &meta) const;

private:
	TempFolder folder_;
	QString root_;
};

// One meta record of the current format.
QJsonObject addonMeta(const QString &storeId, const QString &name, const QJsonArray &files,
	const QJsonArray &assets = {}, const QJsonArray &tabs = {});
QJsonObject fileEntry(const QString &path, int size);
QJsonObject assetEntry(const QString &path, const Orvanta::OGUID &guid, int size);
// A tab of one titled text.
QJsonObject infoTab(const QString &title, const QString &fieldTitle, const QString &text);
