#include "cleaner/model/GuidTreeModel.h"

namespace depr
{

TreeModel<Orvanta::OGUID>::TreeModel(QObject *parent) : QAbstractItemModel(parent) {}

TreeModel<Orvanta::OGUID>::~TreeModel()
{
	qDeleteAll(nodes_);
}

QModelIndex TreeModel<Orvanta::OGUID>::index(int row, int column, const QModelIndex &parent) const
{
	if (!hasIndex(row, column, parent))
		return {};
	const Node *node = node_of(parent);
	if (!node || row >= node->children.size() || !node->children.at(row))
		return {};
	return createIndex(row, column, node->children.at(row));
}

QModelIndex TreeModel<Orvanta::OGUID>::parent(const QModelIndex &index) const
{
	if (!index.isValid())
		return {};
	const Node *node = node_of(index);
	if (!node || !node->parent || node->parent == &root_)
		return {};
	return index_of(node->parent);
}

void TreeModel<Orvanta::OGUID>::rebuild(const QVector<Row> &rows)
{
	beginResetModel();
	qDeleteAll(nodes_);
	nodes_.clear();
	pending_children_.clear();
	root_.children.clear();
	QVector<Node *> made;
	made.reserve(rows.size());
	for (const Row &row : rows)
	{
		if (nodes_.contains(row.guid))
		{
			made.append(nullptr);
			continue;
		}
		auto *node = new Node;
		node->guid = row.guid;
		node->name = row.name;
		node->flag = row.flag;
		nodes_.insert(row.guid, node);
		made.append(node);
	}
	for (int i = 0; i < rows.size(); ++i)
	{
		Node *node = made.at(i);
		if (!node)
			continue;
		Node *parent = rows.at(i).parent.isEmpty() ? nullptr : nodes_.value(rows.at(i).parent);
		// A parent that hangs (however far up) under the node would close a loop no view could reach.
		for (const Node *up = parent; up && parent; up = up->parent)
			if (up == node)
				parent = nullptr;
		node->parent = parent ? parent : &root_;
		node->parent->children.append(node);
	}
	endResetModel();
}

int TreeModel<Orvanta::OGUID>::rowCount(const QModelIndex &parent) const
{
	if (parent.column() > 0)
		return 0;
	const Node *node = node_of(parent);
	return node ? node->children.size() : 0;
}

int TreeModel<Orvanta::OGUID>::columnCount(const QModelIndex &) const
{
	return 1;
}

QVariant TreeModel<Orvanta::OGUID>::data(const QModelIndex &index, int role) const
{
	if (!index.isValid())
		return {};
	const Node *node = node_of(index);
	switch (role)
	{
	case Qt::DisplayRole:
	case Qt::EditRole: return node->name;
	case Qt::DecorationRole: return decoration(node->guid);
	case Qt::UserRole + 1: return QVariant::fromValue(node->guid);
	default: return {};
	}
}

Qt::ItemFlags TreeModel<Orvanta::OGUID>::flags(const QModelIndex &index) const
{
	const Qt::ItemFlags flags = QAbstractItemModel::flags(index);
	const Node *node = node_of(index);
	return node && node->flag ? flags | Qt::ItemIsEditable : flags;
}

QModelIndex TreeModel<Orvanta::OGUID>::index_of(const Node *node) const
{
	// A node that hangs nowhere, or that its parent does not hold, has no row to point at.
	if (!node || node == &root_ || !node->parent)
		return {};
	const int row = node->parent->children.indexOf(const_cast<Node *>(node));
	return row < 0 ? QModelIndex() : createIndex(row, 0, const_cast<Node *>(node));
}

TreeModel<Orvanta::OGUID>::Node *TreeModel<Orvanta::OGUID>::node_of(const QModelIndex &index) const
{
	if (!index.isValid())
		return const_cast<Node *>(&root_);
	return static_cast<Node *>(index.internalPointer());
}

} // namespace depr
