#pragma once

#include "AssetDiff.h"
#include "AssetImporter.h"
#include "AssetScanner.h"
#include "WorkerJob.h"

#include <zedaraveri/as/AssetDatabase.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/FileReader.h>
#include <zedaraveri/as/ImportSystem.h>

#include <QFileSystemWatcher>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace as
{

// Tells the file system bridge which plain files went and which came (absolute paths below root).
// Removals go first: a path that a new file takes over keeps the new file's GUID.
void announcePlainFiles(FileSystemInterface &fileSystem, const QString &root, const QStringList &gone,
	const QStringList &come);

// A first import of one file: what the GUI thread read and decided (sidecar, GUID), then what the
// file work made of it.
struct PendingImport
{
	QString absolutePath;
	QString relative;
	QString metaPath;
	MetaData meta;
	bool hadSidecar = false;
	bool writable = true;
	ImportRequest request;
	ImportOutcome outcome;
	// The sidecar was written; otherwise error says why and the runtimes are gone again.
	bool written = false;
	QString error;
};

// What a scan job hands to the GUI thread.
struct ScanOutput
{
	bool first = false;
	ScanResult result;
	// The state the scan compared with (the last session's index for the first scan).
	AssetDatabase previous;
	QVector<AssetEvent> events;
	// The scan wrote the index (it changed, or there was none).
	bool indexSaved = false;
};

// Shared by a scan job and the manager: the job's result, and whether the job is over.
struct ScanMailbox
{
	std::mutex mutex;
	std::condition_variable finishedChanged;
	bool finished = false;
	std::unique_ptr<ScanOutput> output;
};

struct AssetManager::Private
{
	FileSystemInterface *fileSystem = nullptr;
	// The editor's import system; it may go before the manager, so it is watched.
	QPointer<ImportSystemInterface> importSystem;
	std::unique_ptr<ImportSystem> ownImportSystem;
	tbb::Queue *globalQueue = nullptr;
	AssetsSection *settings = nullptr;
	std::shared_ptr<const FileReader> reader = std::make_shared<FileReader>();

	QString root;
	AssetDatabase database;
	bool started = false;
	bool initialized = false;
	bool shutDown = false;
	// Operations changed the database since the index was last written.
	bool dirty = false;

	std::shared_ptr<ScanMailbox> scan;
	std::shared_ptr<tbb::JobInterface> scanJob;
	bool rescanPending = false;
	std::unique_ptr<ScanOutput> ready;
	// The engine-touching step of applying a scan was begun and waits for the predicate.
	bool updateBegun = false;
	QTimer applyRetry;

	QFileSystemWatcher *watcher = nullptr;
	QSet<QString> watched;
	bool watcherActive = false;
	bool changesWhileInactive = false;
	bool watchLimitLogged = false;
	QTimer rescanDelay;

	QSet<QString> logged;
	// The reason of the last failed import, per asset; read only while the asset is blocked.
	QHash<Orvanta::OGUID, QString> importErrors;
	QVector<AssetOperationChecker *> checkers;
	// Reimports running on the worker queue.
	QVector<std::shared_ptr<WorkerJob>> reimports;
	// First imports running on the worker queue, by absolute path: a second import of the same
	// file waits for the first.
	QHash<QString, std::shared_ptr<WorkerJob>> imports;
	// First imports asked for while a scan ran, started in turn once it has ended.
	struct ImportAfterScan
	{
		QString path;
		Collection params;
		ImportDone done;
	};
	QVector<ImportAfterScan> importsAfterScan;
};

} // namespace as
