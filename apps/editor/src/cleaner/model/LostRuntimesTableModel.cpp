#include "cleaner/model/LostRuntimesTableModel.h"

#include "cleaner/model/RowCells.h"

#include <zedaraveri/as/AssetMetaTypes.h>

namespace cleaner
{

namespace
{

enum Column
{
	PATH_COLUMN = 0,
	ASSET_COLUMN = 1,
	NODE_NAME_COLUMN = 2,
	COLUMN_COUNT = 3,
};

} // namespace

LostRuntimesTableModel::LostRuntimesTableModel(QObject *parent) : QAbstractTableModel(parent)
{
	as::registerMetaTypes();
}

LostRuntimesTableModel::~LostRuntimesTableModel() = default;

int LostRuntimesTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_.size(); }
int LostRuntimesTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : COLUMN_COUNT; }

QVariant LostRuntimesTableModel::data(const QModelIndex &index, int role) const
{
	const LostRuntimeRow *cell = row_at(*this, rows_, index);
	if (!cell)
		return QVariant();
	const LostRuntimeRow &row = *cell;
	switch (role)
	{
	case Qt::DisplayRole:
		switch (index.column())
		{
		case PATH_COLUMN:
			return row.runtime_path;
		case ASSET_COLUMN:
			return row.asset;
		default:
			return row.node_name;
		}
	case GUID_ROLE:
		return QVariant::fromValue(row.guid);
	case NODE_NUMBER_ROLE:
		return int(row.node_number);
	default:
		return QVariant();
	}
}

QVariant LostRuntimesTableModel::headerData(int section, Qt::Orientation, int role) const
{
	// The same three texts for both orientations.
	if (role != Qt::DisplayRole)
		return QVariant();
	switch (section)
	{
	case PATH_COLUMN:
		return tr("Runtime Path");
	case ASSET_COLUMN:
		return tr("Asset");
	case NODE_NAME_COLUMN:
		return tr("Node name");
	default:
		return QVariant();
	}
}

void LostRuntimesTableModel::clear()
{
	beginResetModel();
	rows_.clear();
	endResetModel();
}

void LostRuntimesTableModel::append(const LostRuntimeRow &row)
{
	beginInsertRows(QModelIndex(), rows_.size(), rows_.size());
	rows_.append(row);
	endInsertRows();
}

void LostRuntimesTableModel::remove_paths(const Orvanta::HashSet<QString> &paths)
{
	beginResetModel();
	Orvanta::Vector<LostRuntimeRow> kept;
	kept.reserve(rows_.size());
	for (const LostRuntimeRow &row : rows_)
		if (!paths.contains(row.runtime_path))
			kept.append(row);
	rows_ = std::move(kept);
	endResetModel();
}

// No GUID names no referrer: an unsaved world's nodes are not the nodes of files that are no asset.
QModelIndexList LostRuntimesTableModel::indexes_of(const Orvanta::OGUID &guid) const
{
	if (guid.isEmpty())
		return {};
	return cells_of_rows(*this, rows_, [&](const auto &row) { return row.guid == guid; });
}

QModelIndexList LostRuntimesTableModel::indexes_of(const Orvanta::OGUID &guid, uint32_t node_number) const
{
	if (guid.isEmpty())
		return {};
	return cells_of_rows(
		*this, rows_, [&](const auto &row) { return row.guid == guid && row.node_number == node_number; });
}

} // namespace cleaner
