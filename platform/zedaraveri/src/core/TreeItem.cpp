#include <zedaraveri/core/TreeItem.h>

#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/TreeModel.h>

#include <algorithm>

namespace core
{

TreeItem::TreeItem() = default;

TreeItem::~TreeItem()
{
	for (TreeItem *child : children_)
		delete child;
}

QVariant TreeItem::data(int) const
{
	return {};
}

QVariant TreeItem::data(int column, int role) const
{
	return column == 0 ? data(role) : QVariant();
}

bool TreeItem::setData(const QVariant &, int)
{
	return false;
}

Qt::ItemFlags TreeItem::flags() const
{
	return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool TreeItem::hasChildren() const
{
	return !children_.empty();
}

bool TreeItem::canFetchMore() const
{
	return false;
}

void TreeItem::fetchMore() {}

TreeItem *TreeItem::child(int row) const
{
	return row >= 0 && row < childCount() ? children_[static_cast<size_t>(row)] : nullptr;
}

int TreeItem::row() const
{
	if (!parent_)
		return -1;
	// The cached row is kept right by pushBack and erase; the check only guards against misuse.
	const auto &siblings = parent_->children_;
	if (row_ >= 0 && static_cast<size_t>(row_) < siblings.size() && siblings[static_cast<size_t>(row_)] == this)
		return row_;
	const auto it = std::find(siblings.begin(), siblings.end(), this);
	row_ = it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
	return row_;
}

const TreeItem *TreeItem::top() const
{
	const TreeItem *item = this;
	while (item->parent_)
		item = item->parent_;
	return item;
}

TreeModel *TreeItem::model() const
{
	return top()->model_;
}

QModelIndex TreeItem::index() const
{
	const TreeModel *owner = model();
	return owner ? owner->indexOf(this) : QModelIndex();
}

void TreeItem::pushBack(TreeItem *child)
{
	// The child's own tree may hold this item: appending it there would make a loop.
	ZV_SOFT_ASSERT(child && !child->parent_ && !child->model_ && child != top(), return);
	TreeModel *owner = model();
	const int row = childCount();
	if (owner)
		owner->beginInsertRows(index(), row, row);
	children_.push_back(child);
	child->parent_ = this;
	child->row_ = row;
	if (owner)
		owner->endInsertRows();
}

bool TreeItem::erase(TreeItem *child)
{
	if (!child || child->parent_ != this)
		return false;
	const int row = child->row();
	TreeModel *owner = model();
	if (owner)
		owner->beginRemoveRows(index(), row, row);
	children_.erase(children_.begin() + row);
	for (size_t i = static_cast<size_t>(row); i < children_.size(); ++i)
		children_[i]->row_ = static_cast<int>(i);
	child->parent_ = nullptr;
	if (owner)
		owner->endRemoveRows();
	// Deleted once the views let go of its rows.
	delete child;
	return true;
}

void TreeItem::clearChildren()
{
	if (children_.empty())
		return;
	TreeModel *owner = model();
	if (owner && !parent_)
	{
		owner->clear();
		return;
	}
	if (owner)
		owner->beginRemoveRows(index(), 0, childCount() - 1);
	std::vector<TreeItem *> removed;
	removed.swap(children_);
	if (owner)
		owner->endRemoveRows();
	for (TreeItem *child : removed)
		delete child;
}

void TreeItem::setChildren(std::vector<TreeItem *> children)
{
	// The same checks as pushBack, before anything changes.
	std::vector<TreeItem *> accepted;
	accepted.reserve(children.size());
	for (TreeItem *child : children)
	{
		if (!child)
			continue;
		ZV_SOFT_ASSERT(!child->parent_ && !child->model_ && child != top(), continue);
		accepted.push_back(child);
	}
	TreeModel *owner = model();
	const bool reset = owner && !parent_;
	if (reset)
		owner->beginResetModel();
	else if (owner && !children_.empty())
		owner->beginRemoveRows(index(), 0, childCount() - 1);
	std::vector<TreeItem *> removed;
	removed.swap(children_);
	if (!reset && owner && !removed.empty())
		owner->endRemoveRows();
	if (!reset && owner && !accepted.empty())
		owner->beginInsertRows(index(), 0, static_cast<int>(accepted.size()) - 1);
	children_ = std::move(accepted);
	for (size_t i = 0; i < children_.size(); ++i)
	{
		children_[i]->parent_ = this;
		children_[i]->row_ = static_cast<int>(i);
	}
	if (reset)
		owner->endResetModel();
	else if (owner && !children_.empty())
		owner->endInsertRows();
	for (TreeItem *child : removed)
		delete child;
}

void TreeItem::emitDataChanged(const QVector<int> &roles) const
{
	const QModelIndex own = index();
	if (own.isValid())
		emit model()->dataChanged(own, own, roles);
}

} // namespace core
