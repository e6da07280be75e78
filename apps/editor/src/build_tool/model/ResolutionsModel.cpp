#include "build_tool/model/ResolutionsModel.h"

namespace build
{

ResolutionsModel::ResolutionsModel(QObject *parent)
	: QAbstractListModel(parent)
{
}

void ResolutionsModel::set_resolutions(const QVector<Resolution> &resolutions)
{
	beginResetModel();
	rows_.clear();
	rows_.reserve(resolutions.size());
	for (const Resolution &resolution : resolutions)
		rows_.append({resolution, resolution.display_text(), false});
	endResetModel();
}

void ResolutionsModel::append_resolution(const Resolution &resolution, bool checked)
{
	beginInsertRows(QModelIndex(), rows_.size(), rows_.size());
	rows_.append({resolution, resolution.display_text(), checked});
	endInsertRows();
}

Resolution ResolutionsModel::resolution(int row) const
{
	return rows_.value(row).resolution;
}

bool ResolutionsModel::isChecked(int row) const
{
	return rows_.value(row).checked;
}

QVector<Resolution> ResolutionsModel::checked_resolutions() const
{
	QVector<Resolution> checked;
	for (const Row &row : rows_)
		if (row.checked)
			checked.append(row.resolution);
	return checked;
}

bool ResolutionsModel::holds(const QModelIndex &index) const
{
	return index.isValid() && index.model() == this && index.row() >= 0 && index.row() < rows_.size();
}

int ResolutionsModel::rowCount(const QModelIndex &) const
{
	return rows_.size();
}

QVariant ResolutionsModel::data(const QModelIndex &index, int role) const
{
	if (!holds(index))
		return QVariant();
	const Row &row = rows_.at(index.row());
	switch (role)
	{
	case Qt::DisplayRole:
	case Qt::EditRole:
		return row.label;
	case Qt::CheckStateRole:
		return row.checked ? Qt::Checked : Qt::Unchecked;
	case ResolutionRole:
		return QVariant::fromValue(row.resolution);
	default:
		return QVariant();
	}
}

Qt::ItemFlags ResolutionsModel::flags(const QModelIndex &index) const
{
	if (!holds(index))
		return Qt::NoItemFlags;
	return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}

bool ResolutionsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
	if (role != Qt::CheckStateRole || !holds(index))
		return false;
	bool isInt = false;
	const int state = value.toInt(&isInt);
	if (!isInt)
		return false;
	const bool checked = state == Qt::Checked;
	Row &row = rows_[index.row()];
	if (row.checked == checked)
		return true;
	row.checked = checked;
	emit dataChanged(index, index);
	return true;
}

} // namespace build
