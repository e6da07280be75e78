#pragma once

#include <zedaraveri/as_deps/NodesUsingThisOneData.h>
#include <zedaraveri/as_deps/UsedData.h>
#include <zedaraveri/as_deps/UsingThisOneData.h>
#include <zedaraveri/deps/FileDependencies.h>
#include <zedaraveri/deps/FileScan.h>
#include <zedaraveri/deps/ProjectSnapshot.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <mutex>

namespace as
{
class AssetManager;
}

namespace deps
{
class DependenciesWalker;
class DependenciesWalkerWorker;
}

namespace tbb
{
class JobInterface;
class ProgressiveJob;
class Queue;
}

namespace as_deps
{

class AssetReplaceWorker;
class DependencyIndex;
class IDependenciesPresenterSettings;

// The editor's access to the dependency walk. It makes walkers and job workers for the tools that
// walk the project themselves (build, cleaner, package export, the dependency windows) and builds
// the windows' data from a walk's records.
//
// It also keeps an index of its own: refresh() walks the project on the queue; from then on every
// batch of asset changes walks it again after a quiet moment (rewalkDelay), so the last result
// follows the project. Plain files declared text are not watched: their edits show at the next walk.
// The walks reuse what earlier walks read from files that did not change.
//
// GUI thread, except createDependenciesWalker, which any thread may call.
class DependenciesPresenter : public QObject
{
	Q_OBJECT

public:
	enum DepsWalkerMode
	{
		// Asset files, their runtimes and the plain files declared text.
		DEPS_WALKER_MODE_ALL_FILES = 0,
		// What a build carries: asset files, their runtimes and every plain file (declared text
		// files read as above, the others recorded unread), each plain file its own asset.
		DEPS_WALKER_MODE_ASSETS = 1,
	};

	static const int DEFAULT_REWALK_DELAY_MS = 1000;

	// queue: where the presenter's own walks run; null for tbb::Queue::instance().
	DependenciesPresenter(as::AssetManager *assetManager, IDependenciesPresenterSettings &settings, tbb::Queue *queue,
		QObject *parent = nullptr);
	~DependenciesPresenter() override;

	// A walker over the project as it is now. From a worker thread the project is copied on the GUI
	// thread (the caller waits); a walker of nothing when there is no project or the editor is
	// shutting down.
	std::unique_ptr<deps::DependenciesWalker> createDependenciesWalker(DepsWalkerMode mode);
	// A worker that walks every file.
	std::unique_ptr<deps::DependenciesWalkerWorker> createWorkerToSearchDependenciesForAllAssets();
	// A worker that walks the files of these assets (runtime GUIDs stand for their assets); empty
	// when none of the GUIDs names an asset or a runtime.
	std::unique_ptr<deps::DependenciesWalkerWorker> createWorkerToSearchDependencies(
		const Orvanta::Vector<Orvanta::OGUID> &guids);
	// A worker that replaces, throughout the project, the references to these assets or runtimes by
	// references to the chosen asset (AssetReplaceWorker::replacementsFor says which become which);
	// empty when nothing is left to replace.
	std::unique_ptr<AssetReplaceWorker> createWorkerToReplaceReferences(const Orvanta::Vector<Orvanta::OGUID> &guids,
		const Orvanta::OGUID &chosen);

	// The dependency windows' data from the records of a walk.
	std::unique_ptr<UsingThisOneData> createDataForWhoUsesAssets(const Orvanta::Vector<Orvanta::OGUID> &guids,
		const Orvanta::Vector<deps::FileDependencies> &files) const;
	std::unique_ptr<NodesUsingThisOneData> createDataForNodesWhatUseAssets(const Orvanta::OGUID &world,
		const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::Vector<deps::FileDependencies> &files) const;
	std::unique_ptr<UsedData> createDataForWhatAssetsUse(const Orvanta::Vector<Orvanta::OGUID> &guids,
		const Orvanta::Vector<deps::FileDependencies> &files) const;

	// Walks the whole project now, or right after the walk that is running; walkFinished follows.
	void refresh();
	bool isWalking() const { return job_ != nullptr; }
	bool hasResult() const { return hasResult_; }
	// The records of the last successful walk.
	const Orvanta::Vector<deps::FileDependencies> &files() const { return files_; }
	// The same questions over the last result.
	UsingThisOneData whoUses(const Orvanta::Vector<Orvanta::OGUID> &guids) const;
	UsedData whatUses(const Orvanta::Vector<Orvanta::OGUID> &guids) const;
	NodesUsingThisOneData nodesUsing(const Orvanta::OGUID &world, const Orvanta::Vector<Orvanta::OGUID> &guids) const;

	void setRewalkDelay(int milliseconds);
	int rewalkDelay() const;
	// The project's declared text extensions, which its walks read.
	const IDependenciesPresenterSettings &settings() const { return settings_; }

Q_SIGNALS:
	// A walk of refresh() ended; on success files() holds its records.
	void walkFinished(bool success);

private:
	deps::ProjectSnapshot takeSnapshot(DepsWalkerMode mode);
	deps::ProjectSnapshot takeSnapshotHere(DepsWalkerMode mode) const;
	std::shared_ptr<const deps::FileScanCache> scans() const;
	void onAssetsChanged();
	void onBatchEnded();
	void onWalkDone(const std::shared_ptr<tbb::JobInterface> &job);
	Orvanta::OGUID assetOfRuntime(const Orvanta::OGUID &guid) const;

	QPointer<as::AssetManager> assetManager_;
	IDependenciesPresenterSettings &settings_;
	tbb::Queue *queue_;
	QTimer rewalkTimer_;

	// Read by walkers made on other threads.
	mutable std::mutex scansMutex_;
	std::shared_ptr<const deps::FileScanCache> scans_;

	std::shared_ptr<tbb::ProgressiveJob> job_;
	bool rewalkPending_ = false;
	bool wanted_ = false;
	bool changed_ = false;
	bool hasResult_ = false;
	Orvanta::Vector<deps::FileDependencies> files_;
	std::unique_ptr<DependencyIndex> index_;
};

} // namespace as_deps
