#include <zedaraveri/tools/ToolBarManager.h>

#include <Orvanta/Log.h>

#include <QAction>
#include <QPointer>
#include <QToolBar>
#include <QVector>
#include <QWidget>

#include <algorithm>

namespace tools
{

namespace
{

struct Entry
{
	QString name;
	QPointer<QWidget> widget;
};

struct Group
{
	int id = 0;
	QAction *separator = nullptr; // null for the first group
	QAction *first = nullptr; // the action of the group's first widget
};

struct State
{
	QPointer<QToolBar> toolBar;
	// Sorted by id; the actions are owned by the tool bar and die with it.
	QVector<Group> groups;
	QVector<Entry> entries;
};

State &state()
{
	static State instance;
	return instance;
}

// The action in front of which the next widget of the group at `index` goes: the separator of the
// following group, or none (the end of the tool bar).
QAction *endOfGroup(const QVector<Group> &groups, int index)
{
	return index + 1 < groups.size() ? groups[index + 1].separator : nullptr;
}

} // namespace

QToolBar *ToolBarManager::getToolBar()
{
	State &s = state();
	if (!s.toolBar)
	{
		s.groups.clear();
		s.entries.clear();
		s.toolBar = new QToolBar();
		s.toolBar->setObjectName(QStringLiteral("tool_bar"));
		s.toolBar->setWindowTitle(QToolBar::tr("Tool Bar"));
	}
	return s.toolBar;
}

void ToolBarManager::addWidget(int group, const QString &name, QWidget *widget, const QString &toolTip)
{
	const QByteArray nameText = name.toUtf8();
	if (!widget)
	{
		Orvanta::Log::error("ToolBarManager::addWidget(): no widget given for \"%s\".\n", nameText.constData());
		return;
	}
	if (name.isEmpty())
	{
		Orvanta::Log::error("ToolBarManager::addWidget(): a tool bar widget needs a name.\n");
		return;
	}
	if (findWidget(name))
	{
		Orvanta::Log::error("ToolBarManager::addWidget(): the name \"%s\" is already used.\n", nameText.constData());
		return;
	}

	QToolBar *toolBar = getToolBar();
	State &s = state();
	widget->setObjectName(name);
	if (!toolTip.isEmpty())
		widget->setToolTip(toolTip);

	auto it = std::lower_bound(s.groups.begin(), s.groups.end(), group,
		[](const Group &g, int id) { return g.id < id; });
	const int index = int(it - s.groups.begin());
	if (it != s.groups.end() && it->id == group)
	{
		toolBar->insertWidget(endOfGroup(s.groups, index), widget);
	}
	else if (index == 0 && !s.groups.isEmpty())
	{
		// A new first group: the old first one now needs the separator in front of it.
		Group &oldFirst = s.groups.first();
		Group g;
		g.id = group;
		g.first = toolBar->insertWidget(oldFirst.first, widget);
		oldFirst.separator = toolBar->insertSeparator(oldFirst.first);
		s.groups.insert(0, g);
	}
	else
	{
		QAction *before = index < s.groups.size() ? s.groups[index].separator : nullptr;
		Group g;
		g.id = group;
		if (index > 0)
			g.separator = toolBar->insertSeparator(before);
		g.first = toolBar->insertWidget(before, widget);
		s.groups.insert(index, g);
	}
	s.entries.append({name, widget});
}

QWidget *ToolBarManager::findWidget(const QString &name)
{
	if (name.isEmpty())
		return nullptr;
	for (const Entry &entry : state().entries)
	{
		if (entry.widget && entry.name == name)
			return entry.widget;
	}
	return nullptr;
}

void ToolBarManager::destroy()
{
	State &s = state();
	delete s.toolBar.data();
	s.groups.clear();
	s.entries.clear();
}

} // namespace tools
