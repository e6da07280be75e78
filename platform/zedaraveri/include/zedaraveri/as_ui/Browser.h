#pragma once

#include <zedaraveri/as/Asset.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QAbstractItemView>
#include <QMenu>
#include <QHash>
#include <QModelIndexList>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

class QListView;
class QSortFilterProxyModel;
class QSplitter;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class Thumbnails;

namespace as
{

class AssetManager;
class DirIconStorage;

// One asset browser window: the project's folder tree on the left, the assets of the current folder
// on the right with their thumbnails. It follows the asset manager live (rebuilt once per batch of
// changes, at end()); the selection it reports and takes is by asset GUID.
class Browser : public QWidget
{
	Q_OBJECT

public:
	enum Role
	{
		GUID_ROLE = Qt::UserRole + 1, // Orvanta::OGUID of an asset item
		PATH_ROLE,                    // absolute path of a folder item or an asset item
	};

	// A new name for an asset, before the file is moved: false refuses it.
	using NameValidator = std::function<bool(const as::Asset &, const QString &)>;

	// assets is required; thumbnails and icons may be null (type icons are used, or none).
	Browser(AssetManager *assets, Thumbnails *thumbnails, DirIconStorage *icons, QWidget *parent = nullptr);
	~Browser() override;

	// Absolute, no trailing '/'; the data folder at first.
	QString currentFolder() const { return currentFolder_; }
	// An unknown folder is refused (false, nothing changes).
	bool setCurrentFolder(const QString &folder);

	QTreeView *foldersView() const { return folders_; }
	QListView *assetsView() const { return list_; }
	// The model behind the asset list (the view shows it sorted through a proxy).
	QStandardItemModel *assetsModel() const { return assetModel_; }

	// Folder paths relative to the data folder, depth first, "" for the data folder itself.
	QStringList folderPaths() const;
	// File names in the asset list, in the order shown.
	QStringList assetNames() const;

	// Selected items of the asset list, as indexes of assetsModel().
	QModelIndexList selectedSourceIndexes() const;
	Orvanta::Vector<Orvanta::OGUID> selectedGUIDs() const;
	// Absolute paths of the selected files of no asset type, in the order shown.
	Orvanta::Vector<QString> selectedPlainFiles() const;
	// Selects these assets in the list (others are deselected) without reporting selectionChanged.
	// Assets outside the current folder are skipped.
	void selectGUIDs(const Orvanta::Vector<Orvanta::OGUID> &guids);
	QModelIndex sourceIndexOf(const Orvanta::OGUID &guid) const;

	// Starts in-place renaming of the item (an index of assetsModel()) in view; does nothing for an
	// invalid index or a view that does not show this browser's list.
	void edit(const QModelIndex &sourceIndex, QAbstractItemView *view);
	void setNameValidator(NameValidator validator) { validator_ = std::move(validator); }
	// A batch of changes has ended and the list is rebuilt on the next turn of the event loop
	// (refreshed() follows); until then new files are not listed.
	bool isRebuildPending() const { return rebuildQueued_; }

	// Current folder (relative) and splitter sizes; restoreState ignores what it cannot use.
	QVariant saveState() const;
	void restoreState(const QVariant &state);
	void restoreStateToDefault();

	// Builds the context menu of the list for folder (used by the context-menu event; tests call it
	// directly). contextMenuRequested lets the presenter add its entries.
	void fillContextMenu(QMenu *menu, const QString &folder);

Q_SIGNALS:
	// The user changed the list's selection.
	void selectionChanged(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void assetActivated(const Orvanta::OGUID &guid);
	void currentFolderChanged(const QString &folder);
	void contextMenuRequested(const QString &folder, QMenu *menu, QAbstractItemView *view);
	// The folder tree and the list were rebuilt after a batch of changes of the asset manager.
	void refreshed();
	// A rename was refused or failed; the item keeps its old name.
	void renameFailed(const Orvanta::OGUID &guid, const QString &reason);

protected:
	void showEvent(QShowEvent *event) override;

private:
	void rebuild();
	void rebuildFolders();
	void rebuildAssets();
	void showCurrentFolderInTree();
	void markDirty() { dirty_ = true; }
	void queueRebuild();
	void applySelection();
	void onItemRenamed(QStandardItem *item);
	void onUserSelection();
	void onThumbnailReady(const Orvanta::OGUID &guid);
	void showContextMenu(const QPoint &pos);
	QString relative(const QString &absolute) const;

	AssetManager *assets_;
	Thumbnails *thumbnails_;
	DirIconStorage *icons_;
	QSplitter *splitter_ = nullptr;
	QTreeView *folders_ = nullptr;
	QListView *list_ = nullptr;
	QStandardItemModel *folderModel_ = nullptr;
	QStandardItemModel *assetModel_ = nullptr;
	QSortFilterProxyModel *proxy_ = nullptr;
	QString currentFolder_;
	// The folder tree's items by absolute path, as of the last rebuild of the tree.
	QHash<QString, QPersistentModelIndex> folderIndexes_;
	NameValidator validator_;
	bool dirty_ = false;
	bool rebuildQueued_ = false;
	// The folder column follows its longest name from the first show on.
	bool folderColumnFitted_ = false;
	// The browser's selection by GUID: kept across rebuilds, so an asset selected before it is listed
	// (a new file) is selected once it shows up.
	Orvanta::Vector<Orvanta::OGUID> selected_;
	// Held while the browser itself changes the list or its selection, so no echo is reported.
	bool updating_ = false;
};

} // namespace as
