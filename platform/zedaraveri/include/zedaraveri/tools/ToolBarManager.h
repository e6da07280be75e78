#pragma once

#include <QString>

class QToolBar;
class QWidget;

namespace tools
{

// The editor's one tool bar. Tools add their widgets in groups: groups are kept in ascending order
// with a separator between them, the widgets of one group in the order they were added. Each widget
// is found again by its unique name. GUI thread only.
class ToolBarManager
{
public:
	// Made on first use, without a parent: the main window that adopts it deletes it, and the next
	// call makes a fresh, empty one.
	static QToolBar *getToolBar();
	// A null widget, an empty or an already used name is refused with a logged error.
	static void addWidget(int group, const QString &name, QWidget *widget, const QString &toolTip);
	// Null when no living widget on the tool bar has that name.
	static QWidget *findWidget(const QString &name);
	// Deletes the tool bar if it still lives.
	static void destroy();
};

} // namespace tools
