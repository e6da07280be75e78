#pragma once

#include <QTreeView>

// The tree view of the tool windows' check-box trees (core::TreeModel): rows of equal height, no
// editing in place, an item clicked in its check box toggles only that box.
class TreeItemView : public QTreeView
{
	Q_OBJECT

public:
	explicit TreeItemView(QWidget *parent = nullptr);
};
