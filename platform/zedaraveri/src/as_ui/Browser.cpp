#include <zedaraveri/as_ui/Browser.h>

#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as_ui/AssetWriteAccess.h>
#include <zedaraveri/as_ui/AssetsMimeDataHandler.h>
#include <zedaraveri/as_ui/DirIconStorage.h>

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QListView>
#include <QMenu>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStyle>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>

namespace as
{

namespace
{

const char *const kFolderKey = "folder";
const char *const kSplitterKey = "splitter";

QString withoutSlash(const QString &path)
{
	return path.endsWith(QLatin1Char('/')) ? path.left(path.size() - 1) : path;
}

} // namespace

namespace
{

// The asset list's items dragged out carry the assets (GUID, type, runtimes), so tool windows
// that take assets by drop need no lookups of their own.
class AssetItemModel : public QStandardItemModel
{
public:
	AssetItemModel(const AssetManager *assets, QObject *parent)
		: QStandardItemModel(parent)
		, assets_(assets)
	{}

	QStringList mimeTypes() const override { return {AssetsMimeDataHandler::mimeType()}; }

	QMimeData *mimeData(const QModelIndexList &indexes) const override
	{
		QVector<Asset> dragged;
		for (const QModelIndex &index : indexes)
		{
			const auto guid = index.data(Browser::GUID_ROLE).value<Orvanta::OGUID>();
			const Asset asset = assets_ && !guid.isEmpty() ? assets_->asset(guid) : Asset();
			if (!asset.isNull())
				dragged.append(asset);
		}
		return dragged.isEmpty() ? nullptr : AssetsMimeDataHandler::create(dragged);
	}

private:
	const AssetManager *assets_;
};

} // namespace

Browser::Browser(AssetManager *assets, Thumbnails *thumbnails, DirIconStorage *icons, QWidget *parent)
	: QWidget(parent), assets_(assets), thumbnails_(thumbnails), icons_(icons)
{
	registerMetaTypes();
	setObjectName(QStringLiteral("asset_browser"));
	setWindowTitle(tr("Asset Browser"));

	splitter_ = new QSplitter(Qt::Horizontal, this);
	folders_ = new QTreeView(splitter_);
	folders_->setObjectName(QStringLiteral("asset_browser_folders"));
	folders_->setHeaderHidden(true);
	folders_->setEditTriggers(QAbstractItemView::NoEditTriggers);
	// Folder names show whole: a narrow indent keeps a project's usual depth inside a side dock, and
	// the column grows to its longest name, so a deeper tree scrolls sideways instead of cutting names.
	// It is sized from the first show (showEvent): measuring every folder's name while the browser is
	// built would also polish the tree early, and the window manager then polishes it again when it
	// docks it, all before the window is on screen.
	folders_->setIndentation(12);
	// Every folder is one line with an icon of one size: the tree then measures one row for all
	// instead of each of a large project's hundreds whenever it lays itself out.
	folders_->setUniformRowHeights(true);
	folders_->header()->setSectionResizeMode(QHeaderView::Interactive);
	folders_->header()->setStretchLastSection(false);
	folderModel_ = new QStandardItemModel(this);
	folders_->setModel(folderModel_);

	list_ = new QListView(splitter_);
	list_->setObjectName(QStringLiteral("asset_browser_list"));
	list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
	list_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
	list_->setContextMenuPolicy(Qt::CustomContextMenu);
	list_->setDragEnabled(true);
	list_->setDragDropMode(QAbstractItemView::DragOnly);
	assetModel_ = new AssetItemModel(assets_, this);
	proxy_ = new QSortFilterProxyModel(this);
	proxy_->setSourceModel(assetModel_);
	proxy_->setSortCaseSensitivity(Qt::CaseInsensitive);
	proxy_->sort(0);
	list_->setModel(proxy_);

	auto *layout = new QHBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(splitter_);

	connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &index) {
		if (!updating_ && index.isValid())
			setCurrentFolder(index.data(PATH_ROLE).toString());
	});
	connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { onUserSelection(); });
	connect(list_, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
		const auto guid = index.data(GUID_ROLE).value<Orvanta::OGUID>();
		if (!guid.isEmpty())
			emit assetActivated(guid);
	});
	connect(list_, &QWidget::customContextMenuRequested, this, &Browser::showContextMenu);
	connect(assetModel_, &QStandardItemModel::itemChanged, this, &Browser::onItemRenamed);

	if (assets_)
	{
		connect(assets_, &AssetManager::added, this, &Browser::markDirty);
		connect(assets_, &AssetManager::removed, this, &Browser::markDirty);
		connect(assets_, &AssetManager::moved, this, &Browser::markDirty);
		connect(assets_, &AssetManager::changed, this, &Browser::markDirty);
		connect(assets_, &AssetManager::dirAdded, this, &Browser::markDirty);
		connect(assets_, &AssetManager::dirRemoved, this, &Browser::markDirty);
		connect(assets_, &AssetManager::dirMoved, this, &Browser::markDirty);
		connect(assets_, &AssetManager::plainFilesChanged, this, &Browser::markDirty);
		connect(assets_, &AssetManager::initialized, this, [this] {
			dirty_ = true;
			queueRebuild();
		});
		connect(assets_, &AssetManager::end, this, [this] {
			if (dirty_)
				queueRebuild();
		});
		currentFolder_ = withoutSlash(assets_->rootPath());
	}
	// With the data folder already current, the default state builds nothing: rebuild() does, once.
	restoreStateToDefault();
	if (thumbnails_)
		connect(thumbnails_, &Thumbnails::thumbnailReady, this, &Browser::onThumbnailReady);
	rebuild();
}

Browser::~Browser() = default;

void Browser::queueRebuild()
{
	// Deferred: the batch may end inside a rename of one of the list's own items.
	if (rebuildQueued_)
		return;
	rebuildQueued_ = true;
	QMetaObject::invokeMethod(this, [this] {
		rebuildQueued_ = false;
		rebuild();
		emit refreshed();
	}, Qt::QueuedConnection);
}

QString Browser::relative(const QString &absolute) const
{
	const QString root = assets_ ? withoutSlash(assets_->rootPath()) : QString();
	if (absolute == root)
		return QString();
	return absolute.startsWith(root + QLatin1Char('/')) ? absolute.mid(root.size() + 1) : absolute;
}

bool Browser::setCurrentFolder(const QString &folder)
{
	if (!assets_)
		return false;
	const QString root = withoutSlash(assets_->rootPath());
	QString path = QDir::isRelativePath(folder) ? root + QLatin1Char('/') + folder : folder;
	path = QDir::cleanPath(path);
	if (path != root && !assets_->hasDir(path))
		return false;
	if (path == currentFolder_)
		return true;
	// What was selected in the folder left is not shown any more, so it stops being the selection.
	const bool hadSelection = !list_->selectionModel()->selectedIndexes().isEmpty();
	currentFolder_ = path;
	if (hadSelection)
		selected_.clear();
	showCurrentFolderInTree();
	rebuildAssets();
	emit currentFolderChanged(currentFolder_);
	if (hadSelection)
		emit selectionChanged(selected_);
	return true;
}

void Browser::showCurrentFolderInTree()
{
	// The tree is only pointed at the folder, never rebuilt here: this runs inside the tree's own
	// mouse press, and a new model would reset its scroll position under the pointer.
	const QModelIndex index = folderIndexes_.value(currentFolder_);
	if (!index.isValid())
	{
		// A folder made since the tree was last built: nobody is clicking in the tree for it.
		rebuildFolders();
		return;
	}
	updating_ = true;
	if (folders_->currentIndex() != index)
		folders_->setCurrentIndex(index);
	folders_->scrollTo(index);
	updating_ = false;
}

void Browser::rebuild()
{
	dirty_ = false;
	if (assets_ && currentFolder_ != withoutSlash(assets_->rootPath()) && !assets_->hasDir(currentFolder_))
		currentFolder_ = withoutSlash(assets_->rootPath());
	rebuildFolders();
	rebuildAssets();
}

void Browser::showEvent(QShowEvent *event)
{
	if (!folderColumnFitted_)
	{
		folderColumnFitted_ = true;
		folders_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
	}
	QWidget::showEvent(event);
}

void Browser::rebuildFolders()
{
	if (!assets_)
		return;
	updating_ = true;
	// A rebuild after changes on disk leaves the tree scrolled where the user left it.
	const int scrolled = folders_->verticalScrollBar()->value();
	folderModel_->clear();
	folderIndexes_.clear();
	const QString root = withoutSlash(assets_->rootPath());
	auto *rootItem = new QStandardItem(QDir(root).dirName());
	rootItem->setData(root, PATH_ROLE);
	if (icons_)
		rootItem->setIcon(icons_->icon(DirIconStorage::KIND_ROOT));
	folderModel_->appendRow(rootItem);
	// The header is hidden: its section asks for no room. Otherwise fitting the column to the names
	// also measured the header's label, in a bold font loaded only for that, at every fit.
	folderModel_->setHeaderData(0, Qt::Horizontal, QSize(0, 0), Qt::SizeHintRole);

	QStringList paths;
	const auto dirs = assets_->dirs();
	for (int i = 0; i < dirs.size(); ++i)
	{
		const QString path = withoutSlash(dirs[i].path);
		if (path != root && path.startsWith(root + QLatin1Char('/')))
			paths.append(path);
	}
	std::sort(paths.begin(), paths.end());
	QHash<QString, QStandardItem *> byPath;
	byPath.insert(root, rootItem);
	QStandardItem *current = rootItem;
	for (const QString &path : paths)
	{
		const int slash = path.lastIndexOf(QLatin1Char('/'));
		QStandardItem *parent = byPath.value(path.left(slash), nullptr);
		if (!parent)
			continue; // a folder whose parent is not known is not reachable in the tree
		auto *item = new QStandardItem(path.mid(slash + 1));
		item->setData(path, PATH_ROLE);
		if (icons_)
			item->setIcon(icons_->icon(DirIconStorage::kindOf(relative(path))));
		parent->appendRow(item);
		byPath.insert(path, item);
		if (path == currentFolder_)
			current = item;
	}
	for (auto it = byPath.constBegin(); it != byPath.constEnd(); ++it)
		folderIndexes_.insert(it.key(), QPersistentModelIndex(it.value()->index()));
	folders_->expandAll();
	folders_->setCurrentIndex(current->index());
	folders_->verticalScrollBar()->setValue(scrolled);
	folders_->scrollTo(current->index());
	updating_ = false;
}

void Browser::rebuildAssets()
{
	if (!assets_)
		return;
	updating_ = true;
	assetModel_->clear();
	const auto guids = assets_->assetGUIDsForDirectory(currentFolder_);
	for (int i = 0; i < guids.size(); ++i)
	{
		const Asset asset = assets_->asset(guids[i]);
		if (asset.isNull())
			continue;
		auto *item = new QStandardItem(QFileInfo(asset.path()).fileName());
		item->setData(QVariant::fromValue(asset.guid()), GUID_ROLE);
		item->setData(asset.path(), PATH_ROLE);
		item->setEditable(AssetWriteAccess::isWritable(asset));
		if (asset.isBlocked())
		{
			item->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
			item->setToolTip(tr("Import failed: %1").arg(assets_->importError(asset.guid())));
		}
		else if (thumbnails_ && thumbnails_->isInitialized())
		{
			const QPixmap pixmap = thumbnails_->pixmap(asset.guid());
			if (!pixmap.isNull())
				item->setIcon(QIcon(pixmap));
		}
		assetModel_->appendRow(item);
	}
	// Files of no asset type still belong to the project (and to its builds): listed, never imported.
	for (const FileInfo &file : assets_->plainFilesForDirectory(currentFolder_))
	{
		auto *item = new QStandardItem(QFileInfo(file.path).fileName());
		item->setData(file.path, PATH_ROLE);
		item->setEditable(false);
		item->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
		item->setToolTip(tr("%1: a plain file, copied into builds as it is.").arg(relative(file.path)));
		assetModel_->appendRow(item);
	}
	updating_ = false;
	applySelection();
}

QStringList Browser::folderPaths() const
{
	QStringList result;
	std::function<void(const QStandardItem *)> walk = [&](const QStandardItem *item) {
		result.append(relative(item->data(PATH_ROLE).toString()));
		for (int row = 0; row < item->rowCount(); ++row)
			walk(item->child(row));
	};
	for (int row = 0; row < folderModel_->rowCount(); ++row)
		walk(folderModel_->item(row));
	return result;
}

QStringList Browser::assetNames() const
{
	QStringList names;
	for (int row = 0; row < proxy_->rowCount(); ++row)
		names.append(proxy_->index(row, 0).data().toString());
	return names;
}

QModelIndexList Browser::selectedSourceIndexes() const
{
	QModelIndexList result;
	for (const QModelIndex &index : list_->selectionModel()->selectedIndexes())
		result.append(proxy_->mapToSource(index));
	return result;
}

Orvanta::Vector<Orvanta::OGUID> Browser::selectedGUIDs() const
{
	Orvanta::Vector<Orvanta::OGUID> guids;
	for (const QModelIndex &index : selectedSourceIndexes())
	{
		const auto guid = index.data(GUID_ROLE).value<Orvanta::OGUID>();
		if (!guid.isEmpty() && !guids.contains(guid))
			guids.append(guid);
	}
	return guids;
}

Orvanta::Vector<QString> Browser::selectedPlainFiles() const
{
	Orvanta::Vector<QString> paths;
	for (int row = 0; row < proxy_->rowCount(); ++row)
	{
		const QModelIndex index = proxy_->index(row, 0);
		if (list_->selectionModel()->isSelected(index) && index.data(GUID_ROLE).value<Orvanta::OGUID>().isEmpty())
			paths.append(index.data(PATH_ROLE).toString());
	}
	return paths;
}

QModelIndex Browser::sourceIndexOf(const Orvanta::OGUID &guid) const
{
	for (int row = 0; row < assetModel_->rowCount(); ++row)
	{
		const QModelIndex index = assetModel_->index(row, 0);
		if (index.data(GUID_ROLE).value<Orvanta::OGUID>() == guid)
			return index;
	}
	return QModelIndex();
}

void Browser::selectGUIDs(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	selected_ = guids;
	applySelection();
}

void Browser::applySelection()
{
	updating_ = true;
	QItemSelection selection;
	for (int i = 0; i < selected_.size(); ++i)
	{
		const QModelIndex index = sourceIndexOf(selected_[i]);
		if (index.isValid())
		{
			const QModelIndex shown = proxy_->mapFromSource(index);
			selection.select(shown, shown);
		}
	}
	list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
	if (!selection.isEmpty())
		list_->selectionModel()->setCurrentIndex(selection.indexes().first(), QItemSelectionModel::NoUpdate);
	updating_ = false;
}

void Browser::onUserSelection()
{
	if (updating_)
		return;
	selected_ = selectedGUIDs();
	emit selectionChanged(selected_);
}

void Browser::edit(const QModelIndex &sourceIndex, QAbstractItemView *view)
{
	if (!sourceIndex.isValid() || sourceIndex.model() != assetModel_ || !view || view->model() != proxy_)
		return;
	view->edit(proxy_->mapFromSource(sourceIndex));
}

void Browser::onItemRenamed(QStandardItem *item)
{
	if (updating_ || !assets_ || !item)
		return;
	const auto guid = item->data(GUID_ROLE).value<Orvanta::OGUID>();
	const Asset asset = assets_->asset(guid);
	const QString oldPath = item->data(PATH_ROLE).toString();
	const QString oldName = QFileInfo(oldPath).fileName();
	QString name = item->text().trimmed();
	auto revert = [&](const QString &reason) {
		updating_ = true;
		item->setText(oldName);
		updating_ = false;
		emit renameFailed(guid, reason);
	};
	if (asset.isNull())
		return revert(tr("The asset is no longer in the project."));
	if (name == oldName)
		return;
	const QString suffix = QFileInfo(oldPath).suffix();
	if (!suffix.isEmpty() && QFileInfo(name).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
		name += QLatin1Char('.') + suffix;
	const QString refusal = AssetWriteAccess::renameRefusal(asset, relative(oldPath));
	if (!refusal.isEmpty())
		return revert(refusal);
	if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
		return revert(tr("\"%1\": a name cannot hold a folder separator.").arg(name));
	if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
		return revert(tr("\"%1\" is not a valid file name.").arg(name));
	const QString newPath = QFileInfo(oldPath).absolutePath() + QLatin1Char('/') + name;
	if (QFileInfo::exists(newPath) || QFileInfo(newPath).isSymLink())
		return revert(tr("\"%1\" exists already in this folder.").arg(name));
	if (validator_ && !validator_(asset, name))
		return revert(tr("The name \"%1\" was refused.").arg(name));
	if (!assets_->moveSync(guid, newPath))
		return revert(tr("Cannot rename \"%1\" to \"%2\".").arg(oldName, name));
}

void Browser::onThumbnailReady(const Orvanta::OGUID &guid)
{
	const QModelIndex index = sourceIndexOf(guid);
	if (!index.isValid() || !thumbnails_ || assets_->asset(guid).isBlocked())
		return;
	const QPixmap pixmap = thumbnails_->pixmap(guid);
	if (pixmap.isNull())
		return;
	updating_ = true;
	assetModel_->itemFromIndex(index)->setIcon(QIcon(pixmap));
	updating_ = false;
}

QVariant Browser::saveState() const
{
	QVariantMap state;
	state.insert(QLatin1String(kFolderKey), relative(currentFolder_));
	state.insert(QLatin1String(kSplitterKey), splitter_->saveState());
	return state;
}

void Browser::restoreState(const QVariant &state)
{
	const QVariantMap map = state.toMap();
	const QByteArray splitter = map.value(QLatin1String(kSplitterKey)).toByteArray();
	if (!splitter.isEmpty())
		splitter_->restoreState(splitter);
	if (map.contains(QLatin1String(kFolderKey)))
		setCurrentFolder(map.value(QLatin1String(kFolderKey)).toString());
}

void Browser::restoreStateToDefault()
{
	// Halves: in a side dock a quarter left the folder names cut to their first letters.
	splitter_->setSizes({1, 1});
	splitter_->setStretchFactor(0, 1);
	splitter_->setStretchFactor(1, 1);
	if (assets_)
		setCurrentFolder(withoutSlash(assets_->rootPath()));
}

void Browser::fillContextMenu(QMenu *menu, const QString &folder)
{
	if (menu)
		emit contextMenuRequested(folder, menu, list_);
}

void Browser::showContextMenu(const QPoint &pos)
{
	QMenu menu(list_);
	fillContextMenu(&menu, currentFolder_);
	if (!menu.isEmpty())
		menu.exec(list_->viewport()->mapToGlobal(pos));
}

} // namespace as
