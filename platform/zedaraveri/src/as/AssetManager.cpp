#include <zedaraveri/as/AssetManager.h>

#include "AssetManagerPrivate.h"

#include <zedaraveri/as/AssetIndex.h>
#include <zedaraveri/as/AssetOperationChecker.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/FileSystemInterface.h>
#include <zedaraveri/settings/AssetsSection.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/Log.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace as
{

AssetManager::AssetManager(FileSystemInterface *fileSystem, QObject *parent)
	: QObject(parent)
	, d_(std::make_unique<Private>())
{
	registerMetaTypes();
	d_->fileSystem = fileSystem;
	d_->applyRetry.setSingleShot(true);
	d_->applyRetry.setInterval(10);
	connect(&d_->applyRetry, &QTimer::timeout, this, &AssetManager::applyWhenPossible);
	// Saving a file touches its folder several times; one scan after the burst is enough.
	d_->rescanDelay.setSingleShot(true);
	d_->rescanDelay.setInterval(200);
	connect(&d_->rescanDelay, &QTimer::timeout, this, &AssetManager::rescan);
	connect(this, &AssetManager::scanEnded, this, [this] {
		// Whoever asked waits for done: one that cannot start now still gets its answer.
		const QVector<Private::ImportAfterScan> waiting = std::exchange(d_->importsAfterScan, {});
		for (const Private::ImportAfterScan &request : waiting)
			if (!import(request.path, request.params, request.done) && request.done && !d_->shutDown)
				request.done({});
	});
}

AssetManager::~AssetManager()
{
	shutdown();
}

AssetManager *createAssetManager(FileSystemInterface *fileSystem, QObject *parent)
{
	return new AssetManager(fileSystem, parent);
}

void destroyAssetManager(AssetManager *manager)
{
	delete manager;
}

bool AssetManager::init(const QString &dataPath, ImportSystemInterface *importSystem, tbb::Queue *globalQueue,
	FileSystemInterface *fileSystem, AssetsSection *settings)
{
	if (d_->started || d_->shutDown)
		return false;
	d_->started = true;
	QString root = cleanPath(QFileInfo(dataPath).absoluteFilePath());
	if (!root.endsWith(QLatin1Char('/')))
		root += QLatin1Char('/');
	d_->root = root;
	d_->database = AssetDatabase(root);
	d_->globalQueue = globalQueue;
	d_->settings = settings;
	if (fileSystem)
		d_->fileSystem = fileSystem;
	d_->importSystem = importSystem;
	startScan(true);
	return true;
}

void AssetManager::shutdown()
{
	if (d_->shutDown)
		return;
	d_->shutDown = true;
	d_->importsAfterScan.clear();
	d_->watcherActive = false;
	d_->rescanDelay.stop();
	d_->applyRetry.stop();
	if (d_->scanJob)
	{
		d_->scanJob->cancel();
		std::unique_lock<std::mutex> lock(d_->scan->mutex);
		d_->scan->finishedChanged.wait(lock, [this] { return d_->scan->finished; });
	}
	d_->scan.reset();
	d_->scanJob.reset();
	for (const std::shared_ptr<WorkerJob> &job : d_->reimports)
	{
		job->cancel();
		job->waitFinished();
	}
	d_->reimports.clear();
	for (const std::shared_ptr<WorkerJob> &job : d_->imports)
	{
		job->cancel();
		job->waitFinished();
	}
	d_->imports.clear();
	d_->ready.reset();
	if (d_->updateBegun && d_->importSystem)
		d_->importSystem->endUpdate();
	d_->updateBegun = false;
	delete d_->watcher;
	d_->watcher = nullptr;
	if (d_->dirty && d_->initialized)
	{
		QString error;
		if (!AssetIndex::save(d_->database, &error))
			Orvanta::Log::warning("[Asset Manager] The scan index is not saved: %s\n", error.toUtf8().constData());
	}
	if (d_->fileSystem)
		d_->fileSystem->clear();
	d_->ownImportSystem.reset();
	d_->importSystem = nullptr;
}

ImportSystemInterface *AssetManager::importSystem()
{
	if (!d_->importSystem)
	{
		if (!d_->ownImportSystem)
			d_->ownImportSystem = std::make_unique<ImportSystem>(d_->globalQueue, nullptr, nullptr, std::function<bool()>());
		d_->importSystem = d_->ownImportSystem.get();
	}
	return d_->importSystem;
}

bool AssetManager::isInitialized() const
{
	return d_->initialized;
}

void AssetManager::setFileReader(std::shared_ptr<const FileReader> reader)
{
	if (reader)
		d_->reader = std::move(reader);
}

// ---- the file watcher

void AssetManager::activateFileSystemWatcher()
{
	if (d_->shutDown)
		return;
	const bool wasActive = d_->watcherActive;
	d_->watcherActive = true;
	watchFolders();
	// A folder watch misses files written in place, so coming back from "off" always looks again;
	// with the index that costs one stat per file, off the GUI thread.
	if (d_->initialized && (!wasActive || d_->changesWhileInactive))
	{
		d_->changesWhileInactive = false;
		d_->rescanDelay.start();
	}
}

void AssetManager::deactivateFileSystemWatcher()
{
	d_->watcherActive = false;
	if (d_->rescanDelay.isActive())
	{
		d_->rescanDelay.stop();
		d_->changesWhileInactive = true;
	}
}

bool AssetManager::isFileSystemWatcherActive() const
{
	return d_->watcherActive;
}

bool AssetManager::hasUnscannedChanges() const
{
	return d_->changesWhileInactive;
}

void AssetManager::watchFolders()
{
	// Folders are watched once the first scan has listed them; until then there is nothing to follow.
	if (!d_->initialized || d_->shutDown || !d_->watcherActive)
		return;
	if (!d_->watcher)
	{
		d_->watcher = new QFileSystemWatcher(this);
		connect(d_->watcher, &QFileSystemWatcher::directoryChanged, this, &AssetManager::onFolderChanged);
	}
	QStringList toAdd;
	for (auto it = d_->database.folders().constBegin(); it != d_->database.folders().constEnd(); ++it)
		if (!d_->watched.contains(it.key()))
			toAdd.append(it.key());
	QStringList toRemove;
	for (const QString &path : qAsConst(d_->watched))
		if (!d_->database.hasFolder(path))
			toRemove.append(path);
	if (!toRemove.isEmpty())
	{
		d_->watcher->removePaths(toRemove);
		for (const QString &path : toRemove)
			d_->watched.remove(path);
	}
	if (toAdd.isEmpty())
		return;
	const QStringList failed = d_->watcher->addPaths(toAdd);
	for (const QString &path : toAdd)
		d_->watched.insert(path);
	if (!failed.isEmpty() && !d_->watchLimitLogged)
	{
		d_->watchLimitLogged = true;
		Orvanta::Log::warning("[Asset Manager] The file watcher cannot follow %d folders (a system limit): changes there "
							  "are found by the next scan.\n",
			failed.size());
	}
}

void AssetManager::onFolderChanged()
{
	if (d_->shutDown)
		return;
	if (!d_->watcherActive)
	{
		d_->changesWhileInactive = true;
		return;
	}
	d_->rescanDelay.start();
}

// ---- lookups

QString AssetManager::rootPath() const
{
	return d_->root;
}

QString AssetManager::absolute(const QString &path) const
{
	if (path.isEmpty())
		return path;
	QString result = QDir::isRelativePath(path) ? d_->root + path : path;
	result = cleanPath(result);
	return result;
}

bool AssetManager::isInsideRoot(const QString &absolutePath) const
{
	return !d_->root.isEmpty() && absolutePath.startsWith(d_->root) && absolutePath.size() > d_->root.size();
}

Asset AssetManager::asset(const Orvanta::OGUID &guid) const
{
	return d_->database.asset(guid);
}

Asset AssetManager::asset(const QString &path) const
{
	return d_->database.assetByPath(absolute(path));
}

Runtime AssetManager::runtime(const Orvanta::OGUID &guid) const
{
	return d_->database.assetByRuntime(guid).findRuntime(guid);
}

bool AssetManager::hasAsset(const Orvanta::OGUID &guid) const
{
	return d_->database.hasAsset(guid);
}

bool AssetManager::hasRuntime(const Orvanta::OGUID &guid) const
{
	return d_->database.hasRuntime(guid);
}

bool AssetManager::hasDir(const QString &path) const
{
	return d_->database.hasFolder(absolute(path));
}

Asset AssetManager::assetByRuntimeGUID(const Orvanta::OGUID &runtimeGuid) const
{
	return d_->database.assetByRuntime(runtimeGuid);
}

Orvanta::OGUID AssetManager::assetGUIDByRuntimeGUID(const Orvanta::OGUID &runtimeGuid) const
{
	return d_->database.assetByRuntime(runtimeGuid).guid();
}

int AssetManager::assetType(const Orvanta::OGUID &guid) const
{
	return d_->database.asset(guid).type();
}

QString AssetManager::filePath(const Orvanta::OGUID &guid) const
{
	return d_->database.asset(guid).path();
}

FileInfo AssetManager::fileInfo(const Orvanta::OGUID &guid) const
{
	const Asset a = d_->database.asset(guid);
	return a.isNull() ? FileInfo() : d_->database.info(a.path());
}

FileInfo AssetManager::dirInfo(const QString &path) const
{
	return d_->database.info(absolute(path));
}

QString AssetManager::baseName(const Orvanta::OGUID &guid) const
{
	const Asset a = d_->database.asset(guid);
	return a.isNull() ? QString() : completeBaseName(a.path());
}

bool AssetManager::isCore(const Orvanta::OGUID &guid) const
{
	return d_->database.asset(guid).isCore();
}

bool AssetManager::isWritable(const Orvanta::OGUID &guid) const
{
	const Asset a = d_->database.asset(guid);
	return !a.isNull() && !a.isReadOnly();
}

namespace
{

// Copies every asset, in the database's own order.
Orvanta::Vector<Asset> everyAsset(const AssetDatabase &database)
{
	Orvanta::Vector<Asset> result;
	result.reserve(database.assets().size());
	for (const Asset &a : database.assets())
		result.append(a);
	return result;
}

void sortByPath(Orvanta::Vector<Asset> &assets)
{
	std::sort(assets.begin(), assets.end(), [](const Asset &a, const Asset &b) { return a.path() < b.path(); });
}

} // namespace

Orvanta::Vector<Asset> AssetManager::assets() const
{
	Orvanta::Vector<Asset> result = everyAsset(d_->database);
	sortByPath(result);
	return result;
}

Orvanta::Vector<Asset> AssetManager::unorderedAssets() const
{
	return everyAsset(d_->database);
}

Orvanta::Vector<Asset> AssetManager::assets(int type) const
{
	Orvanta::Vector<Asset> result = unorderedAssets(type);
	sortByPath(result);
	return result;
}

Orvanta::Vector<Asset> AssetManager::unorderedAssets(int type) const
{
	const QSet<Orvanta::OGUID> &ofType = d_->database.assetsOfType(type);
	Orvanta::Vector<Asset> result;
	result.reserve(ofType.size());
	for (const Orvanta::OGUID &guid : ofType)
		result.append(d_->database.asset(guid));
	return result;
}

Orvanta::Vector<FileInfo> AssetManager::dirs() const
{
	Orvanta::Vector<FileInfo> result;
	result.reserve(d_->database.folders().size());
	for (const FileInfo &info : d_->database.folders())
		result.append(info);
	return result;
}

Orvanta::Vector<Orvanta::OGUID> AssetManager::assetGUIDsForDirectory(const QString &path) const
{
	QVector<Orvanta::OGUID> guids = d_->database.assetsInFolder(absolute(path));
	std::sort(guids.begin(), guids.end(), [this](const Orvanta::OGUID &a, const Orvanta::OGUID &b) {
		return d_->database.asset(a).path() < d_->database.asset(b).path();
	});
	Orvanta::Vector<Orvanta::OGUID> result;
	result.reserve(guids.size());
	for (const Orvanta::OGUID &guid : guids)
		result.append(guid);
	return result;
}

QStringList AssetManager::getDirPathsRecursive(const QString &path) const
{
	const QString prefix = absolute(path) + QLatin1Char('/');
	QStringList result;
	const auto &folders = d_->database.folders();
	for (auto it = folders.lowerBound(prefix); it != folders.constEnd() && it.key().startsWith(prefix); ++it)
		result.append(it.key());
	return result;
}

int AssetManager::getNumAssets() const
{
	return d_->database.assetCount();
}

QString AssetManager::importError(const Orvanta::OGUID &guid) const
{
	const Asset a = d_->database.asset(guid);
	if (!a.isBlocked())
		return QString();
	const QString reason = d_->importErrors.value(guid);
	// Blocked by an earlier session: the index keeps the flag, not the words.
	return reason.isEmpty() ? tr("The last import of this file failed; import it again to see why.") : reason;
}

QVector<FileInfo> AssetManager::plainFilesForDirectory(const QString &path) const
{
	const QString folder = absolute(path);
	QVector<FileInfo> result;
	for (const FileInfo &info : d_->database.plainFiles())
		if (parentPath(info.path) == folder)
			result.append(info);
	std::sort(result.begin(), result.end(), [](const FileInfo &a, const FileInfo &b) { return a.path < b.path; });
	return result;
}

void AssetManager::enumFiles(const std::function<void(const FileInfo &)> &callback) const
{
	for (const Asset &a : d_->database.assets())
		callback(d_->database.fileInfo(*a.data()));
	for (const FileInfo &info : d_->database.plainFiles())
		callback(info);
}

AssetStorageState AssetManager::getAssetStorageState() const
{
	return AssetStorageState(d_->database);
}

// ---- operation checkers

Orvanta::Vector<MessageInfo> AssetManager::checkRemove(const Orvanta::Vector<Orvanta::OGUID> &guids,
	const Orvanta::Vector<QString> &folders) const
{
	Orvanta::Vector<MessageInfo> messages;
	for (const AssetOperationChecker *checker : d_->checkers)
		messages.append(checker->checkRemove(*this, guids, folders));
	return messages;
}

void AssetManager::addOperationChecker(AssetOperationChecker *checker)
{
	if (checker && !d_->checkers.contains(checker))
		d_->checkers.append(checker);
}

void AssetManager::removeOperationChecker(AssetOperationChecker *checker)
{
	d_->checkers.removeAll(checker);
}

bool AssetManager::forbidden(const Orvanta::Vector<MessageInfo> &messages, const QString &what) const
{
	for (const MessageInfo &message : messages)
	{
		if (message.level != MessageInfo::LEVEL_FORBIDDEN)
			continue;
		Orvanta::Log::warning("[Asset Manager] %s is refused: %s\n", what.toUtf8().constData(), message.text.toUtf8().constData());
		return true;
	}
	return false;
}

void AssetManager::beforeOperation()
{
	for (AssetOperationChecker *checker : d_->checkers)
		checker->beforeOperation();
}

void AssetManager::logProblems(const QVector<ScanProblem> &problems)
{
	for (const ScanProblem &problem : problems)
	{
		// Each problem once per session: a watcher rescan must not repeat what was said.
		if (d_->logged.contains(problem.message))
			continue;
		d_->logged.insert(problem.message);
		const QByteArray line = problem.message.toUtf8();
		if (problem.isError())
			Orvanta::Log::error("%s\n", line.constData());
		else
			Orvanta::Log::warning("%s\n", line.constData());
	}
}

} // namespace as
