#include "cleaner/ui/CleanerWindow.h"

#include "cleaner/model/Cleaner.h"
#include "cleaner/model/DirsDependenciesWalkerWorker.h"
#include "cleaner/model/LostAssetRows.h"
#include "cleaner/model/LostAssetsTableModel.h"
#include "cleaner/model/LostRuntimes.h"
#include "cleaner/model/LostRuntimesTableModel.h"
#include "cleaner/model/UnusedAssetOrder.h"
#include "cleaner/model/UnusedAssetScope.h"
#include "cleaner/model/UnusedAssetsTableModel.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/as_deps/IDependenciesPresenterSettings.h>
#include <zedaraveri/core/JobProgress.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/deps/DependenciesWalkerWorker.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/Queue.h>
#include <zedaraveri/widgets/BuildOnShow.h>

#include <Orvanta/HashSet.h>

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace cleaner
{

void CleanerWindow::set_walker_factory(WalkerFactory factory)
{
	walker_factory_ = std::move(factory);
}

void CleanerWindow::run_analysis(Tab tab)
{
	if (is_analysis_running() || !assets_)
		return;
	// The results land in the window's tables and status line.
	lazy_->ensureBuilt();
	std::unique_ptr<deps::DependenciesWalkerWorker> walker;
	if (walker_factory_)
		walker = walker_factory_();
	else if (dependencies_)
		walker = dependencies_->createWorkerToSearchDependenciesForAllAssets();
	if (!walker)
		return;
	core::ProgressDialog *dialog = core::ProgressDialog::showSingleDialog(tr("Cleaner"),
		tr("Analyzing assets in your project. Please wait.\nThis process may take some time depending on the "
		   "project's size."),
		dialog_parent_);
	if (!dialog)
		return;
	progress_dialog_ = dialog;

	std::unique_ptr<tbb::ProgressiveWorker> worker;
	if (tab == UNUSED_ASSETS)
		worker = std::make_unique<DirsDependenciesWalkerWorker>(std::move(walker), assets_->dirs(),
			target_directories_[UNUSED_ASSETS]);
	else
		worker = std::move(walker);
	auto job = std::make_shared<tbb::ProgressiveJob>(std::move(worker));
	core::bindJobToProgressDialog(dialog, job);
	// The tab is filled for the folder the walk was given, even if the field changes meanwhile.
	const QString target = target_directory(tab);
	connect(job.get(), &tbb::QJob::done, this, [this, tab, target](const std::shared_ptr<tbb::JobInterface> &done) {
		on_analysis_done(tab, target, done);
	});
	running_job_ = job;
	tbb::Queue::instance()->enqueue(job);
}

bool CleanerWindow::is_analysis_running() const
{
	// The dialog may go with its parent while the job still runs; the job alone says it has ended.
	return !progress_dialog_.isNull() || !running_job_.expired();
}

void CleanerWindow::on_analysis_done(Tab tab, const QString &target, const std::shared_ptr<tbb::JobInterface> &done)
{
	auto *job = dynamic_cast<tbb::ProgressiveJob *>(done.get());
	// Records of a walk cut short would make the assets whose users were never read look unused,
	// and the runtimes they refer to unreferenced: nothing is filled and nothing deleted then.
	const bool success = job && done->isSuccess() && !done->isCanceled();
	if (success && tab == UNUSED_ASSETS)
	{
		if (std::unique_ptr<DirsDependenciesWalkerWorker> worker = job->takeWorkerAs<DirsDependenciesWalkerWorker>())
		{
			DirsDependenciesWalkerWorker::Result result = worker->take_result();
			const Cleaner cleaner(*assets_, result.files,
				dependencies_ ? dependencies_->settings().getUserTextFileExtensions() : Orvanta::Vector<Orvanta::String>());
			Orvanta::Vector<Orvanta::OGUID> unused = cleaner.unused_assets(
				[this, &target](const Orvanta::OGUID &guid) { return may_list_unused(*assets_, target, guid); });
			fill_unused_assets(unused, result.empty_dirs);
		}
	}
	else if (success)
	{
		if (std::unique_ptr<deps::DependenciesWalkerWorker> worker = job->takeWorkerAs<deps::DependenciesWalkerWorker>())
		{
			Orvanta::Vector<deps::FileDependencies> files = worker->takeFiles();
			if (tab == LOST_ASSETS)
			{
				fill_lost_assets(target, files);
			}
			else
			{
				const LostRuntimesScan scan = collect_lost_runtimes(files);
				fill_lost_runtimes(lost_runtime_rows(scan));
				const int removed = remove_lost_runtimes(scan);
				prune_runtime_dirs();
				runtimes_status_->setText(
					tr("Runtime files nothing refers to: %1 removed. Sidecars without their runtime: %2 removed.")
						.arg(removed)
						.arg(scan.orphan_metas_removed));
			}
		}
	}
	if (job)
		job->takeWorker();
	running_job_.reset();
	delete progress_dialog_.data();
	activateWindow();
	raise();
	Q_EMIT analysisFinished(tab, success);
}

void CleanerWindow::fill_unused_assets(Orvanta::Vector<Orvanta::OGUID> &unused, Orvanta::Vector<Orvanta::String> &empty_dirs)
{
	if (!unused.empty() && !used_assets_.empty())
	{
		const Orvanta::HashSet<Orvanta::OGUID> registered = registered_assets();
		// Kept in the analysis' order; a set of the registered GUIDs makes it one pass.
		Orvanta::Vector<Orvanta::OGUID> kept;
		kept.reserve(unused.size());
		for (const Orvanta::OGUID &guid : unused)
			if (!registered.contains(guid))
				kept.append(guid);
		unused = std::move(kept);
	}
	if (!unused.empty())
		sort_unused_assets(*assets_, unused);
	unused_model_->set_rows(unused, empty_dirs);
}

void CleanerWindow::fill_lost_assets(const QString &target, const Orvanta::Vector<deps::FileDependencies> &files)
{
	lost_assets_model_->set_rows(lost_asset_rows(*assets_, target, files));
}

void CleanerWindow::fill_lost_runtimes(const Orvanta::Vector<NamedReferrers> &rows)
{
	lost_runtimes_model_->clear();
	for (const NamedReferrers &runtime : rows)
		for (const AssetReferrer &referrer : runtime.referrers)
		{
			LostRuntimeRow row;
			row.runtime_path = QString::fromUtf8(runtime.name.get());
			row.asset = assets_->baseName(referrer.guid);
			row.node_name = QString::fromUtf8(referrer.name.get());
			row.guid = referrer.guid;
			row.node_number = referrer.number;
			lost_runtimes_model_->append(row);
		}
	views_[LOST_RUNTIMES]->horizontalHeader()->setSectionResizeMode(0,
		lost_runtimes_model_->rowCount() > 0 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
}

} // namespace cleaner
