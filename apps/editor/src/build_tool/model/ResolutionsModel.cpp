#include "build_tool/model/ResolutionsModel.h"

// STUB: replaced by the real model.
namespace build
{
ResolutionsModel::ResolutionsModel(QObject *parent) : QAbstractListModel(parent) {}
void ResolutionsModel::set_resolutions(const QVector<Resolution> &resolutions)
{
	beginResetModel();
	rows_.clear();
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
Resolution ResolutionsModel::resolution(int row) const { return rows_.value(row).resolution; }
bool ResolutionsModel::isChecked(int row) const { return rows_.value(row).checked; }
QVector<Resolution> ResolutionsModel::checked_resolutions() const
{
	QVector<Resolution> out;
	for (const Row &row : rows_)
		if (row.checked)
			out.append(row.resolution);
	return out;
}
int ResolutionsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_.size(); }
QVariant ResolutionsModel::data(const QModelIndex &index, int role) const
{
	if (!index.isValid() || index.row() >= rows_.size())
		return QVariant();
	const Row &row = rows_[index.row()];
	if (role == Qt::DisplayRole || role == Qt::EditRole)
		return row.label;
	if (role == Qt::CheckStateRole)
		return row.checked ? Qt::Checked : Qt::Unchecked;
	if (role == ResolutionRole)
		return QVariant::fromValue(row.resolution);
	return QVariant();
}
Qt::ItemFlags ResolutionsModel::flags(const QModelIndex &index) const
{
	return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}
bool ResolutionsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
	if (!index.isValid() || role != Qt::CheckStateRole)
		return false;
	rows_[index.row()].checked = value.toInt() == Qt::Checked;
	emit dataChanged(index, index);
	return true;
}
} // namespace build
