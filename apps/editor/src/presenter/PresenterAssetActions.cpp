#include "Presenter.h"
#include "PresenterMembers.h"

#include <packages/PackagePresenter.h>

#include <Orvanta/Log.h>

#include <zedaraveri/View.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/mat/Presenter.h>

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
	Orvanta::Log::message("OrvantaEditor: replacing links of %d assets requested\n", guids.size());
}

bool Presenter::rename_asset_handle(const as::Asset &, const QString &, QWidget *)
{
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
