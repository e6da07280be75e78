#pragma once

#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as/GuidHash.h>

#include <Orvanta/OGUID.h>

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>
#include <QVector>

namespace depr
{

template <class Key>
class TreeModel;

// A one-column tree of GUID-keyed rows (name, flag) under an invisible root; role 257 gives a row's
// GUID. Subclasses supply the icons and rebuild the nodes.
template <>
class TreeModel<Orvanta::OGUID> : public QAbstractItemModel
{
public:
	struct Node
	{
		Orvanta::OGUID guid;
		QString name;
		Node *parent = nullptr;
		QVector<Node *> children;
		bool flag = false;
	};

	// A row handed to rebuild(): the empty parent GUID puts the row at the top level.
	struct Row
	{
		Orvanta::OGUID guid;
		Orvanta::OGUID parent;
		QString name;
		bool flag = false;
	};

	explicit TreeModel(QObject *parent = nullptr);
	~TreeModel() override;

	// Replaces every node by one per row (in a model reset), each hung, in row order, under the node
	// of its parent GUID. A row whose parent has no row, or would close a loop, goes to the top level
	// (nothing handed in is dropped); a GUID's second row is skipped, since a GUID names one node.
	void rebuild(const QVector<Row> &rows);

	QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
	QModelIndex parent(const QModelIndex &index) const override;
	int rowCount(const QModelIndex &parent = QModelIndex()) const override;
	int columnCount(const QModelIndex &parent = QModelIndex()) const override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
	virtual QIcon decoration(const Orvanta::OGUID &guid) const = 0;

	// The index of a node; invalid for the root and for a node its parent does not hold.
	QModelIndex index_of(const Node *node) const;
	// The node of an index; the root for an invalid index.
	Node *node_of(const QModelIndex &index) const;

	Node root_;
	// Every node but the root, owned.
	QHash<Orvanta::OGUID, Node *> nodes_;
	// Used while a subclass rebuilds the tree: parent GUID -> child GUIDs.
	QHash<Orvanta::OGUID, QVector<Orvanta::OGUID>> pending_children_;
};

} // namespace depr
