#pragma once

#include <zedaraveri/as/AssetDatabase.h>

namespace as
{

// A copy of what the asset manager knows, taken on the GUI thread, for work on another thread
// that must test GUIDs without touching the manager. Taking it costs nothing (the data is shared
// until the manager changes); it never changes afterwards.
class AssetStorageState
{
public:
	AssetStorageState() = default;
	explicit AssetStorageState(const AssetDatabase &database) : database_(database) {}

	bool hasAsset(const Orvanta::OGUID &guid) const { return database_.hasAsset(guid); }
	// A runtime of any asset (an asset's own file counts: it is its source runtime).
	bool hasRuntime(const Orvanta::OGUID &guid) const { return database_.hasRuntime(guid); }
	bool hasRuntimeOrFile(const Orvanta::OGUID &guid) const { return hasAsset(guid) || hasRuntime(guid); }
	bool hasFile(const QString &absolutePath) const { return !database_.info(absolutePath).isNull(); }
	Orvanta::OGUID assetGUIDByRuntimeGUID(const Orvanta::OGUID &guid) const { return database_.assetByRuntime(guid).guid(); }
	Asset asset(const Orvanta::OGUID &guid) const { return database_.asset(guid); }
	Asset assetByRuntimeGUID(const Orvanta::OGUID &guid) const { return database_.assetByRuntime(guid); }
	QString rootPath() const { return database_.root(); }

private:
	AssetDatabase database_;
};

} // namespace as
