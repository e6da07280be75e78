// STUB: replaced by the platform helper.
#include <zedaraveri/TreeItemView.h>
TreeItemView::TreeItemView(QWidget *parent) : QTreeView(parent) {}
