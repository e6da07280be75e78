#include "cleaner/model/LostAssetsTableModel.h"

// STUB: replaced by the real model.
namespace cleaner
{

LostAssetsTableModel::LostAssetsTableModel(as::AssetManager *assets, QObject *parent)
	: QAbstractTableModel(parent), assets_(assets)
{
}

LostAssetsTableModel::~LostAssetsTableModel() = default;

int LostAssetsTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_.size(); }
int LostAssetsTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 3; }
QVariant LostAssetsTableModel::data(const QModelIndex &, int) const { return QVariant(); }
QVariant LostAssetsTableModel::headerData(int, Qt::Orientation, int) const { return QVariant(); }
Qt::ItemFlags LostAssetsTableModel::flags(const QModelIndex &index) const { return QAbstractTableModel::flags(index); }

void LostAssetsTableModel::set_rows(const Orvanta::Vector<LostAssetRow> &rows)
{
	beginResetModel();
	rows_ = rows;
	endResetModel();
}

QModelIndexList LostAssetsTableModel::indexes_of(const Orvanta::OGUID &) const { return {}; }
QModelIndexList LostAssetsTableModel::indexes_of(const Orvanta::OGUID &, int) const { return {}; }
void LostAssetsTableModel::assetChanged(const Orvanta::OGUID &) {}
void LostAssetsTableModel::assetRemoved(const Orvanta::OGUID &) {}

} // namespace cleaner
