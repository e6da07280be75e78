#pragma once

#include <Orvanta/OGUID.h>

#include <QString>
#include <QStringList>

#include <functional>

class QMainWindow;
class QWidget;
class Thumbnails;

namespace as
{
class AssetManager;
class Presenter;
} // namespace as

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

} // namespace pkg
