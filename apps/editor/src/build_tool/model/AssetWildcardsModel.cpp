#include "build_tool/model/AssetWildcardsModel.h"

namespace build
{

AssetWildcardsModel::AssetWildcardsModel(QObject *parent)
	: QAbstractTableModel(parent)
{
}

void AssetWildcardsModel::set_list(const AssetWildcardList &list)
{
	beginResetModel();
	list_ = list;
	endResetModel();
}

int AssetWildcardsModel::rowCount(const QModelIndex &) const
{
	return list_.size();
}

int AssetWildcardsModel::columnCount(const QModelIndex &) const
{
	return ColumnCount;
}

bool AssetWildcardsModel::hasRow(const QModelIndex &index) const
{
	return index.isValid() && index.row() >= 0 && index.row() < list_.size();
}

QVariant AssetWildcardsModel::data(const QModelIndex &index, int role) const
{
	if (!hasRow(index))
		return {};
	const AssetWildcard &wildcard = list_[index.row()];
	switch (role)
	{
	case Qt::DisplayRole:
	case Qt::EditRole:
		return index.column() == PatternColumn ? QVariant(wildcard.pattern) : QVariant();
	case Qt::CheckStateRole:
		if (index.column() == RuntimeColumn)
			return wildcard.primary ? Qt::Checked : Qt::Unchecked;
		if (index.column() == SourceColumn)
			return wildcard.source ? Qt::Checked : Qt::Unchecked;
		return {};
	default:
		return {};
	}
}

bool AssetWildcardsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
	if (!hasRow(index))
		return false;
	AssetWildcard &wildcard = list_[index.row()];
	if (role == Qt::EditRole)
	{
		if (index.column() != PatternColumn)
			return false;
		const QString pattern = value.toString();
		if (pattern == wildcard.pattern)
			return false;
		wildcard.pattern = pattern;
	}
	else if (role == Qt::CheckStateRole)
	{
		bool isInt = false;
		const int state = value.toInt(&isInt);
		if (!isInt || (index.column() != RuntimeColumn && index.column() != SourceColumn))
			return false;
		const bool checked = state == Qt::Checked;
		bool &flag = index.column() == RuntimeColumn ? wildcard.primary : wildcard.source;
		if (flag == checked)
			return false;
		flag = checked;
	}
	else
		return false;
	emit dataChanged(index, index);
	return true;
}

QVariant AssetWildcardsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return {};
	switch (section)
	{
	case PatternColumn:
		return tr("Force-Include List");
	case RuntimeColumn:
		return tr("Runtime");
	case SourceColumn:
		return tr("Source");
	default:
		return {};
	}
}

Qt::ItemFlags AssetWildcardsModel::flags(const QModelIndex &index) const
{
	if (!hasRow(index))
		return Qt::NoItemFlags;
	const Qt::ItemFlags defaults = QAbstractTableModel::flags(index);
	if (index.column() == PatternColumn)
		return defaults | Qt::ItemIsEditable;
	if (index.column() == RuntimeColumn || index.column() == SourceColumn)
		return (defaults & ~Qt::ItemIsSelectable) | Qt::ItemIsUserCheckable;
	return defaults;
}

} // namespace build
