#include <zedaraveri/as/AssetManager.h>

#include "AssetManagerPrivate.h"
#include "AssetRegistrar.h"

#include <zedaraveri/as/AssetIndex.h>
#include <zedaraveri/as/FileSystemInterface.h>
#include <zedaraveri/as/PipelineAction.h>
#include <zedaraveri/settings/AssetsSection.h>
#include <zedaraveri/tbb/Job.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/Log.h>

#include <QMetaObject>

#include <future>
#include <thread>

namespace as
{

// One scan on the import system's worker queue. It reports progress through queued calls to the
// manager, leaves its result in the mailbox and, when it leaves the queue (also when it never
// ran), asks the manager to take the result.
class AssetManager::ScanJob : public tbb::Job
{
public:
	ScanJob(AssetManager *manager, std::shared_ptr<ScanMailbox> mailbox, bool first, AssetDatabase previous)
		: manager_(manager)
		, mailbox_(std::move(mailbox))
		, first_(first)
		, previous_(std::move(previous))
		, root_(manager->d_->root)
		, reader_(manager->d_->reader)
		, gpuCompression_(!manager->d_->settings || manager->d_->settings->getGPUCompression())
		, fileSystem_(manager->d_->fileSystem)
	{
	}

protected:
	bool work() override
	{
		auto output = std::make_unique<ScanOutput>();
		output->first = first_;
		const QString root = root_;
		post([root](AssetManager *m) { emit m->pipelineStarted(PIPELINE_SCAN, root); });
		// The first scan compares with the index of the last session. It is read while the disk is
		// walked, and the engine learns its assets meanwhile; the scan's differences correct that.
		// The registration goes on while the scan compares: both only read the index.
		AssetDatabase indexed;
		bool indexLoaded = false;
		std::promise<void> indexRead;
		std::future<void> indexReady = indexRead.get_future();
		// Before the index thread, so that it outlives the thread's use of it.
		std::unique_ptr<AssetRegistrar> registrar;
		std::thread indexThread;
		// Whatever happens below, the helper thread is waited for before its data goes away.
		struct Joiner
		{
			std::thread &thread;
			~Joiner()
			{
				if (thread.joinable())
					thread.join();
			}
		} joiner{indexThread};
		if (first_)
		{
			// The engine registers each batch of the index while the next is read.
			if (fileSystem_)
				registrar = std::make_unique<AssetRegistrar>(fileSystem_);
			indexThread = std::thread([this, &indexed, &indexLoaded, &indexRead, &registrar] {
				AssetIndex::Batches batches;
				if (registrar)
					batches = [&registrar](const QVector<Asset> &batch) { registrar->add(batch); };
				indexLoaded = AssetIndex::load(root_, &indexed, nullptr, batches);
				indexRead.set_value();
				if (registrar)
				{
					registrar->finish();
					if (!indexLoaded)
						registrar->undo();
				}
			});
		}
		else
		{
			indexRead.set_value();
		}
		auto previous = [this, &indexReady, &indexed, &indexLoaded] {
			indexReady.wait();
			return indexLoaded ? indexed : previous_;
		};
		AssetScanner::Options options;
		options.root = root_;
		options.reader = reader_.get();
		options.gpuCompression = gpuCompression_;
		options.cancelled = [this] { return isCanceled(); };
		options.progress = [this](int value) { post([value](AssetManager *m) { emit m->progress(value); }); };
		options.importBatch = [this](bool started, const QString &text) {
			if (started)
				post([text](AssetManager *m) { emit m->pipelineStarted(PIPELINE_IMPORT, text); });
			else
				post([text](AssetManager *m) { emit m->pipelineEnded(PIPELINE_IMPORT, text); });
		};
		AssetScanner scanner(options);
		output->result = scanner.run(previous);
		output->previous = previous();
		if (indexThread.joinable())
			indexThread.join();
		previous_ = AssetDatabase();
		indexed = AssetDatabase();
		if (output->result.ok)
		{
			output->events = AssetDiff::compute(output->previous, output->result.database, !first_);
			// New and changed assets reach the engine from here; removals wait for the GUI thread,
			// after their aboutToBeRemoved.
			if (fileSystem_)
			{
				QVector<Asset> changed;
				for (const AssetEvent &event : output->events)
					if (event.kind == AssetEvent::ADDED || event.kind == AssetEvent::MOVED || event.kind == AssetEvent::CHANGED)
						changed.append(event.asset);
				fileSystem_->addAssets(changed);
				// Plain files have no events: the engine learns them from the difference of the lists.
				QStringList gone;
				QStringList come;
				const QHash<QString, FileInfo> &before = output->previous.plainFiles();
				const QHash<QString, FileInfo> &after = output->result.database.plainFiles();
				for (auto it = before.constBegin(); it != before.constEnd(); ++it)
					if (!after.contains(it.key()))
						gone.append(it.key());
				for (auto it = after.constBegin(); it != after.constEnd(); ++it)
					if (!before.contains(it.key()))
						come.append(it.key());
				as::announcePlainFiles(*fileSystem_, root_, gone, come);
			}
			QString error;
			// The index holds assets only: a scan that changed none leaves it as it is.
			output->indexSaved = (first_ && !indexLoaded) || !output->events.isEmpty();
			if (output->indexSaved && !AssetIndex::save(output->result.database, &error))
				output->result.problems.append({ScanProblem::WRITE_FAILED, AssetIndex::path(root_),
					QStringLiteral("[Asset Manager] The scan index is not saved: %1").arg(error)});
			// The old state is needed only for removal signals; freed here, not on the GUI thread.
			bool removals = false;
			for (const AssetEvent &event : output->events)
				removals = removals || event.kind == AssetEvent::REMOVED;
			if (!removals)
				output->previous = AssetDatabase();
		}
		post([root](AssetManager *m) { emit m->pipelineEnded(PIPELINE_SCAN, root); });
		const bool ok = output->result.ok;
		std::lock_guard<std::mutex> lock(mailbox_->mutex);
		mailbox_->output = std::move(output);
		return ok;
	}

public:
	void finish(std::shared_ptr<tbb::JobInterface> self) override
	{
		{
			// Posted before the job counts as finished: shutdown() may destroy the manager as soon
			// as it does. The lock keeps the answer from being taken before the flag is set.
			std::lock_guard<std::mutex> lock(mailbox_->mutex);
			std::shared_ptr<ScanMailbox> mailbox = mailbox_;
			AssetManager *manager = manager_;
			QMetaObject::invokeMethod(manager_, [manager, mailbox] {
				if (manager->d_->scan == mailbox)
					manager->takeScanResult();
			}, Qt::QueuedConnection);
			mailbox_->finished = true;
		}
		mailbox_->finishedChanged.notify_all();
		tbb::Job::finish(std::move(self));
	}

private:
	// The manager outlives the job: shutdown() waits for it before the manager goes away.
	void post(std::function<void(AssetManager *)> call)
	{
		AssetManager *manager = manager_;
		QMetaObject::invokeMethod(manager_, [manager, call] { call(manager); }, Qt::QueuedConnection);
	}

	AssetManager *manager_;
	std::shared_ptr<ScanMailbox> mailbox_;
	bool first_;
	AssetDatabase previous_;
	QString root_;
	std::shared_ptr<const FileReader> reader_;
	bool gpuCompression_;
	FileSystemInterface *fileSystem_;
};

void announcePlainFiles(FileSystemInterface &fileSystem, const QString &root, const QStringList &gone,
	const QStringList &come)
{
	const auto relative = [&root](const QStringList &paths) {
		QStringList result;
		result.reserve(paths.size());
		for (const QString &path : paths)
			result.append(path.mid(root.size()));
		return result;
	};
	if (!gone.isEmpty())
		fileSystem.removePlainFiles(relative(gone));
	if (!come.isEmpty())
		fileSystem.addPlainFiles(root, relative(come));
}

void AssetManager::rescan()
{
	if (!d_->started || d_->shutDown)
		return;
	startScan(false);
}

void AssetManager::startScan(bool first)
{
	// A scan compares the disk with a copy of the database taken now: a first import still on the
	// worker queue has written its file and sidecar but is not registered yet, so the scan would
	// import that file a second time and announce it twice. It starts once they are registered.
	if (isScanning() || (!first && !d_->imports.isEmpty()))
	{
		d_->rescanPending = true;
		return;
	}
	d_->scan = std::make_shared<ScanMailbox>();
	auto job = std::make_shared<ScanJob>(this, d_->scan, first, d_->database);
	d_->scanJob = job;
	// A refused job is finished at once, which ends the wait for the first scan too.
	importSystem()->workQueue()->enqueue(job);
}

void AssetManager::waitForScan()
{
	if (d_->scan)
	{
		std::shared_ptr<ScanMailbox> mailbox = d_->scan;
		std::unique_lock<std::mutex> lock(mailbox->mutex);
		mailbox->finishedChanged.wait(lock, [&mailbox] { return mailbox->finished; });
		lock.unlock();
		takeScanResult();
	}
	if (d_->ready)
	{
		d_->applyRetry.stop();
		applyScan();
	}
}

void AssetManager::takeScanResult()
{
	if (!d_->scan)
		return;
	{
		std::lock_guard<std::mutex> lock(d_->scan->mutex);
		if (!d_->scan->finished)
			return;
		d_->ready = std::move(d_->scan->output);
	}
	d_->scan.reset();
	d_->scanJob.reset();
	if (!d_->ready)
	{
		// The job never ran (the queue was shut down): the first scan still has to end.
		if (!d_->initialized && !d_->shutDown)
		{
			Orvanta::Log::error("[Asset Manager] The scan of %s did not run.\n", d_->root.toUtf8().constData());
			d_->initialized = true;
			emit initialized();
		}
		emit scanEnded();
		return;
	}
	applyWhenPossible();
}

void AssetManager::applyWhenPossible()
{
	if (!d_->ready || d_->shutDown)
		return;
	// Publishing a scan changes what the engine's file system answers: that waits for a moment
	// outside the engine's frame, with engine updates held.
	if (!d_->updateBegun)
	{
		d_->updateBegun = true;
		importSystem()->beginUpdate();
	}
	if (!importSystem()->canUpdate())
	{
		d_->applyRetry.start();
		return;
	}
	applyScan();
}

namespace
{

bool samePaths(const QHash<QString, FileInfo> &a, const QHash<QString, FileInfo> &b)
{
	if (a.size() != b.size())
		return false;
	for (auto it = a.constBegin(); it != a.constEnd(); ++it)
		if (!b.contains(it.key()))
			return false;
	return true;
}

} // namespace

void AssetManager::applyScan()
{
	std::unique_ptr<ScanOutput> output = std::move(d_->ready);
	const bool begun = d_->updateBegun;
	d_->updateBegun = false;
	if (!output)
		return;
	ScanResult &result = output->result;
	logProblems(result.problems);
	if (result.cancelled)
	{
		if (begun)
			importSystem()->endUpdate();
		emit scanEnded();
		return;
	}
	if (!result.ok)
	{
		logProblems({{ScanProblem::UNREADABLE, d_->root,
			QStringLiteral("[Asset Manager] Cannot read the data folder %1: %2").arg(d_->root, result.error)}});
		if (begun)
			importSystem()->endUpdate();
		if (!d_->initialized)
		{
			d_->initialized = true;
			emit initialized();
		}
		emit scanEnded();
		return;
	}

	// Removal handlers still find the asset: the old state stays until they have run.
	if (output->first && !output->previous.assets().isEmpty())
		d_->database = output->previous;
	for (const AssetEvent &event : output->events)
		if (event.kind == AssetEvent::REMOVED)
			emit aboutToBeRemoved(event.asset.guid());

	// Plain files have no events of their own; listing them needs to know that the set changed.
	const bool plainFilesChanged = !output->first && !samePaths(d_->database.plainFiles(), result.database.plainFiles());
	d_->database = result.database;
	if (output->indexSaved)
		d_->dirty = false;
	if (d_->fileSystem)
	{
		for (const AssetEvent &event : output->events)
			if (event.kind == AssetEvent::REMOVED)
				d_->fileSystem->removeAsset(event.asset);
	}
	if (begun)
		importSystem()->endUpdate();

	for (const ScanProblem &problem : result.problems)
	{
		if (problem.kind != ScanProblem::IMPORT_FAILED)
			continue;
		const QString prefix = QStringLiteral("[Asset Manager] Cannot import %1: ").arg(problem.path);
		const Asset a = d_->database.assetByPath(problem.path);
		if (!a.isNull())
			d_->importErrors.insert(a.guid(), problem.message.startsWith(prefix) ? problem.message.mid(prefix.size()) : problem.message);
	}
	emitEvents(output->events);
	for (const Orvanta::OGUID &guid : result.invalid)
	{
		const Asset a = d_->database.asset(guid);
		if (!a.isNull())
			emit validateFailed(a);
	}
	if (plainFilesChanged)
		emit this->plainFilesChanged();
	if (!output->events.isEmpty() || output->first || plainFilesChanged)
		emit end();
	if (!d_->initialized)
	{
		d_->initialized = true;
		emit initialized();
	}
	watchFolders();
	emit scanEnded();
	startPendingScan();
}

void AssetManager::startPendingScan()
{
	if (d_->rescanPending && !d_->shutDown)
	{
		d_->rescanPending = false;
		startScan(false);
	}
}

bool AssetManager::isScanning() const
{
	return d_->scan || d_->ready;
}

void AssetManager::emitEvents(const QVector<AssetEvent> &events)
{
	for (const AssetEvent &event : events)
	{
		switch (event.kind)
		{
		case AssetEvent::DIR_ADDED: emit dirAdded(event.info); break;
		case AssetEvent::ADDED: emit added(event.asset.guid()); break;
		case AssetEvent::MOVED: emit moved(event.asset.guid(), event.path); break;
		case AssetEvent::CHANGED: emit changed(event.asset.guid()); break;
		case AssetEvent::REMOVED: emit removed(event.asset, event.path); break;
		case AssetEvent::DIR_MOVED: emit dirMoved(event.path, event.otherPath); break;
		case AssetEvent::DIR_REMOVED: emit dirRemoved(event.info); break;
		}
	}
}

} // namespace as
