#pragma once

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as_ui/Browser.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QHash>
#include <QAbstractItemView>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class AssetsSection;
class NodeControls;
class NodeReferenceControls;
class QMainWindow;
class QWidget;
class Thumbnails;
class UserProjectSettings;

namespace sh
{
class ShortcutManager;
}
namespace wm
{
class WindowManagerPrivate;
}

namespace as
{

class AssetFileActions;
class AssetManager;
class Filter;
class DirIconStorage;
class Model;

// The asset browser presenter: owns the browser windows, keeps their selection in step with the
// editor's selection (assets), fills their "Create" menus through the AssetCreatorRegistry and
// keeps their view state per project. Each browser is docked with the window manager when one
// exists (left area, object name "asset_browser_<n>"); browserAdded / browserAboutToBeRemoved tell
// anyone else.
class Presenter : public QObject
{
	Q_OBJECT

public:
	// What the presenter needs of the parameters window: hold its content while a modal step of
	// the browser (a context menu) runs, so the window does not follow the selection meanwhile.
	class InspectorInterface
	{
	public:
		virtual ~InspectorInterface();
		virtual std::vector<QWidget *> lockSelection() = 0;
		virtual void unlockSelection(const std::vector<QWidget *> &widgets) = 0;
	};

	using RenameFunction = std::function<Orvanta::String(const QString &)>;

	// assets is required; the others may be null. inspector is owned. windowManager is kept for
	// the windows' owner and not used otherwise. dataPath: the engine's data folder.
	Presenter(AssetManager *assets, Thumbnails *thumbnails, sh::ShortcutManager *shortcuts, NodeControls *nodeControls,
		NodeReferenceControls *nodeReferenceControls, AssetsSection *settings, InspectorInterface *inspector,
		wm::WindowManagerPrivate *windowManager, const char *dataPath, QObject *parent = nullptr);
	~Presenter() override;

	// Reads the saved view state of the project and opens the first browser. mainWindow is the
	// browsers' parent (may be null); settings and icons may be null.
	void init(QMainWindow *mainWindow, UserProjectSettings *settings, DirIconStorage *icons);
	// Stores the view state into settings and closes every browser. Safe to call twice.
	void shutdown(UserProjectSettings *settings);
	// Remembers the last browser's state for shutdown (no file is written here).
	void saveViewState();

	// Validators run before an asset of the type is renamed in a browser; false refuses the name.
	void addAssetNameValidator(int assetType, Browser::NameValidator validator);

	Browser *addAssetBrowser();
	void removeAllAssetBrowsers();
	QVector<Browser *> browsers() const;
	// The last added browser still open; null when none.
	Browser *lastBrowser() const;

	// The project's files as the browsers show them: a path's index gives the browser's icon for
	// it (DecorationRole). Lives as long as the presenter.
	Model *getModel() const;

	// The folder new assets go to: the current folder of the last browser used, else the data folder.
	QString getCurrentSavePath() const;
	// Copies the files into savePath on the editor's job queue, each under a free name when its
	// own is taken (by the file or its sidecar); nothing is overwritten. The copies are then handed
	// to the asset manager and externalFilesImported() follows. A file that cannot be copied leaves
	// nothing behind and logs one warning.
	void importExternalFilesAsync(const Orvanta::Vector<QString> &paths, const QString &savePath);
	InspectorInterface *inspector() const { return inspector_.get(); }
	// Rename and Delete of the browsers' context menus.
	AssetFileActions *fileActions() const { return fileActions_.get(); }
	// Delete of the context menu: the assets go after the checks and the user's yes, and the
	// selection is cleared. False when refused, cancelled or not all could be deleted.
	bool deleteAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);

	// Builds the "Create" part of a browser's context menu: runs the registry's extenders for
	// folder, adds their entries to menu, then emits fillAssetCreateMenu.
	void fillCreateMenu(const QString &folder, QMenu *menu, QAbstractItemView *view);

	// The asset chooser (Dialogs::browseAsset): returns once the user chose or closed it; callback
	// gets the asset and the runtime chosen. The filter may be null (every asset).
	static void showBrowseDialog(std::function<void(const Orvanta::OGUID &, const Orvanta::OGUID &)> callback,
		std::shared_ptr<Filter> filter, const QString &title, const Orvanta::OGUID &selected, bool runtimes);
	// A file of the project to write, asked through the save dialog of the seam (Dialogs::saveFile);
	// returns once the user answered. The dialog opens in folder's folder (a folder's GUID, or a file's:
	// the folder holding it), else in proposed's, else in the data folder, offering proposed's file
	// name (none when empty). caption: the dialog's title (empty: "Save As"); name_filters: its file
	// types ("Images (*.png *.tga)"), none meaning every file.
	// callback gets the chosen path absolute and cleaned, in the data folder's spelling, with links
	// followed to make sure it lies inside the data folder. A path outside it, a folder, a path filter
	// does not accept (null: any) or, with new_name false, a file that does not exist yet is refused:
	// the user is told why through the seam's message and nothing is called. new_name true lets the
	// name be new (a file about to be made; the dialog asks before replacing an existing one).
	// Cancelling calls cancelled (may be empty) and nothing else.
	static void showSaveDialog(std::function<void(const QString &path)> callback, const QString &caption,
		const QStringList &name_filters, std::shared_ptr<Filter> filter, std::function<void()> cancelled,
		const Orvanta::OGUID &folder, const Orvanta::OGUID &proposed, bool new_name);

public Q_SLOTS:
	// Applies the renamer's function to the base names of the selected assets.
	void batchRenameTriggered(const RenameFunction &function);

Q_SIGNALS:
	void browserAdded(as::Browser *browser);
	void browserAboutToBeRemoved(as::Browser *browser);
	void fillAssetCreateMenu(const QString &folder, QMenu *menu, QAbstractItemView *view);
	void activateAsset(const Orvanta::OGUID &guid);
	void batchRenameRequest();
	void showWhoUsesAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showWhatNodesUseAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showWhatAssetsUsed(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void replaceAssetsAndRuntimes(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void exportPackage(const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::Vector<QString> &files);
	// The copies importExternalFilesAsync made (absolute paths), once the asset manager has them.
	void externalFilesImported(const QStringList &copies);

private:
	void setupBrowser(Browser *browser);
	// "asset_browser_<n>", the lowest n no open browser has.
	QString freeBrowserName() const;
	void onBrowserSelection(Browser *browser, const Orvanta::Vector<Orvanta::OGUID> &guids);
	void onSelectionChanged();
	void onContextMenu(Browser *browser, const QString &folder, QMenu *menu, QAbstractItemView *view);
	// Rename, Delete, the dependency questions and "Replace Asset Links" of the selected assets.
	void addAssetEntries(Browser *browser, QMenu *menu, const Orvanta::Vector<Orvanta::OGUID> &guids);
	bool validateName(const Asset &asset, const QString &name) const;

	AssetManager *assets_;
	Thumbnails *thumbnails_;
	DirIconStorage *icons_ = nullptr;
	std::unique_ptr<InspectorInterface> inspector_;
	wm::WindowManagerPrivate *windowManager_;
	QString dataPath_;
	std::unique_ptr<AssetFileActions> fileActions_;
	std::unique_ptr<Model> model_;
	QWidget *parentWidget_ = nullptr;
	QVector<QPointer<Browser>> browsers_;
	QPointer<Browser> active_;
	QHash<int, QVector<Browser::NameValidator>> validators_;
	QVariant viewState_;
	// Held while the editor's selection is being written from a browser, so it is not echoed back.
	bool syncing_ = false;
	bool shutDown_ = false;
};

} // namespace as
