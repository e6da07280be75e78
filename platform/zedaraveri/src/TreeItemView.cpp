#include <zedaraveri/TreeItemView.h>

TreeItemView::TreeItemView(QWidget *parent)
	: QTreeView(parent)
{
	// Every row is one line of text: equal heights let the view skip measuring thousands of rows.
	setUniformRowHeights(true);
	setEditTriggers(QAbstractItemView::NoEditTriggers);
}
