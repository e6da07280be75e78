#pragma once

#include "TestProject.h"

#include <packages/addon/Manager.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>

// A project folder (its data folder from TestProject) with add-on meta files in ".opackages_meta"
// and an asset manager over it, opened on demand.
class AddonProject
{
public:
	// The project root, ending with '/'; TestProject's folder, with "data/" inside it.
	QString root() const;
	QString path(const QString &relative) const { return root() + relative; }
	bool exists(const QString &relative) const;
	// Writes a file under the project root (creating its folders); returns its absolute path.
	QString write(const QString &relative, const QByteArray &content = "content") const;
	// Writes ".opackages_meta/<name>".
	QString writeMeta(const QString &name, const QJsonObject &meta) const;

	// The asset manager, opened on the first call (so files written before it are scanned).
	as::AssetManager &assets();

	TestProject project;

private:
	std::unique_ptr<as::AssetManager> assets_;
};

// A version 1 meta record with those assets (each a path and a GUID text) and plain files.
QJsonObject addonMeta(const QString &store_id, const QJsonArray &assets, const QStringList &files);
QJsonObject assetEntry(const QString &path, const QString &guid);

// The add-on manager over the project and its asset manager.
addon::Manager managerOf(AddonProject &project);
// The GUID text of an asset of the data folder.
QString guidOf(AddonProject &project, const QString &dataPath);
