#include "cleaner/model/UnusedAssetsTableModel.h"

// STUB: replaced by the real model.
namespace cleaner
{

UnusedAssetsTableModel::UnusedAssetsTableModel(as::AssetManager *assets, ThumbnailProvider *thumbnails,
	as::DirIconStorage *dirIcons, const char *base_path, QObject *parent)
	: QAbstractTableModel(parent), assets_(assets), thumbnails_(thumbnails), dir_icons_(dirIcons),
	  base_path_(base_path)
{
}

UnusedAssetsTableModel::~UnusedAssetsTableModel() = default;

int UnusedAssetsTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_.size(); }
int UnusedAssetsTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 2; }
QVariant UnusedAssetsTableModel::data(const QModelIndex &, int) const { return QVariant(); }
QVariant UnusedAssetsTableModel::headerData(int, Qt::Orientation, int) const { return QVariant(); }
Qt::ItemFlags UnusedAssetsTableModel::flags(const QModelIndex &index) const { return QAbstractTableModel::flags(index); }

void UnusedAssetsTableModel::set_rows(const Orvanta::Vector<Orvanta::OGUID> &, Orvanta::Vector<Orvanta::String> &)
{
	beginResetModel();
	endResetModel();
}

int UnusedAssetsTableModel::row_of(const Orvanta::OGUID &) const { return -1; }
QModelIndex UnusedAssetsTableModel::index_of(const Orvanta::OGUID &) const { return QModelIndex(); }
QModelIndexList UnusedAssetsTableModel::indexes_of(const Orvanta::OGUID &) const { return {}; }
void UnusedAssetsTableModel::dirRemoved(const Orvanta::String &) {}
void UnusedAssetsTableModel::dirOrAssetAdded(const Orvanta::String &) {}
void UnusedAssetsTableModel::assetChanged(const Orvanta::OGUID &) {}
void UnusedAssetsTableModel::assetRemoved(const Orvanta::OGUID &) {}
void UnusedAssetsTableModel::thumbnailUpdated(const Orvanta::OGUID &) {}
void UnusedAssetsTableModel::removeRow(int) {}

} // namespace cleaner
