#include <zedaraveri/as_deps/DependenciesPresenter.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_deps/AssetReplaceWorker.h>
#include <zedaraveri/as_deps/DependencyIndex.h>
#include <zedaraveri/as_deps/IDependenciesPresenterSettings.h>
#include <zedaraveri/core/MainThreadRunner.h>
#include <zedaraveri/deps/DependenciesWalker.h>
#include <zedaraveri/deps/DependenciesWalkerWorker.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/Trace.h>

#include <QCoreApplication>
#include <QThread>

namespace as_deps
{

DependenciesPresenter::DependenciesPresenter(as::AssetManager *assetManager, IDependenciesPresenterSettings &settings,
	tbb::Queue *queue, QObject *parent)
	: QObject(parent)
	, assetManager_(assetManager)
	, settings_(settings)
	, queue_(queue ? queue : tbb::Queue::instance())
{
	Orvanta::Trace::record("created as_deps::DependenciesPresenter");
	rewalkTimer_.setSingleShot(true);
	rewalkTimer_.setInterval(DEFAULT_REWALK_DELAY_MS);
	connect(&rewalkTimer_, &QTimer::timeout, this, &DependenciesPresenter::refresh);
	if (assetManager)
	{
		connect(assetManager, &as::AssetManager::added, this, &DependenciesPresenter::onAssetsChanged);
		connect(assetManager, &as::AssetManager::removed, this, &DependenciesPresenter::onAssetsChanged);
		connect(assetManager, &as::AssetManager::changed, this, &DependenciesPresenter::onAssetsChanged);
		connect(assetManager, &as::AssetManager::moved, this, &DependenciesPresenter::onAssetsChanged);
		connect(assetManager, &as::AssetManager::dirMoved, this, &DependenciesPresenter::onAssetsChanged);
		connect(assetManager, &as::AssetManager::dirRemoved, this, &DependenciesPresenter::onAssetsChanged);
		connect(assetManager, &as::AssetManager::end, this, &DependenciesPresenter::onBatchEnded);
		connect(assetManager, &as::AssetManager::initialized, this, [this] {
			changed_ = true;
			onBatchEnded();
		});
	}
}

DependenciesPresenter::~DependenciesPresenter()
{
	if (job_)
	{
		// The done signal dies with this object; the job only has to stop reading files.
		disconnect(job_.get(), nullptr, this, nullptr);
		job_->cancel();
	}
	Orvanta::Trace::record("destroyed as_deps::DependenciesPresenter");
}

// ---- walkers for others

deps::ProjectSnapshot DependenciesPresenter::takeSnapshotHere(DepsWalkerMode mode) const
{
	if (!assetManager_)
		return deps::ProjectSnapshot();
	return deps::ProjectSnapshot::take(*assetManager_, settings_.getUserTextFileExtensions(),
		mode == DEPS_WALKER_MODE_ASSETS);
}

deps::ProjectSnapshot DependenciesPresenter::takeSnapshot(DepsWalkerMode mode)
{
	if (QThread::currentThread() == thread())
		return takeSnapshotHere(mode);
	// The asset manager and the settings belong to the GUI thread.
	deps::ProjectSnapshot snapshot;
	core::MainThreadRunner::runWait([this, mode, &snapshot] { snapshot = takeSnapshotHere(mode); });
	return snapshot;
}

std::shared_ptr<const deps::FileScanCache> DependenciesPresenter::scans() const
{
	std::lock_guard<std::mutex> lock(scansMutex_);
	return scans_;
}

std::unique_ptr<deps::DependenciesWalker> DependenciesPresenter::createDependenciesWalker(DepsWalkerMode mode)
{
	return std::make_unique<deps::DependenciesWalker>(takeSnapshot(mode), scans());
}

std::unique_ptr<deps::DependenciesWalkerWorker> DependenciesPresenter::createWorkerToSearchDependenciesForAllAssets()
{
	return std::make_unique<deps::DependenciesWalkerWorker>(
		deps::DependenciesWalker(takeSnapshot(DEPS_WALKER_MODE_ALL_FILES), scans()));
}

std::unique_ptr<deps::DependenciesWalkerWorker> DependenciesPresenter::createWorkerToSearchDependencies(
	const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	deps::DependenciesWalker walker(takeSnapshot(DEPS_WALKER_MODE_ASSETS), scans());
	if (!walker.knowsAnyAsset(guids))
		return nullptr;
	return std::make_unique<deps::DependenciesWalkerWorker>(std::move(walker), guids);
}

std::unique_ptr<AssetReplaceWorker> DependenciesPresenter::createWorkerToReplaceReferences(
	const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::OGUID &chosen)
{
	if (guids.empty() || chosen.isEmpty())
		return nullptr;
	// Every file that may name an asset is rewritten, the declared text files too.
	deps::ProjectSnapshot snapshot = takeSnapshot(DEPS_WALKER_MODE_ALL_FILES);
	const Orvanta::HashMap<Orvanta::OGUID, Orvanta::OGUID> replacements =
		AssetReplaceWorker::replacementsFor(snapshot.state, guids, chosen);
	if (replacements.empty())
		return nullptr;
	Orvanta::OGUID chosenAsset = snapshot.state.hasAsset(chosen) ? chosen : snapshot.state.assetGUIDByRuntimeGUID(chosen);
	return std::make_unique<AssetReplaceWorker>(std::move(snapshot), scans(), replacements, chosenAsset);
}

// ---- window data

Orvanta::OGUID DependenciesPresenter::assetOfRuntime(const Orvanta::OGUID &guid) const
{
	return assetManager_ ? assetManager_->assetGUIDByRuntimeGUID(guid) : Orvanta::OGUID();
}

std::unique_ptr<UsingThisOneData> DependenciesPresenter::createDataForWhoUsesAssets(
	const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::Vector<deps::FileDependencies> &files) const
{
	const DependencyIndex index(files, [this](const Orvanta::OGUID &guid) { return assetOfRuntime(guid); });
	return std::make_unique<UsingThisOneData>(index.whoUses(guids));
}

std::unique_ptr<NodesUsingThisOneData> DependenciesPresenter::createDataForNodesWhatUseAssets(const Orvanta::OGUID &world,
	const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::Vector<deps::FileDependencies> &files) const
{
	const DependencyIndex index(files, [this](const Orvanta::OGUID &guid) { return assetOfRuntime(guid); });
	return std::make_unique<NodesUsingThisOneData>(index.nodesUsing(world, guids));
}

std::unique_ptr<UsedData> DependenciesPresenter::createDataForWhatAssetsUse(const Orvanta::Vector<Orvanta::OGUID> &guids,
	const Orvanta::Vector<deps::FileDependencies> &files) const
{
	const DependencyIndex index(files, [this](const Orvanta::OGUID &guid) { return assetOfRuntime(guid); });
	return std::make_unique<UsedData>(index.whatUses(guids));
}

// ---- the presenter's own index

void DependenciesPresenter::refresh()
{
	wanted_ = true;
	rewalkTimer_.stop();
	if (job_)
	{
		rewalkPending_ = true;
		return;
	}
	job_ = std::make_shared<tbb::ProgressiveJob>(createWorkerToSearchDependenciesForAllAssets());
	connect(job_.get(), &tbb::QJob::done, this, &DependenciesPresenter::onWalkDone);
	queue_->enqueue(job_);
}

void DependenciesPresenter::onWalkDone(const std::shared_ptr<tbb::JobInterface> &job)
{
	if (!job_ || job.get() != job_.get())
		return;
	const std::shared_ptr<tbb::ProgressiveJob> done = std::move(job_);
	job_.reset();
	std::unique_ptr<deps::DependenciesWalkerWorker> worker = done->takeWorkerAs<deps::DependenciesWalkerWorker>();
	const bool success = done->isSuccess() && worker;
	if (success)
	{
		index_.reset();
		files_ = worker->takeFiles();
		index_ = std::make_unique<DependencyIndex>(files_,
			[this](const Orvanta::OGUID &guid) { return assetOfRuntime(guid); });
		hasResult_ = true;
		if (std::shared_ptr<const deps::FileScanCache> scans = worker->takeScans())
		{
			std::lock_guard<std::mutex> lock(scansMutex_);
			scans_ = std::move(scans);
		}
	}
	Q_EMIT walkFinished(success);
	if (rewalkPending_)
	{
		rewalkPending_ = false;
		refresh();
	}
}

void DependenciesPresenter::onAssetsChanged()
{
	changed_ = true;
}

void DependenciesPresenter::onBatchEnded()
{
	if (!changed_)
		return;
	changed_ = false;
	// Before anyone asked for the index there is nothing to keep current.
	if (wanted_)
		rewalkTimer_.start();
}

UsingThisOneData DependenciesPresenter::whoUses(const Orvanta::Vector<Orvanta::OGUID> &guids) const
{
	return index_ ? index_->whoUses(guids) : DependencyIndex(files_).whoUses(guids);
}

UsedData DependenciesPresenter::whatUses(const Orvanta::Vector<Orvanta::OGUID> &guids) const
{
	return index_ ? index_->whatUses(guids) : DependencyIndex(files_).whatUses(guids);
}

NodesUsingThisOneData DependenciesPresenter::nodesUsing(const Orvanta::OGUID &world,
	const Orvanta::Vector<Orvanta::OGUID> &guids) const
{
	return index_ ? index_->nodesUsing(world, guids) : DependencyIndex(files_).nodesUsing(world, guids);
}

void DependenciesPresenter::setRewalkDelay(int milliseconds)
{
	rewalkTimer_.setInterval(qMax(0, milliseconds));
}

int DependenciesPresenter::rewalkDelay() const
{
	return rewalkTimer_.interval();
}

} // namespace as_deps
