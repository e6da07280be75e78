#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace OrvantaEditor
{
class SelectorGUIDs;
}

namespace as
{

class Asset;
class AssetListWindow;
class AssetManager;

// What the presenters of one asset type's window (materials, properties) share: the window, whose
// selection follows the editor's selection and becomes it in turn without being echoed back, the
// batch rename of its selected assets, and the requests of its context actions. GUI thread only.
class AssetListPresenter : public QObject
{
	Q_OBJECT

public:
	using RenameFunction = std::function<Orvanta::String(const QString &)>;
	using NameValidator = std::function<bool(const Asset &, const QString &)>;

	// Deletes the window.
	~AssetListPresenter() override;

	// Null before the window is made and after it is deleted.
	QWidget *window() const;
	bool isWindowVisible() const;
	void showWindow();
	void hideWindow();

	// Brings the window's selection in line with the editor's selection.
	void syncViewSelection();

	// The assets named by the editor's selection (a runtime names its asset), each once, in selection
	// order; only those of assetType unless it is ASSET_TYPE_UNKNOWN.
	static Orvanta::Vector<Orvanta::OGUID> selectedAssets(const AssetManager *assets, int assetType);
	// Gives each asset the base name function(base name), in its folder and with its suffix. Empty
	// and unchanged names and read-only assets are skipped; a name with a folder separator, or one the
	// validator refuses, is skipped with a logged reason. The number of assets renamed.
	static int renameAssets(AssetManager *assets, const Orvanta::Vector<Orvanta::OGUID> &guids,
		const RenameFunction &function, const NameValidator &validator = NameValidator());

public Q_SLOTS:
	// Renames the window's selected assets (see renameAssets).
	void batchRenameTriggered(const RenameFunction &function);

Q_SIGNALS:
	void batchRenameRequest();
	void showAssetsUsingThisOneRequest(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showNodesUsingThisOneRequest(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showAssetsUsedRequest(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void replaceAssetLinksRequest(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void exportAsPackageRequest(const Orvanta::Vector<Orvanta::OGUID> &guids);

protected:
	// The editor's selector for GUIDs of the window's type (SelectorGUIDs::createMaterialsSelector, ...).
	using SelectorFactory = OrvantaEditor::SelectorGUIDs *(*)(const Orvanta::Vector<Orvanta::OGUID> &);

	// assets is required. Follows the editor's selection when one exists.
	AssetListPresenter(AssetManager *assets, int assetType, SelectorFactory makeSelector, QObject *parent);

	// Makes the window (hidden, docked as a tool window when a window manager exists) showing the
	// editor's selection. Once: later calls return the window already made.
	AssetListWindow *createWindow(const QString &objectName, const QString &title, QWidget *parent);
	// Safe without a window.
	void deleteWindow();
	AssetListWindow *listWindow() const;
	AssetManager *assetManager() const { return assets_; }

private:
	void selectInEditor(const Orvanta::Vector<Orvanta::OGUID> &guids);
	// The window's context menu: the dependency questions, "Replace Asset Links" and "Export Package",
	// each sending its request for the rows selected when the menu opened.
	void fillContextMenu(QMenu *menu, const Orvanta::Vector<Orvanta::OGUID> &selected);

	AssetManager *assets_;
	int type_;
	SelectorFactory makeSelector_;
	QPointer<AssetListWindow> window_;
	// Held while the window's selection is written to the editor, so it is not echoed back.
	bool syncing_ = false;
};

} // namespace as
