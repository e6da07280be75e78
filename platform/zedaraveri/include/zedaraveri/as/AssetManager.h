#pragma once

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as/AssetStorageState.h>
#include <zedaraveri/as/Collection.h>
#include <zedaraveri/as/FileInfo.h>
#include <zedaraveri/as/MessageInfo.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class AssetsSection;

namespace tbb
{
class Queue;
}

namespace as
{

class AssetOperationChecker;
class FileReader;
struct AssetEvent;
struct ScanProblem;
class FileSystemInterface;
class ImportSystemInterface;
struct PendingImport;

// The editor's asset database over one data folder: every asset file with its GUID, type, sidecar
// and runtimes, the plain files and the folders. init() starts the first scan off the GUI thread
// and initialized() follows once it is applied (also when the scan failed, after one error line).
// Later changes on disk are picked up by a file watcher (switchable) or by the editor's own
// operations, and reported by the signals below, each batch closed by end().
//
// Used on the GUI thread, where its signals arrive too. Lookups answer from memory and never touch
// the disk. The "...Sync" operations (and remove, removeDir, addNew, createDirsRecursively) finish
// a running scan first and are done when they return. Paths are absolute, '/'-separated; where a
// path is taken, one relative to the data folder works too. The file system bridge and the import
// system given to it must outlive shutdown() (an import system that goes earlier is replaced by a
// private one).
class AssetManager : public QObject
{
	Q_OBJECT

public:
	// Kinds of copySync.
	enum CopyMode
	{
		COPY_FILE = 0,
		// For a material: a new material that inherits the source ("parent") instead of a copy of
		// its content; other types are copied as they are.
		COPY_AS_CHILD = 2,
	};

	explicit AssetManager(FileSystemInterface *fileSystem = nullptr, QObject *parent = nullptr);
	~AssetManager() override;

	// Starts the first scan of dataPath. importSystem gives the worker queue and the moment for
	// engine-touching steps (a private queue is made when it is null); fileSystem, when given,
	// replaces the one of the constructor; settings may be null. False when already started.
	bool init(const QString &dataPath, ImportSystemInterface *importSystem, tbb::Queue *globalQueue,
		FileSystemInterface *fileSystem, AssetsSection *settings);
	// Stops the watcher and any running scan, writes the scan index and unregisters everything from
	// the engine's file system. Later operations do nothing.
	void shutdown();
	// The first scan has been applied.
	bool isInitialized() const;
	// The reader sidecars and imported files are read through; set before init().
	void setFileReader(std::shared_ptr<const FileReader> reader);

	// Switching the watcher on after it was off scans again (a folder watch misses files rewritten in
	// place); while it is off, changes wait.
	void activateFileSystemWatcher();
	void deactivateFileSystemWatcher();
	bool isFileSystemWatcherActive() const;
	// The watcher saw changes while it was off; they are scanned when it is switched on again.
	bool hasUnscannedChanges() const;
	// Scans again now, off the GUI thread (once the first imports under way are registered);
	// changes are signalled, then end().
	void rescan();
	// Finishes a running scan and applies its result before returning.
	void waitForScan();
	// A scan runs or its result waits to be applied: the "...Sync" operations would wait for it
	// here. scanEnded() follows.
	bool isScanning() const;

	// The data folder, ending with '/'.
	QString rootPath() const;
	Asset asset(const Orvanta::OGUID &guid) const;
	Asset asset(const QString &path) const;
	// The runtime of that GUID (an asset's own GUID names its source runtime); null when unknown.
	Runtime runtime(const Orvanta::OGUID &guid) const;
	bool hasAsset(const Orvanta::OGUID &guid) const;
	bool hasRuntime(const Orvanta::OGUID &guid) const;
	bool hasDir(const QString &path) const;
	Asset assetByRuntimeGUID(const Orvanta::OGUID &runtimeGuid) const;
	Orvanta::OGUID assetGUIDByRuntimeGUID(const Orvanta::OGUID &runtimeGuid) const;
	// ASSET_TYPE_UNKNOWN (0) for an unknown GUID.
	int assetType(const Orvanta::OGUID &guid) const;
	// The asset file's path; "" for anything but an asset GUID.
	QString filePath(const Orvanta::OGUID &guid) const;
	QString filePath(const Asset &asset) const { return asset.path(); }
	FileInfo fileInfo(const Orvanta::OGUID &guid) const;
	// The record of a folder (or file) by path; null when unknown.
	FileInfo dirInfo(const QString &path) const;
	// The asset file's name without folder and extension.
	QString baseName(const Orvanta::OGUID &guid) const;
	bool isCore(const Orvanta::OGUID &guid) const;
	bool isWritable(const Orvanta::OGUID &guid) const;
	// Sorted by path.
	Orvanta::Vector<Asset> assets() const;
	// Every asset in no set order, for callers that keep a few and order those themselves: sorting
	// a large project's whole copy by path costs more than the rest of their work.
	Orvanta::Vector<Asset> unorderedAssets() const;
	// The assets of one type, sorted by path: what most callers want, without copying and sorting
	// the whole project.
	Orvanta::Vector<Asset> assets(int type) const;
	// The same in no set order, for callers that only register each one.
	Orvanta::Vector<Asset> unorderedAssets(int type) const;
	Orvanta::Vector<FileInfo> dirs() const;
	// The assets directly in a folder, sorted by path.
	Orvanta::Vector<Orvanta::OGUID> assetGUIDsForDirectory(const QString &path) const;
	// Every folder below a folder (not the folder itself), sorted.
	QStringList getDirPathsRecursive(const QString &path) const;
	int getNumAssets() const;
	// Why the last import of a blocked asset failed; "" for an asset that is not blocked.
	QString importError(const Orvanta::OGUID &guid) const;
	// The plain files (no asset type: nothing to import) directly in a folder, sorted by path.
	QVector<FileInfo> plainFilesForDirectory(const QString &path) const;
	// Every asset file and plain file (not sidecars, runtimes or folders).
	void enumFiles(const std::function<void(const FileInfo &)> &callback) const;
	AssetStorageState getAssetStorageState() const;

	// Imports a file of the data folder: sidecar and runtimes are created. The asset's GUID, or
	// empty when the file cannot be imported (reason logged). An asset already known is reimported.
	Orvanta::OGUID importSync(const QString &path, const Collection &params);
	// Makes the runtimes again; params replace the import parameters unless empty. Returns the GUID
	// (empty on failure). reimport() does the work on the worker queue; when it started (true),
	// pipelineEnded() and end() follow, with changed() between them when the asset was made again.
	Orvanta::OGUID reimportSync(const Orvanta::OGUID &guid, const Collection &params);
	bool reimport(const Orvanta::OGUID &guid, const Collection &params);
	// importSync() with the file work (reading the file, writing runtimes and sidecar) on the worker
	// queue and the registration on this object's thread. When it started (true), pipelineEnded(),
	// importSync()'s signals and end() follow, then done gets the asset's GUID (empty when nothing
	// came of it). False, with the reason logged, when it cannot start; done is then not called.
	// One asked for while a scan is under way starts once the scan has ended, as importSync() would
	// after waiting for it, without holding this thread meanwhile.
	using ImportDone = std::function<void(const Orvanta::OGUID &guid)>;
	bool import(const QString &path, const Collection &params, ImportDone done);
	// Deletes the asset file, its sidecar and its runtimes, unless a checker forbids it.
	bool removeSync(const Orvanta::OGUID &guid);
	bool remove(const Orvanta::OGUID &guid) { return removeSync(guid); }
	// Deletes a folder below the data folder with everything in it.
	bool removeDir(const QString &path);
	// Renames or moves an asset with its sidecar; the new path must be free and keep the extension.
	bool moveSync(const Orvanta::OGUID &guid, const QString &newPath);
	bool moveDirSync(const QString &from, const QString &to);
	// Copies an asset to a new asset; a target without the source's extension gets it, a taken
	// name gets a number ("name_1.mat"). The new asset's GUID, or empty on failure.
	Orvanta::OGUID copySync(const Orvanta::OGUID &guid, const QString &targetPath, int mode);
	// Files put into the data folder by someone else (a package import): taken in with the sidecar
	// they brought, or imported when they have none.
	void addNew(const Orvanta::Vector<QString> &files);
	bool createDirsRecursively(const QString &path);
	bool setRuntimeCustomParametersSync(const Orvanta::OGUID &runtimeGuid, const Collection &params);

	Orvanta::Vector<MessageInfo> checkRemove(const Orvanta::Vector<Orvanta::OGUID> &guids,
		const Orvanta::Vector<QString> &folders) const;
	// Not owned; the caller removes it before deleting it.
	void addOperationChecker(AssetOperationChecker *checker);
	void removeOperationChecker(AssetOperationChecker *checker);

Q_SIGNALS:
	void added(const Orvanta::OGUID &guid);
	// The asset is still known while this is delivered.
	void aboutToBeRemoved(const Orvanta::OGUID &guid);
	void removed(const as::Asset &asset, const QString &path);
	void changed(const Orvanta::OGUID &guid);
	void moved(const Orvanta::OGUID &guid, const QString &path);
	void dirAdded(const as::FileInfo &info);
	void dirRemoved(const as::FileInfo &info);
	void dirMoved(const QString &from, const QString &to);
	// A scan found plain files added or gone.
	void plainFilesChanged();
	// Closes every batch of the signals above.
	void end();
	void progress(int value);
	void pipelineStarted(int actionType, const QString &text);
	void pipelineEnded(int actionType, const QString &text);
	void validateFailed(const as::Asset &asset);
	void initialized();
	// A scan's result was applied (its signals came first), or the scan failed or was cancelled.
	void scanEnded();

private:
	struct Private;
	class ScanJob;
	friend class ScanJob;

	void startScan(bool first);
	void takeScanResult();
	void applyWhenPossible();
	void applyScan();
	// Starts the scan that was asked for while another scan or a first import was under way.
	void startPendingScan();
	void emitEvents(const QVector<AssetEvent> &events);
	void logProblems(const QVector<ScanProblem> &problems);
	void watchFolders();
	void onFolderChanged();
	QString absolute(const QString &path) const;
	bool isInsideRoot(const QString &absolutePath) const;
	bool forbidden(const Orvanta::Vector<MessageInfo> &messages, const QString &what) const;
	void beforeOperation();
	Orvanta::OGUID importFile(const QString &absolutePath, const Collection &params, QVector<FileInfo> *createdFolders,
		bool *valid);
	bool prepareImport(const QString &absolutePath, const Collection &params, PendingImport *pending);
	Orvanta::OGUID finishImport(const PendingImport &pending, QVector<FileInfo> *createdFolders, bool *valid);
	void announceImport(const Orvanta::OGUID &guid, const QVector<FileInfo> &createdFolders, bool valid);
	void finishAsyncImport(const std::shared_ptr<PendingImport> &pending, const ImportDone &done);
	bool startReimport(const Orvanta::OGUID &guid, const Collection &params, ImportDone done);
	bool gpuCompression() const;
	ImportSystemInterface *importSystem();
	void publish(const std::shared_ptr<const AssetData> &data);
	void unpublish(const Asset &asset);
	void announcePlainFiles(const QStringList &gone, const QStringList &come);
	void addFolders(const QString &absoluteFolder, QVector<FileInfo> *created);
	bool finishReimport(const Orvanta::OGUID &guid, const QString &path, std::shared_ptr<const AssetData> data, bool valid,
		const QString &importError);

	std::unique_ptr<Private> d_;
};

AssetManager *createAssetManager(FileSystemInterface *fileSystem, QObject *parent);
void destroyAssetManager(AssetManager *manager);

} // namespace as
