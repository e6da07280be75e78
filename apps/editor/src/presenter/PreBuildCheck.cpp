#include "PreBuildCheck.h"
#include "PresenterTr.h"

#include <build_tool_core/UserOptions.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/cs/Manager.h>

#include <QDir>
#include <QDirIterator>

namespace OrvantaEditor
{

namespace
{

// Whether the folder holds any entry: hidden and system ones count, as the build's remover deletes
// them too. Stops at the first one, so a large folder is not listed whole.
bool holds_anything(const QString &folder)
{
	QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
	return entries.hasNext();
}

bool ensure_build_folder(const QString &path, QWidget *parent)
{
	const QDir folder(path);
	// An empty path would name the working folder.
	if (!path.isEmpty() && (folder.exists() || folder.mkpath(QStringLiteral("."))))
		return true;
	Dialogs::critical(
		parent, PresenterText::tr("Error"), PresenterText::tr("Failed to create destination folder"), QMessageBox::Ok);
	return false;
}

// The options are the prepared ones: their path is the output folder the build empties, so the
// question names that folder, whose hidden entries the user may not see.
bool consent_to_empty(const build::UserOptions &options, QWidget *parent)
{
	if (!holds_anything(options.path))
		return true;
	const QString text = PresenterText::tr("Build Folder is not empty. All the files it contains will be deleted "
										   "permanently.\nAre you sure you want to continue?")
		+ QStringLiteral("\n\n")
		+ PresenterText::tr("The build's output folder will be deleted with everything in it, hidden files included:\n%1")
			  .arg(QDir::toNativeSeparators(options.path));
	return Dialogs::question(parent, PresenterText::tr("Warning"), text, QMessageBox::Yes | QMessageBox::No)
		   == QMessageBox::Yes;
}

} // namespace

void offer_to_save_world(WorldControls *worlds, QWidget *parent, const QString &question)
{
	if (!worlds || !worlds->applyUnfinishedChangesAndGetDirtyState())
		return;
	const QMessageBox::StandardButton answer = Dialogs::question(parent, PresenterText::tr("Save World"), question,
		QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::NoButton);
	// Any other answer goes on with the world unsaved; the changes stay in the editor.
	if (answer == QMessageBox::Yes)
		WorldControls::saveWorld(worlds, false);
}

bool run_pre_build_check(const build::UserOptions &options, const cs::Manager *csharp, WorldControls *worlds,
	QWidget *parent, QString &title, QString &text)
{
	if (csharp && csharp->initialized() && !csharp->isPlayAvailable(&title, &text))
		return false;
	if (!ensure_build_folder(options.path, parent) || !consent_to_empty(options, parent))
		return false;
	offer_to_save_world(worlds, parent,
		PresenterText::tr(
			"The current world contains unsaved changes.\nDo you want to save them before assembling the project?"));
	return true;
}

} // namespace OrvantaEditor
