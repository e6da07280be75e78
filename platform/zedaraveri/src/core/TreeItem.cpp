// STUB: replaced by the platform helper.
#include <zedaraveri/core/TreeItem.h>
#include <zedaraveri/core/TreeModel.h>
namespace core
{
TreeItem::TreeItem() = default;
TreeItem::~TreeItem() { for (TreeItem *c : children_) delete c; }
QVariant TreeItem::data(int) const { return {}; }
bool TreeItem::setData(const QVariant &, int) { return false; }
Qt::ItemFlags TreeItem::flags() const { return Qt::ItemIsSelectable | Qt::ItemIsEnabled; }
bool TreeItem::hasChildren() const { return !children_.empty(); }
bool TreeItem::canFetchMore() const { return false; }
void TreeItem::fetchMore() {}
TreeItem *TreeItem::child(int) const { return nullptr; }
int TreeItem::row() const { return -1; }
TreeModel *TreeItem::model() const { return nullptr; }
QModelIndex TreeItem::index() const { return {}; }
void TreeItem::pushBack(TreeItem *child) { children_.push_back(child); child->parent_ = this; }
bool TreeItem::erase(TreeItem *) { return false; }
void TreeItem::clearChildren() {}
void TreeItem::emitDataChanged(const QVector<int> &) const {}
} // namespace core
