#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace as
{

class Asset;

// Where the asset manager announces the files it knows, so that the engine can find them by GUID:
// an asset's file under the asset's GUID, each generated runtime under its own GUID and each plain
// file under the GUID of its path.
// engine::EngineFileSystem forwards to the engine's file system. Called on the GUI thread, and
// from a scan's worker threads while the scan runs (the GUI side then waits for the scan before
// it changes anything), so never from two threads at once.
class FileSystemInterface
{
public:
	virtual ~FileSystemInterface();

	// Registers (or updates: a new path, new runtimes) the asset's file and runtime files.
	virtual void addAsset(const Asset &asset) = 0;
	// The same for many assets at once (a scan registers a whole project).
	virtual void addAssets(const QVector<Asset> &assets);
	// Forgets the asset's file and runtime files.
	virtual void removeAsset(const Asset &asset) = 0;
	// Plain files (no asset type, no sidecar), by path relative to the data folder `root` (absolute,
	// ending with '/'): each is known by the GUID made from that path. Moving one is removing the
	// old path and adding the new one. The default knows nothing of them.
	virtual void addPlainFiles(const QString &root, const QStringList &relativePaths);
	virtual void removePlainFiles(const QStringList &relativePaths);
	// Forgets everything this bridge registered (the asset manager shuts down).
	virtual void clear() = 0;
};

} // namespace as
