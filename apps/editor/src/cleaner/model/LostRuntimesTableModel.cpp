#include "cleaner/model/LostRuntimesTableModel.h"

// STUB: replaced by the real model.
namespace cleaner
{

LostRuntimesTableModel::LostRuntimesTableModel(QObject *parent) : QAbstractTableModel(parent) {}
LostRuntimesTableModel::~LostRuntimesTableModel() = default;

int LostRuntimesTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_.size(); }
int LostRuntimesTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 3; }
QVariant LostRuntimesTableModel::data(const QModelIndex &, int) const { return QVariant(); }
QVariant LostRuntimesTableModel::headerData(int, Qt::Orientation, int) const { return QVariant(); }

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

void LostRuntimesTableModel::remove_paths(const Orvanta::HashSet<QString> &) {}
QModelIndexList LostRuntimesTableModel::indexes_of(const Orvanta::OGUID &) const { return {}; }
QModelIndexList LostRuntimesTableModel::indexes_of(const Orvanta::OGUID &, uint32_t) const { return {}; }

} // namespace cleaner
