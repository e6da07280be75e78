#include <zedaraveri/core/TreeModel.h>

#include <algorithm>

namespace core
{

TreeModel::TreeModel(TreeItem *root, QObject *parent)
	: QAbstractItemModel(parent)
	, root_(root ? root : new TreeItem)
{
	root_->model_ = this;
}

TreeModel::~TreeModel()
{
	// Items deleted below must not find this model any more.
	root_->model_ = nullptr;
}

TreeItem *TreeModel::itemFromIndex(const QModelIndex &index) const
{
	if (!index.isValid() || index.model() != this)
		return root_.get();
	return static_cast<TreeItem *>(index.internalPointer());
}

QModelIndex TreeModel::indexOf(const TreeItem *item, int column) const
{
	if (!item || item == root_.get() || item->model() != this || column < 0 || column >= columnCount())
		return {};
	return createIndex(item->row(), column, const_cast<TreeItem *>(item));
}

void TreeModel::setHeader(const QStringList &titles)
{
	const int before = columnCount();
	const int after = std::max(1, static_cast<int>(titles.size()));
	if (after > before)
		beginInsertColumns(QModelIndex(), before, after - 1);
	else if (after < before)
		beginRemoveColumns(QModelIndex(), after, before - 1);
	header_ = titles;
	if (after > before)
		endInsertColumns();
	else if (after < before)
		endRemoveColumns();
	emit headerDataChanged(Qt::Horizontal, 0, after - 1);
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
	if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < header_.size())
		return header_[section];
	return QAbstractItemModel::headerData(section, orientation, role);
}

void TreeModel::clear()
{
	beginResetModel();
	std::vector<TreeItem *> removed;
	removed.swap(root_->children_);
	endResetModel();
	for (TreeItem *child : removed)
		delete child;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex &parent) const
{
	if (column < 0 || column >= columnCount() || (parent.isValid() && parent.column() != 0))
		return {};
	TreeItem *child = itemFromIndex(parent)->child(row);
	return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex &child) const
{
	if (!child.isValid())
		return {};
	return indexOf(itemFromIndex(child)->parent());
}

int TreeModel::rowCount(const QModelIndex &parent) const
{
	if (parent.isValid() && parent.column() != 0)
		return 0;
	return itemFromIndex(parent)->childCount();
}

int TreeModel::columnCount(const QModelIndex &) const
{
	return std::max(1, static_cast<int>(header_.size()));
}

QVariant TreeModel::data(const QModelIndex &index, int role) const
{
	if (!index.isValid())
		return {};
	return itemFromIndex(index)->data(index.column(), role);
}

bool TreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
	if (!index.isValid() || !itemFromIndex(index)->setData(value, role))
		return false;
	emit dataChanged(index, index, {role});
	return true;
}

Qt::ItemFlags TreeModel::flags(const QModelIndex &index) const
{
	if (!index.isValid())
		return Qt::NoItemFlags;
	return itemFromIndex(index)->flags();
}

bool TreeModel::hasChildren(const QModelIndex &parent) const
{
	if (parent.isValid() && parent.column() != 0)
		return false;
	return itemFromIndex(parent)->hasChildren();
}

bool TreeModel::canFetchMore(const QModelIndex &parent) const
{
	return itemFromIndex(parent)->canFetchMore();
}

void TreeModel::fetchMore(const QModelIndex &parent)
{
	itemFromIndex(parent)->fetchMore();
}

} // namespace core
