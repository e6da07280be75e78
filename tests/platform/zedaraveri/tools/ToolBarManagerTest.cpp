#include "../LogLines.h"

#include <zedaraveri/tools/ToolBarManager.h>

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

using tools::ToolBarManager;

// The tool bar from left to right: widget names, "|" for a separator.
QStringList layoutOf(QToolBar *toolBar)
{
	QStringList items;
	for (QAction *action : toolBar->actions())
	{
		if (action->isSeparator())
			items.append(QStringLiteral("|"));
		else if (QWidget *widget = toolBar->widgetForAction(action))
			items.append(widget->objectName());
		else
			items.append(QStringLiteral("?"));
	}
	return items;
}

class ToolBarManagerTest : public ::testing::Test
{
protected:
	void SetUp() override { ToolBarManager::destroy(); }
	void TearDown() override { ToolBarManager::destroy(); }
};

struct OrderCase
{
	const char *what;
	std::vector<std::pair<int, QString>> added; // group, name
	QStringList expected;
};

TEST_F(ToolBarManagerTest, WidgetsAreOrderedByGroupWithASeparatorBetweenGroups)
{
	const std::vector<OrderCase> cases = {
		{"one group keeps insertion order", {{3, "a"}, {3, "b"}, {3, "c"}}, {"a", "b", "c"}},
		{"ascending groups", {{1, "a"}, {2, "b"}, {3, "c"}}, {"a", "|", "b", "|", "c"}},
		{"a new first group", {{5, "a"}, {5, "b"}, {1, "c"}}, {"c", "|", "a", "b"}},
		{"a new middle group", {{1, "a"}, {9, "b"}, {4, "c"}, {4, "d"}}, {"a", "|", "c", "d", "|", "b"}},
		{"additions to earlier groups", {{1, "a"}, {2, "b"}, {3, "c"}, {1, "d"}, {2, "e"}},
			{"a", "d", "|", "b", "e", "|", "c"}},
		{"negative groups and descending order", {{0, "a"}, {-1, "b"}, {-2, "c"}, {-1, "d"}, {0, "e"}},
			{"c", "|", "b", "d", "|", "a", "e"}},
	};
	for (const OrderCase &c : cases)
	{
		SCOPED_TRACE(c.what);
		ToolBarManager::destroy();
		for (const auto &added : c.added)
			ToolBarManager::addWidget(added.first, added.second, new QLabel(), QString());
		EXPECT_EQ(layoutOf(ToolBarManager::getToolBar()), c.expected);
	}
}

TEST_F(ToolBarManagerTest, AddedWidgetsGetTheirNameAndToolTipAndAreFound)
{
	auto *build = new QLabel();
	auto *play = new QLabel();
	play->setToolTip(QStringLiteral("own tip"));
	ToolBarManager::addWidget(1, QStringLiteral("build"), build, QStringLiteral("Build the world"));
	ToolBarManager::addWidget(1, QStringLiteral("play"), play, QString());

	QToolBar *toolBar = ToolBarManager::getToolBar();
	EXPECT_EQ(build->objectName(), QStringLiteral("build"));
	EXPECT_EQ(build->toolTip(), QStringLiteral("Build the world"));
	// An empty tool tip leaves the widget's own.
	EXPECT_EQ(play->toolTip(), QStringLiteral("own tip"));
	EXPECT_EQ(build->parentWidget(), toolBar);

	EXPECT_EQ(ToolBarManager::findWidget(QStringLiteral("build")), build);
	EXPECT_EQ(ToolBarManager::findWidget(QStringLiteral("play")), play);
	EXPECT_EQ(ToolBarManager::findWidget(QStringLiteral("Build")), nullptr);
	EXPECT_EQ(ToolBarManager::findWidget(QString()), nullptr);

	// A widget its tool deleted is no longer found, and its name is free again.
	delete play;
	EXPECT_EQ(ToolBarManager::findWidget(QStringLiteral("play")), nullptr);
	auto *again = new QLabel();
	ToolBarManager::addWidget(1, QStringLiteral("play"), again, QString());
	EXPECT_EQ(ToolBarManager::findWidget(QStringLiteral("play")), again);

	// Groups stay in order around the deleted widget's place.
	delete build;
	ToolBarManager::addWidget(0, QStringLiteral("first"), new QLabel(), QString());
	ToolBarManager::addWidget(1, QStringLiteral("next"), new QLabel(), QString());
	QStringList shown;
	for (const QString &item : layoutOf(ToolBarManager::getToolBar()))
	{
		if (item != QStringLiteral("?"))
			shown.append(item);
	}
	EXPECT_EQ(shown, (QStringList{"first", "|", "play", "next"}));
}

TEST_F(ToolBarManagerTest, BadWidgetsAreRefusedAndLeftUntouched)
{
	ToolBarManager::addWidget(2, QStringLiteral("build"), new QLabel(), QString());
	const QStringList before = layoutOf(ToolBarManager::getToolBar());

	struct Case
	{
		QString name;
		bool withWidget;
		QString error;
	};
	const std::vector<Case> cases = {
		{QStringLiteral("missing"), false, "ToolBarManager::addWidget(): no widget given for \"missing\".\n"},
		{QString(), true, "ToolBarManager::addWidget(): a tool bar widget needs a name.\n"},
		{QStringLiteral("build"), true, "ToolBarManager::addWidget(): the name \"build\" is already used.\n"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.error.toStdString());
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		QLabel widget;
		widget.setObjectName(QStringLiteral("own name"));
		widget.setToolTip(QStringLiteral("own tip"));
		ToolBarManager::addWidget(1, c.name, c.withWidget ? &widget : nullptr, QStringLiteral("new tip"));

		EXPECT_EQ(errors.lines(), QStringList{c.error});
		EXPECT_EQ(widget.objectName(), QStringLiteral("own name"));
		EXPECT_EQ(widget.toolTip(), QStringLiteral("own tip"));
		EXPECT_EQ(widget.parentWidget(), nullptr);
		EXPECT_EQ(layoutOf(ToolBarManager::getToolBar()), before);
	}
}

TEST_F(ToolBarManagerTest, ANewToolBarIsMadeOnceTheAdoptingWindowDeletedTheOldOne)
{
	QToolBar *first = ToolBarManager::getToolBar();
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(first->parent(), nullptr);
	EXPECT_EQ(ToolBarManager::getToolBar(), first);

	QPointer<QLabel> build = new QLabel();
	ToolBarManager::addWidget(1, QStringLiteral("build"), build, QString());
	ToolBarManager::addWidget(2, QStringLiteral("play"), new QLabel(), QString());
	{
		// The main window takes the tool bar over and deletes it with itself.
		QWidget mainWindow;
		first->setParent(&mainWindow);
	}
	EXPECT_TRUE(build.isNull());
	EXPECT_EQ(ToolBarManager::findWidget(QStringLiteral("build")), nullptr);

	QPointer<QToolBar> second = ToolBarManager::getToolBar();
	ASSERT_NE(second.data(), nullptr);
	EXPECT_TRUE(second->actions().isEmpty());
	// The old groups are gone too: the first widget of a later group gets no separator.
	ToolBarManager::addWidget(2, QStringLiteral("build"), new QLabel(), QString());
	ToolBarManager::addWidget(1, QStringLiteral("play"), new QLabel(), QString());
	EXPECT_EQ(layoutOf(second), (QStringList{"play", "|", "build"}));

	ToolBarManager::destroy();
	EXPECT_TRUE(second.isNull());
	EXPECT_EQ(ToolBarManager::findWidget(QStringLiteral("play")), nullptr);
	// Nothing left to delete.
	ToolBarManager::destroy();
}

} // namespace
