#include "cleaner/model/UnusedAssetsTableModel.h"

#include "cleaner/model/RowCells.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as_ui/DirIconStorage.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/mat/ThumbnailProvider.h>

namespace cleaner
{

namespace
{

enum Column
{
	NAME_COLUMN = 0,
	TYPE_COLUMN = 1,
	COLUMN_COUNT = 2,
};

// Folder paths are kept and compared without the trailing "/" that the asset manager may give.
Orvanta::String without_trailing_slash(const Orvanta::String &path)
{
	return Orvanta::String::trimLast(path, "/");
}

} // namespace

UnusedAssetsTableModel::UnusedAssetsTableModel(as::AssetManager *assets, ThumbnailProvider *thumbnails,
	as::DirIconStorage *dirIcons, const char *base_path, QObject *parent)
	: QAbstractTableModel(parent), assets_(assets), thumbnails_(thumbnails), dir_icons_(dirIcons),
	  base_path_(base_path)
{
	as::registerMetaTypes();
	if (thumbnails_)
		connect(thumbnails_, &ThumbnailProvider::updateThumbnail, this, &UnusedAssetsTableModel::thumbnailUpdated);
}

UnusedAssetsTableModel::~UnusedAssetsTableModel() = default;

int UnusedAssetsTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_.size(); }
int UnusedAssetsTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : COLUMN_COUNT; }

const UnusedAssetsTableModel::Row *UnusedAssetsTableModel::valid_row(const QModelIndex &index) const
{
	const Row *row = row_at(*this, rows_, index);
	if (!row)
		return nullptr;
	return (row->kind == ASSET_ROW ? !row->guid.isEmpty() : !row->path.empty()) ? row : nullptr;
}

QVariant UnusedAssetsTableModel::data(const QModelIndex &index, int role) const
{
	const Row *row = valid_row(index);
	if (!row)
		return QVariant();
	const bool asset = row->kind == ASSET_ROW;
	switch (role)
	{
	case Qt::DisplayRole:
		if (index.column() == NAME_COLUMN)
			return asset ? (assets_ ? assets_->baseName(row->guid) : QString()) : folder_text(row->path);
		return asset ? as::typeToPrettyString(assets_ ? assets_->assetType(row->guid) : 0) : tr("Folder");
	case Qt::DecorationRole:
		if (index.column() != NAME_COLUMN)
			return QVariant();
		if (asset)
			return thumbnails_ ? thumbnails_->requestIcon(row->guid) : QIcon();
		return dir_icons_ ? dir_icons_->icon(as::DirIconStorage::KIND_FOLDER) : QIcon();
	case GUID_ROLE:
		return asset ? QVariant::fromValue(row->guid) : QVariant();
	case FOLDER_ROLE:
		return asset ? QVariant() : QVariant::fromValue(row->path);
	default:
		return QVariant();
	}
}

QVariant UnusedAssetsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return QVariant();
	switch (section)
	{
	case NAME_COLUMN:
		return tr("File Name");
	case TYPE_COLUMN:
		return tr("Asset Type");
	default:
		return QVariant();
	}
}

Qt::ItemFlags UnusedAssetsTableModel::flags(const QModelIndex &index) const
{
	return valid_row(index) ? QAbstractTableModel::flags(index) : Qt::NoItemFlags;
}

QString UnusedAssetsTableModel::folder_text(const Orvanta::String &path) const
{
	const Orvanta::String relative = Orvanta::String::relname(base_path_, path);
	if (relative.startsWith("configs/"))
		return QString::fromUtf8(relative.get());
	return QStringLiteral("data/") + QString::fromUtf8(relative.get());
}

void UnusedAssetsTableModel::set_rows(
	const Orvanta::Vector<Orvanta::OGUID> &assets, Orvanta::Vector<Orvanta::String> &folders)
{
	beginResetModel();
	rows_.clear();
	rows_.reserve(assets.size() + folders.size());
	for (const Orvanta::OGUID &guid : assets)
		rows_.append(Row{ASSET_ROW, guid, Orvanta::String()});
	for (Orvanta::String &folder : folders)
		rows_.append(Row{FOLDER_ROW, Orvanta::OGUID(), without_trailing_slash(folder)});
	folders.clear();
	endResetModel();
}

int UnusedAssetsTableModel::row_of(const Orvanta::OGUID &guid) const
{
	if (guid.isEmpty())
		return -1;
	for (int i = 0; i < rows_.size(); ++i)
		if (rows_[i].kind == ASSET_ROW && rows_[i].guid == guid)
			return i;
	return -1;
}

QModelIndex UnusedAssetsTableModel::index_of(const Orvanta::OGUID &guid) const
{
	const int row = row_of(guid);
	return row < 0 ? QModelIndex() : index(row, NAME_COLUMN);
}

QModelIndexList UnusedAssetsTableModel::indexes_of(const Orvanta::OGUID &guid) const
{
	const int row = row_of(guid);
	if (row < 0)
		return {};
	return {index(row, NAME_COLUMN), index(row, TYPE_COLUMN)};
}

void UnusedAssetsTableModel::dirRemoved(const Orvanta::String &path)
{
	const Orvanta::String folder = without_trailing_slash(path);
	for (int i = 0; i < rows_.size(); ++i)
	{
		if (rows_[i].kind == FOLDER_ROW && rows_[i].path == folder)
		{
			remove_row(i);
			return;
		}
	}
}

void UnusedAssetsTableModel::dirOrAssetAdded(const Orvanta::String &path)
{
	const QString added = QString::fromUtf8(path.get());
	for (int i = 0; i < rows_.size(); ++i)
	{
		// A folder that gets content is no longer empty.
		if (rows_[i].kind == FOLDER_ROW && core::isNestedPath(QString::fromUtf8(rows_[i].path.get()), added))
		{
			remove_row(i);
			return;
		}
	}
}

void UnusedAssetsTableModel::assetChanged(const Orvanta::OGUID &guid)
{
	const QModelIndex cell = index_of(guid);
	if (cell.isValid())
		emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void UnusedAssetsTableModel::assetRemoved(const Orvanta::OGUID &guid)
{
	const int row = row_of(guid);
	if (row >= 0)
		remove_row(row);
}

void UnusedAssetsTableModel::thumbnailUpdated(const Orvanta::OGUID &guid)
{
	const QModelIndex cell = index_of(guid);
	if (cell.isValid())
		emit dataChanged(cell, cell, {Qt::DecorationRole});
}

void UnusedAssetsTableModel::remove_row(int row)
{
	beginRemoveRows(QModelIndex(), row, row);
	rows_.remove(row);
	endRemoveRows();
}

} // namespace cleaner
