// STUB: replaced by the platform helper.
#include <zedaraveri/core/TreeModel.h>
namespace core
{
TreeModel::TreeModel(TreeItem *root, QObject *parent) : QAbstractItemModel(parent), root_(root ? root : new TreeItem) {}
TreeModel::~TreeModel() = default;
TreeItem *TreeModel::itemFromIndex(const QModelIndex &) const { return root_.get(); }
QModelIndex TreeModel::indexOf(const TreeItem *) const { return {}; }
void TreeModel::clear() {}
QModelIndex TreeModel::index(int, int, const QModelIndex &) const { return {}; }
QModelIndex TreeModel::parent(const QModelIndex &) const { return {}; }
int TreeModel::rowCount(const QModelIndex &) const { return 0; }
int TreeModel::columnCount(const QModelIndex &) const { return 1; }
QVariant TreeModel::data(const QModelIndex &, int) const { return {}; }
bool TreeModel::setData(const QModelIndex &, const QVariant &, int) { return false; }
Qt::ItemFlags TreeModel::flags(const QModelIndex &) const { return {}; }
bool TreeModel::hasChildren(const QModelIndex &) const { return false; }
bool TreeModel::canFetchMore(const QModelIndex &) const { return false; }
void TreeModel::fetchMore(const QModelIndex &) {}
} // namespace core
