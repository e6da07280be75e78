#pragma once

#include <QPoint>
#include <Qt>

#include <functional>

class QTreeView;

namespace pkg
{

// The context menu of the package trees: "Enable All" and "Disable All" (set_all with the state),
// then "Expand All" and "Collapse All". Texts are translated in the window's context.
void exec_package_tree_menu(QTreeView *view, const QPoint &position, const char *context,
	const std::function<void(Qt::CheckState state)> &set_all);

} // namespace pkg
