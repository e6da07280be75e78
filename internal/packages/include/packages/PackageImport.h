#pragma once

#include <Orvanta/OGUID.h>

#include <QString>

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

// Asks for package files and imports them into the project.
void import_packages(QWidget *mainWindow, as::Presenter *assetPresenter);

// Opens the package behind a runtime GUID for import. closeEditor runs when the user chooses to close
// the editor after importing a plug-in. A GUID the engine's file system does not know is logged and
// nothing opens.
void import_package_by_guid(as::AssetManager *assetManager, Thumbnails *thumbnails, QMainWindow *mainWindow,
	const Orvanta::OGUID &runtimeGuid, std::function<void()> closeEditor);

} // namespace pkg
