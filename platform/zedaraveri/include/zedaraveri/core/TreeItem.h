#pragma once

#include <QModelIndex>
#include <QVariant>
#include <QVector>

#include <vector>

namespace core
{

class TreeModel;

// One row of a TreeModel: it answers the model's data, setData and flags for itself and owns its
// children. An item appended to an item that is in a model tells the model (rows inserted and
// removed), so views follow every change made through the items.
class TreeItem
{
public:
	TreeItem();
	// Deletes the children.
	virtual ~TreeItem();
	TreeItem(const TreeItem &) = delete;
	TreeItem &operator=(const TreeItem &) = delete;

	// The model asks these for column 0; the defaults answer nothing, refuse every change and make a
	// selectable, enabled row.
	virtual QVariant data(int role) const;
	// What a model of several columns asks (TreeModel::setHeader); column 0 answers as data(role),
	// other columns nothing.
	virtual QVariant data(int column, int role) const;
	virtual bool setData(const QVariant &value, int role);
	virtual Qt::ItemFlags flags() const;
	virtual bool hasChildren() const;
	virtual bool canFetchMore() const;
	virtual void fetchMore();

	TreeItem *parent() const { return parent_; }
	int childCount() const { return static_cast<int>(children_.size()); }
	// Null out of range.
	TreeItem *child(int row) const;
	// The row under the parent; -1 for an item without one. Cached, so a tree of many rows is built
	// and drawn without a scan of the siblings per call.
	int row() const;
	// The model the item's tree belongs to; null while it is not in one.
	TreeModel *model() const;
	// Its own index in the model; invalid for the root and for an item in no model.
	QModelIndex index() const;

	// Takes ownership and appends the child as the last row. A child that already has a parent, is a
	// model's root or holds this item is refused with a soft assertion.
	void pushBack(TreeItem *child);
	void push_back(TreeItem *child) { pushBack(child); }
	// Removes the child (a direct child of this item) and deletes it with its subtree; false when it
	// is not a child.
	bool erase(TreeItem *child);
	// Removes and deletes every child (on a model's root, as one model reset).
	void clearChildren();
	// Replaces every child by these (taking ownership; null entries skipped), on a model's root as one
	// model reset: a list of many rows is swapped in at once.
	void setChildren(std::vector<TreeItem *> children);

protected:
	// Has the model report a change of these roles of this item (nothing outside a model).
	void emitDataChanged(const QVector<int> &roles) const;

private:
	friend class TreeModel;

	// The item at the top of this item's tree (the model's root when it is in one).
	const TreeItem *top() const;

	TreeItem *parent_ = nullptr;
	// Set on the root only: the items below find it through their parents.
	TreeModel *model_ = nullptr;
	std::vector<TreeItem *> children_;
	mutable int row_ = -1;
};

} // namespace core
