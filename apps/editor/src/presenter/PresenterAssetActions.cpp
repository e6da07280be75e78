#include "Presenter.h"
#include "AssetReplacement.h"
#include "PresenterMembers.h"

#include <packages/PackagePresenter.h>

#include <Orvanta/Log.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/View.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/JobProgress.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/cs/ComponentNames.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <QMessageBox>

namespace OrvantaEditor
{

// The windows that list the users of assets and what they use come with the dependency windows;
// until then the request is acknowledged in the log.
void Presenter::showReferences(AssetDependenciesType mode, const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	static const char *const names[] = {"who uses", "what nodes use", "what is used by"};
	Orvanta::Log::message("OrvantaEditor: references (%s) of %d assets requested\n", names[mode], guids.size());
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
	if (!world.isEmpty() && !shutdown.wait())
	{
		Orvanta::Log::warning("[Asset Replacer] The world did not close in time; nothing was replaced.\n");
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

void Presenter::activate_asset(const Orvanta::OGUID &guid)
{
	if (!asset_manager_)
		return;
	switch (asset_manager_->assetType(guid))
	{
	case as::ASSET_TYPE_WORLD:
		if (WorldControls *worlds = depr::g.worldControls)
			worlds->openWorld(guid);
		break;
	case as::ASSET_TYPE_MATERIAL:
		open_base_material_graph(guid);
		break;
	default:
		break;
	}
}

bool Presenter::open_base_material_graph(const Orvanta::OGUID &guid)
{
	if (!material_presenter_ || !asset_manager_ || asset_manager_->assetType(guid) != as::ASSET_TYPE_MATERIAL)
		return false;
	material_presenter_->showWindow();
	return true;
}

bool Presenter::check_before_build(const build::UserOptions &, QString &, QString &)
{
	return true;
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
