#include "Presenter.h"
#include "AssetReplacement.h"
#include "PresenterMembers.h"
#include "ReferenceRequests.h"

#include "PreBuildCheck.h"

#include <packages/PackagePresenter.h>

#include <Orvanta/Log.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/View.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/as_deps/NodesUsingThisOneWindow.h>
#include <zedaraveri/as_deps/UsedWindow.h>
#include <zedaraveri/as_deps/UsingThisOneWindow.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/JobProgress.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/core/ScreenCenter.h>
#include <zedaraveri/cs/ComponentNames.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/deps/DependenciesWalkerWorker.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <QMessageBox>
#include <QPointer>

#include <algorithm>

namespace OrvantaEditor
{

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
	core::moveToScreenCenter(main_window_, window);
	// A window opened from another must not hide it exactly: each open one moves the new one a step.
	int open = 0;
	for (const Window *other : main_window_ ? main_window_->findChildren<Window *>() : QList<Window *>())
		open += other != window && other->isVisible();
	window->move(window->pos() + QPoint(32, 32) * open);
	window->show();
}

void Presenter::replace_asset_links(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	if (guids.empty())
	{
		core::printAssertMessage("!asset_and_rt_guids_to_replace.empty()", "apps/editor/src/presenter/Presenter", 3755);
		return;
	}
	if (!asset_manager_)
		return;
	const as::Asset first = asset_manager_->asset(guids[0]);
	const as::Runtime runtime = first.isNull() ? asset_manager_->runtime(guids[0]) : as::Runtime();
	// An asset deleted since the request was made.
	ZV_SOFT_ASSERT(!first.isNull() || !runtime.isNull(), return);
	const int type = first.isNull() ? as::typeFromRuntimeType(runtime.type()) : first.type();

	Orvanta::Vector<int> types;
	for (const int replacing : as::getAssetTypesForReplacing(type))
		types.append(replacing);
	Orvanta::OGUID chosen;
	as::Presenter::showBrowseDialog([&chosen](const Orvanta::OGUID &, const Orvanta::OGUID &picked) { chosen = picked; },
		as::AssetFilter::create(types), tr("Select Asset To Replace"), Orvanta::OGUID(), true);
	if (chosen.isEmpty())
		return;
	const Orvanta::Vector<Orvanta::OGUID> replaced = without_chosen_asset(*asset_manager_, guids, chosen);
	if (replaced.empty())
	{
		Orvanta::Log::warning("[Asset Replacer] You cannot replace the same asset.\n");
		return;
	}
	const int answer = Dialogs::ask(main_window_, QMessageBox::Question, tr("Replace Asset Links"),
		tr("Selected asset(s) will be permanently replaced in all other assets using them in this project.\nAre you "
		   "sure you want to continue?\nYou cannot undo this action."),
		{tr("Replace"), tr("Cancel")}, 0, 1);
	if (answer != 0)
		return;

	WorldControls *worlds = depr::g.worldControls;
	const Orvanta::OGUID world = worlds ? worlds->getWorldAssetGUID() : Orvanta::OGUID();
	WorldShutdownWait shutdown(editor_logic_, [worlds] { return worlds && worlds->isWorldLoaded(); });
	if (!world.isEmpty() && !worlds->closeWorld())
		return;
	// The files are rewritten only once the world has let go of them.
	const auto give_up = [&](core::ProgressDialog *dialog) {
		if (dialog)
			dialog->deleteLater();
		if (!world.isEmpty() && shutdown.wait())
			reopen_world(asset_manager_, worlds, world);
	};
	core::ProgressDialog *dialog = core::ProgressDialog::showSingleDialog(tr("Assets"),
		tr("Replacing assets in your project. Please wait.\nThis process may take some time depending on the project's "
		   "size."),
		main_window_);
	if (!dialog)
		return give_up(nullptr);
	if (!world.isEmpty() && !await_world_shutdown(shutdown, asset_manager_, worlds, world))
	{
		dialog->deleteLater();
		return;
	}
	std::unique_ptr<as_deps::AssetReplaceWorker> worker =
		dependencies_presenter_ ? dependencies_presenter_->createWorkerToReplaceReferences(replaced, chosen) : nullptr;
	if (!worker)
	{
		Orvanta::Log::warning("[Asset Replacer] There are no selected assets.\n");
		return give_up(dialog);
	}
	auto job = std::make_shared<tbb::ProgressiveJob>(std::move(worker));
	// A cancelled job is applied too: what it wrote by then is on disk and must be reimported.
	connect(job.get(), &tbb::QJob::done, this, [this, world](const std::shared_ptr<tbb::JobInterface> &done) {
		auto *finished = dynamic_cast<tbb::ProgressiveJob *>(done.get());
		std::unique_ptr<as_deps::AssetReplaceWorker> replacer =
			finished ? finished->takeWorkerAs<as_deps::AssetReplaceWorker>() : nullptr;
		apply_asset_replacement(asset_manager_, depr::g.worldControls, this,
			replacer ? replacer->takeResult() : Orvanta::Vector<as_deps::AssetReplaceWorker::ReplaceInfo>(), world);
	});
	core::bindJobToProgressDialog(dialog, job);
	tbb::Queue::instance()->enqueue(job);
}

bool Presenter::rename_asset_handle(const as::Asset &asset, const QString &name, QWidget *parent)
{
	if (cs::getCSharpFileType(asset) != cs::CSHARP_FILE_TYPE_COMPONENT)
		return true;
	QString error;
	bool result = true;
	if (!cs::isUniqueCSharpComponentName(name))
	{
		error = tr("A property with the specified name (%1) already exists in the project. Please try setting another "
				   "name.")
					.arg(name);
		result = false;
	}
	else
	{
		result = cs::isValidCSharpComponentName(name);
		if (!result)
			error = tr("Can't rename C# Component. The name (%1) is invalid. Please try setting another name.").arg(name);
	}
	if (!error.isEmpty())
	{
		Dialogs::warning(parent, tr("Error"), error, QMessageBox::Ok);
		qCritical("Presenter::rename_asset_handle: %s", qUtf8Printable(error));
	}
	return result;
}

bool Presenter::check_before_build(const build::UserOptions &options, QString &title, QString &text)
{
	return run_pre_build_check(options, depr::g.csManager, depr::g.worldControls, main_window_, title, text);
}

pkg::PackagePresenter *Presenter::ask_save_world(
	const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::Vector<QString> &files)
{
	offer_to_save_world(depr::g.worldControls, main_window_,
		tr("The current world contains unsaved changes.\nDo you want to save them before exporting the project?"));
	return pkg::create_package_presenter(
		asset_manager_, depr::g.thumbnails, dependencies_presenter_.get(), main_window_, guids, files);
}

} // namespace OrvantaEditor
