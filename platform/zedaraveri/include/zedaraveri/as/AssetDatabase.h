#pragma once

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/FileInfo.h>
#include <zedaraveri/as/GuidHash.h>

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

namespace as
{

// The in-memory index of one data folder: assets by GUID, path and runtime GUID, the plain files
// and the folders. A value type whose containers share their data until one side changes, so a
// snapshot handed to the scan's worker costs nothing and never changes under it.
class AssetDatabase
{
public:
	AssetDatabase() = default;
	// root: the data folder, absolute, ending with '/'.
	explicit AssetDatabase(const QString &root) : root_(root) {}

	const QString &root() const { return root_; }

	// Room for this many assets, so that filling the database does not rehash it on the way.
	void reserve(int assets);
	// Adds or replaces (by GUID) an asset; a replaced one leaves its old path and runtimes.
	void insertAsset(const std::shared_ptr<const AssetData> &data);
	// The asset that was removed (null when unknown).
	Asset removeAsset(const Orvanta::OGUID &guid);
	Asset asset(const Orvanta::OGUID &guid) const { return assets_.value(guid); }
	Asset assetByPath(const QString &absolutePath) const;
	Asset assetByRuntime(const Orvanta::OGUID &runtimeGuid) const;
	bool hasAsset(const Orvanta::OGUID &guid) const { return assets_.contains(guid); }
	bool hasRuntime(const Orvanta::OGUID &runtimeGuid) const { return !assetByRuntime(runtimeGuid).isNull(); }
	int assetCount() const { return assets_.size(); }
	const QHash<Orvanta::OGUID, Asset> &assets() const { return assets_; }
	// GUIDs of the assets whose files lie directly in the folder (absolute, no trailing '/').
	QVector<Orvanta::OGUID> assetsInFolder(const QString &folder) const { return byFolder_.value(folder); }
	// The assets of one type, in no order: a listing by type walks them only, not every asset.
	const QSet<Orvanta::OGUID> &assetsOfType(int type) const;

	void insertPlainFile(const FileInfo &info) { plainFiles_.insert(info.path, info); }
	bool removePlainFile(const QString &path) { return plainFiles_.remove(path) > 0; }
	const QHash<QString, FileInfo> &plainFiles() const { return plainFiles_; }

	void insertFolder(const FileInfo &info) { folders_.insert(info.path, info); }
	bool removeFolder(const QString &path) { return folders_.remove(path) > 0; }
	FileInfo folder(const QString &path) const { return folders_.value(path); }
	bool hasFolder(const QString &path) const { return folders_.contains(path); }
	// Sorted by path, so a folder comes right before what it holds.
	const QMap<QString, FileInfo> &folders() const { return folders_; }

	// The file record of an asset of this data folder.
	FileInfo fileInfo(const AssetData &data) const;
	// The record of a file or folder of this data folder by absolute path; null when unknown.
	FileInfo info(const QString &absolutePath) const;

	// Storage class and flags of a path below the root, from where it lies ("core/", "editor2/").
	static int kindOf(const QString &relativePath);
	static bool isSystemPath(const QString &relativePath);

private:
	QString root_;
	QHash<Orvanta::OGUID, Asset> assets_;
	QHash<QString, Orvanta::OGUID> byPath_;
	// Runtime GUID -> asset GUID, but for the runtimes under their asset's own GUID (the asset files
	// themselves), which assets_ answers: one entry less per asset.
	QHash<Orvanta::OGUID, Orvanta::OGUID> byRuntime_;
	QHash<QString, QVector<Orvanta::OGUID>> byFolder_;
	QHash<int, QSet<Orvanta::OGUID>> byType_;
	QHash<QString, FileInfo> plainFiles_;
	QMap<QString, FileInfo> folders_;
};

} // namespace as
