#include "cleaner/model/GuidTreeModel.h"

// STUB: replaced by the real tree model.
namespace depr
{

TreeModel<Orvanta::OGUID>::TreeModel(QObject *parent) : QAbstractItemModel(parent) {}
TreeModel<Orvanta::OGUID>::~TreeModel() { qDeleteAll(nodes_); }

QModelIndex TreeModel<Orvanta::OGUID>::index(int, int, const QModelIndex &) const { return QModelIndex(); }
QModelIndex TreeModel<Orvanta::OGUID>::parent(const QModelIndex &) const { return QModelIndex(); }
int TreeModel<Orvanta::OGUID>::rowCount(const QModelIndex &) const { return 0; }
int TreeModel<Orvanta::OGUID>::columnCount(const QModelIndex &) const { return 1; }
QVariant TreeModel<Orvanta::OGUID>::data(const QModelIndex &, int) const { return QVariant(); }
Qt::ItemFlags TreeModel<Orvanta::OGUID>::flags(const QModelIndex &index) const { return QAbstractItemModel::flags(index); }
QModelIndex TreeModel<Orvanta::OGUID>::index_of(const Node *) const { return QModelIndex(); }
TreeModel<Orvanta::OGUID>::Node *TreeModel<Orvanta::OGUID>::node_of(const QModelIndex &) const { return nullptr; }

} // namespace depr
