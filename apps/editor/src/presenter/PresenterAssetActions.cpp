#include "Presenter.h"
#include "PresenterMembers.h"
#include "ReferenceRequests.h"

#include "PreBuildCheck.h"

#include <packages/PackagePresenter.h>

#include <Orvanta/Log.h>

#include <zedaraveri/View.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/as_deps/NodesUsingThisOneWindow.h>
#include <zedaraveri/as_deps/UsedWindow.h>
#include <zedaraveri/as_deps/UsingThisOneWindow.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/JobProgress.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/deps/DependenciesWalkerWorker.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace OrvantaEditor
{

namespace
{

// A new window opens in the middle of the screen the main window is on.
void move_to_screen_center(QWidget *main_window, QWidget *window)
{
	QScreen *screen = main_window ? main_window->screen() : QGuiApplication::primaryScreen();
	if (!screen)
		return;
	window->move(screen->availableGeometry().center() - window->rect().center());
}

} // namespace

void Presenter::showReferences(AssetDependenciesType mode, const Orvanta::Vector<Orvanta::OGUID> &asset_or_rt_guids)
{
	ZV_SOFT_ASSERT(mode >= AssetsUsingThisOne && mode <= AssetsUsed, return);
	ZV_SOFT_ASSERT(!asset_or_rt_guids.empty(), return);
	if (shut_down_ || !dependencies_presenter_)
		return;

	const QString title = mode == AssetsUsingThisOne ? tr("Assets Using This One")
		: mode == NodesUsingThisOne                  ? tr("World Nodes Using This One")
													 : tr("Assets Used");
	const QString text = tr("Analyzing assets in your project. Please wait.\n"
							"This process may take some time depending on the project's size.");
	core::ProgressDialog *dialog = core::ProgressDialog::showSingleDialog(title, text, main_window_);
	if (!dialog)
		return;

	// Who uses an asset and which nodes do can only be told by walking every file.
	std::unique_ptr<deps::DependenciesWalkerWorker> worker = mode == AssetsUsed
		? dependencies_presenter_->createWorkerToSearchDependencies(asset_or_rt_guids)
		: dependencies_presenter_->createWorkerToSearchDependenciesForAllAssets();
	if (!worker)
	{
		qWarning("%s", qPrintable(tr("There are no selected assets.")));
		dialog->deleteLater();
		return;
	}

	auto job = std::make_shared<tbb::ProgressiveJob>(std::move(worker));
	reference_walks_.push_back(job);

	// The job reaches the completion through done()'s own argument: a copy captured here would keep
	// every finished job alive. The presenter may be gone (or shut down) by the time done() comes.
	QPointer<Presenter> guard(this);
	auto connection = std::make_shared<QMetaObject::Connection>();
	*connection = connect(job.get(), &tbb::QJob::done, job.get(),
		[guard, connection, mode, guids = asset_or_rt_guids](const std::shared_ptr<tbb::JobInterface> &self) {
			QObject::disconnect(*connection);
			if (guard)
				guard->on_references_walk_done(std::dynamic_pointer_cast<tbb::ProgressiveJob>(self), mode, guids);
		});
	core::bindJobToProgressDialog(dialog, job);
	tbb::Queue::instance()->enqueue(job);
}

void Presenter::on_references_walk_done(const std::shared_ptr<tbb::ProgressiveJob> &job, AssetDependenciesType mode,
	const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	reference_walks_.erase(std::remove_if(reference_walks_.begin(), reference_walks_.end(),
							   [&job](const std::weak_ptr<tbb::ProgressiveJob> &walk) {
								   return walk.expired() || walk.lock() == job;
							   }),
		reference_walks_.end());
	// A cancel that came after the walk ended still means the user no longer wants the answer.
	if (shut_down_ || !dependencies_presenter_ || !job || !job->isSuccess() || job->isCanceled())
		return;
	std::unique_ptr<deps::DependenciesWalkerWorker> worker = job->takeWorkerAs<deps::DependenciesWalkerWorker>();
	if (!worker)
		return;
	const Orvanta::Vector<deps::FileDependencies> files = worker->takeFiles();
	worker.reset();

	const as_deps::DependenciesPresenter &dependencies = *dependencies_presenter_;
	switch (mode)
	{
	case AssetsUsingThisOne:
		open_dependency_window(
			new as_deps::UsingThisOneWindow(dependencies.createDataForWhoUsesAssets(guids, files), main_window_));
		break;
	case NodesUsingThisOne:
	{
		const WorldControls *worlds = depr::g.worldControls;
		const Orvanta::OGUID world = worlds ? worlds->getWorldAssetGUID() : Orvanta::OGUID::empty();
		open_dependency_window(new as_deps::NodesUsingThisOneWindow(
			dependencies.createDataForNodesWhatUseAssets(world, guids, files), main_window_));
		break;
	}
	case AssetsUsed:
		open_dependency_window(
			new as_deps::UsedWindow(dependencies.createDataForWhatAssetsUse(guids, files), main_window_));
		break;
	}
}

void Presenter::open_dependency_window(as_deps::DependencyWindow *window)
{
	using Window = as_deps::DependencyWindow;
	if (asset_manager_)
	{
		connect(asset_manager_, &as::AssetManager::changed, window, &Window::assetChanged);
		connect(asset_manager_, &as::AssetManager::moved, window,
			[window](const Orvanta::OGUID &guid, const QString &) { window->assetChanged(guid); });
		connect(asset_manager_, &as::AssetManager::removed, window,
			[window](const as::Asset &asset, const QString &) { window->assetRemoved(asset.guid()); });
	}
	connect_reference_requests(
		this, window, &Window::showWhoUsesAssets, &Window::showWhatNodesUseAssets, &Window::showWhatAssetsUsed);
	window->setAttribute(Qt::WA_DeleteOnClose);
	move_to_screen_center(main_window_, window);
	window->show();
}

void Presenter::replace_asset_links(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	Orvanta::Log::message("OrvantaEditor: replacing links of %d assets requested\n", guids.size());
}

bool Presenter::rename_asset_handle(const as::Asset &, const QString &, QWidget *)
{
	return true;
}

bool Presenter::check_before_build(const build::UserOptions &options, QString &title, QString &text)
{
	return run_pre_build_check(options, depr::g.csManager, depr::g.worldControls, main_window_, title, text);
}

pkg::PackagePresenter *Presenter::ask_save_world(
	const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::Vector<QString> &files)
{
	WorldControls *worlds = depr::g.worldControls;
	if (worlds && worlds->applyUnfinishedChangesAndGetDirtyState())
	{
		const QMessageBox::StandardButton answer = QMessageBox::question(main_window_, tr("Save World"),
			tr("The current world contains unsaved changes.\nDo you want to save them before exporting the project?"),
			QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::NoButton);
		if (answer == QMessageBox::Yes)
			WorldControls::saveWorld(worlds, false);
	}
	return pkg::create_package_presenter(
		asset_manager_, depr::g.thumbnails, dependencies_presenter_.get(), main_window_, guids, files);
}

} // namespace OrvantaEditor
