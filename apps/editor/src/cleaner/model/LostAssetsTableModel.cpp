#include "cleaner/model/LostAssetsTableModel.h"

#include "cleaner/model/RowCells.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetMetaTypes.h>

namespace cleaner
{

namespace
{

enum Column
{
	LOST_GUID_COLUMN = 0,
	ASSET_COLUMN = 1,
	NODE_NAME_COLUMN = 2,
	COLUMN_COUNT = 3,
};

} // namespace

LostAssetsTableModel::LostAssetsTableModel(as::AssetManager *assets, QObject *parent)
	: QAbstractTableModel(parent), assets_(assets)
{
	as::registerMetaTypes();
}

LostAssetsTableModel::~LostAssetsTableModel() = default;

int LostAssetsTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_.size(); }
int LostAssetsTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : COLUMN_COUNT; }

const LostAssetRow *LostAssetsTableModel::valid_row(const QModelIndex &index) const
{
	const LostAssetRow *row = row_at(*this, rows_, index);
	// A reference found in a file that is no asset has no asset GUID; its lost GUID still shows.
	return row && (!row->lost_guid.isEmpty() || !row->asset_guid.isEmpty()) ? row : nullptr;
}

QVariant LostAssetsTableModel::data(const QModelIndex &index, int role) const
{
	const LostAssetRow *row = valid_row(index);
	if (!row)
		return QVariant();
	switch (role)
	{
	case Qt::DisplayRole:
		switch (index.column())
		{
		case LOST_GUID_COLUMN:
			return QString::fromLatin1(row->lost_guid.makeString().get());
		case ASSET_COLUMN:
			return assets_ && !row->asset_guid.isEmpty() ? assets_->baseName(row->asset_guid) : QString();
		default:
			return row->node_name;
		}
	case LOST_GUID_ROLE:
		return QVariant::fromValue(row->lost_guid);
	case ASSET_GUID_ROLE:
		return QVariant::fromValue(row->asset_guid);
	case NODE_NAME_ROLE:
		return row->node_name;
	case NODE_ID_ROLE:
		return row->node_id;
	default:
		return QVariant();
	}
}

QVariant LostAssetsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return QVariant();
	switch (section)
	{
	case LOST_GUID_COLUMN:
		return tr("Lost Asset");
	case ASSET_COLUMN:
		return tr("Asset File");
	case NODE_NAME_COLUMN:
		return tr("Node Name");
	default:
		return QVariant();
	}
}

Qt::ItemFlags LostAssetsTableModel::flags(const QModelIndex &index) const
{
	return valid_row(index) ? QAbstractTableModel::flags(index) : Qt::NoItemFlags;
}

void LostAssetsTableModel::set_rows(const Orvanta::Vector<LostAssetRow> &rows)
{
	beginResetModel();
	rows_ = rows;
	endResetModel();
}

// No GUID names no holder: an unsaved world's nodes are not the nodes of files that are no asset.
QModelIndexList LostAssetsTableModel::indexes_of(const Orvanta::OGUID &asset_guid) const
{
	if (asset_guid.isEmpty())
		return {};
	return cells_of_rows(*this, rows_, [&](const auto &row) { return row.asset_guid == asset_guid; });
}

QModelIndexList LostAssetsTableModel::indexes_of(const Orvanta::OGUID &asset_guid, int node_id) const
{
	if (asset_guid.isEmpty())
		return {};
	return cells_of_rows(
		*this, rows_, [&](const auto &row) { return row.asset_guid == asset_guid && row.node_id == node_id; });
}

void LostAssetsTableModel::assetChanged(const Orvanta::OGUID &guid)
{
	if (guid.isEmpty())
		return;
	// What the asset holds: its name (a rename) and the names of its nodes.
	for (int i = 0; i < rows_.size(); ++i)
		if (rows_[i].asset_guid == guid)
			emit dataChanged(index(i, ASSET_COLUMN), index(i, NODE_NAME_COLUMN), {Qt::DisplayRole});
}

void LostAssetsTableModel::assetRemoved(const Orvanta::OGUID &guid)
{
	if (guid.isEmpty())
		return;
	for (int i = 0; i < rows_.size();)
	{
		if (rows_[i].asset_guid != guid)
		{
			++i;
			continue;
		}
		// The last row takes the removed one's place: announced as a removal and a move, so views
		// keep their selection on the rows that stay. The row moved in is tested next.
		beginRemoveRows(QModelIndex(), i, i);
		rows_.remove(i);
		endRemoveRows();
		const int last = rows_.size() - 1;
		if (i < last)
		{
			beginMoveRows(QModelIndex(), last, last, QModelIndex(), i);
			LostAssetRow moved = rows_[last];
			rows_.removeLast();
			rows_.insert(i, moved);
			endMoveRows();
		}
	}
}

} // namespace cleaner
