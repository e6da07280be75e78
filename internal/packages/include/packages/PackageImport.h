#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QMainWindow;
class QWidget;
class Thumbnails;

namespace as
{
class AssetManager;
class Presenter;
} // namespace as
namespace tbb
{
class ProgressiveJob;
}

namespace pkg
{

// Asks for package files and copies them, as package assets, into the asset browser's current
// folder; their contents are imported when such an asset is opened.
void import_packages(QWidget *mainWindow, as::Presenter *assetPresenter);
// The chooser's answer: copies the files unless they do not fit on the folder's volume (then a
// warning box with the free space, and nothing is copied).
void check_space_and_import_files(QWidget *parent, as::Presenter *assetPresenter, const QStringList &paths);

// Opens the package behind a runtime GUID for import. closeEditor runs when the user chooses to close
// the editor after importing a plug-in. A GUID the engine's file system does not know is logged and
// nothing opens.
void import_package_by_guid(as::AssetManager *assetManager, Thumbnails *thumbnails, QMainWindow *mainWindow,
	const Orvanta::OGUID &runtimeGuid, std::function<void()> closeEditor);

// Loads the package file and shows its import window; a file that is no package gets a critical box,
// a package without assets and files only a log line.
void open_package_for_import(as::AssetManager *assetManager, Thumbnails *thumbnails, QWidget *parent,
	const QString &path, std::function<void()> closeEditor);

class Package;
class ImportPackageWindow;

// Shows the import window of a loaded package (application-modal, deleted on close) and returns at
// once; the user's confirmation closes it and runs the import. Returns the window.
ImportPackageWindow *show_import_window(as::AssetManager *assetManager, Thumbnails *thumbnails, QWidget *parent,
	const QString &baseName, std::unique_ptr<Package> package, std::function<void()> closeEditor);

// Imports the chosen assets and plain files of the package behind the progress dialog, registers what
// came in with the asset manager and tells the user the outcome. Nothing happens while another
// progress dialog is up.
void import_selected_assets(as::AssetManager *assetManager, QWidget *parent, std::shared_ptr<Package> package,
	const Orvanta::Vector<int> &assets, const Orvanta::Vector<int> &files, std::function<void()> closeEditor);

// The import's job; when it is done (on the GUI thread) a successful run's folders and files are
// registered with the asset manager, then completion gets (success, imported asset files, plug-ins).
std::shared_ptr<tbb::ProgressiveJob> make_importer_job(as::AssetManager *assetManager, std::shared_ptr<Package> package,
	std::function<void(bool success, int imported, int plugins)> completion, const Orvanta::Vector<int> &assets,
	const Orvanta::Vector<int> &files);

// Tells the user how an import of `chosen` assets ended (nothing for a cancelled run); when editor
// plug-ins came in, offers to close the editor and runs closeEditor on that answer.
void report_import_outcome(QWidget *parent, bool success, bool cancelled, int imported, int chosen, int plugins,
	const std::function<void()> &closeEditor);

} // namespace pkg
