#include "../LogLines.h"

#include <TempFolder.h>

#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/WindowsSection.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/wm/WindowManager.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>
#include <zedaraveri/wm/Workspace.h>

#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>
#include <QMainWindow>
#include <QPointer>
#include <QTabWidget>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

using OrvantaEditor::WindowManager;

namespace
{

QWidget *makeWindow(QWidget *parent, const QString &name)
{
	auto *widget = new QWidget(parent);
	widget->setObjectName(name);
	widget->setWindowTitle(name);
	return widget;
}

class WindowManagerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		depr::gui.reset();
		mainWindow = std::make_unique<QMainWindow>();
		depr::gui.mainWindow = mainWindow.get();
		manager = std::make_unique<WindowManager>();
		d = depr::gui.windowManager;
		ASSERT_NE(d, nullptr);
		mainWindow->setCentralWidget(d);
	}
	void TearDown() override
	{
		manager.reset();
		mainWindow.reset();
		depr::gui.reset();
	}

	QWidget *add(const QString &name, int area)
	{
		QWidget *widget = makeWindow(mainWindow.get(), name);
		EXPECT_TRUE(WindowManager::add(widget, area)) << name.toStdString();
		return widget;
	}

	// Tool windows with long titles, as the editor's tools have.
	QList<QWidget *> addTools(int count, const QString &title)
	{
		QList<QWidget *> tools;
		for (int i = 0; i < count; ++i)
		{
			QWidget *tool = add(QStringLiteral("tool_%1").arg(i), WindowManager::ToolArea);
			tool->setWindowTitle(QStringLiteral("%1 %2").arg(title).arg(i));
			tools << tool;
		}
		return tools;
	}
	// The start-up layout in a main window of this size, on screen.
	void showStarted(int width, int height)
	{
		d->applyDefaultLayout();
		d->setApplicationInitialized();
		mainWindow->resize(width, height);
		mainWindow->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
		settle();
	}
	// Layout requests are posted: lets every one of them arrive.
	static void settle()
	{
		for (int i = 0; i < 5; ++i)
			QApplication::processEvents();
	}

	std::unique_ptr<QMainWindow> mainWindow;
	std::unique_ptr<WindowManager> manager;
	wm::WindowManagerPrivate *d = nullptr;
};

struct AreaCase
{
	int area;
	Qt::DockWidgetArea dockArea; // NoDockWidgetArea: a central tab
	bool openAfterStartUp;       // opened at once when added after start-up
};

const AreaCase areaCases[] = {
	{WindowManager::BottomArea, Qt::BottomDockWidgetArea, true},
	{WindowManager::LeftArea, Qt::LeftDockWidgetArea, true},
	{WindowManager::RightArea, Qt::RightDockWidgetArea, true},
	{WindowManager::TopArea, Qt::TopDockWidgetArea, true},
	{WindowManager::CentralArea, Qt::NoDockWidgetArea, true},
	{WindowManager::FloatingArea, Qt::RightDockWidgetArea, false},
	{WindowManager::ToolArea, Qt::RightDockWidgetArea, false},
};

TEST_F(WindowManagerTest, AddedWindowsWaitHiddenAndToggleThroughShowAndHide)
{
	for (const AreaCase &c : areaCases)
	{
		SCOPED_TRACE(c.area);
		QWidget *w = add(QStringLiteral("w%1").arg(c.area), c.area);
		EXPECT_EQ(d->areaType(w), c.area);
		EXPECT_FALSE(WindowManager::isVisible(w));
		WindowManager::show(w);
		EXPECT_TRUE(WindowManager::isVisible(w));
		WindowManager::hide(w);
		EXPECT_FALSE(WindowManager::isVisible(w));
		WindowManager::show(w);
		EXPECT_TRUE(WindowManager::isVisible(w));
		if (c.dockArea == Qt::NoDockWidgetArea)
		{
			EXPECT_EQ(d->dockOf(w), nullptr);
			EXPECT_GE(d->findChild<QTabWidget *>(QStringLiteral("wm_central"))->indexOf(w), 0);
		}
		else
		{
			QDockWidget *dock = d->dockOf(w);
			ASSERT_NE(dock, nullptr);
			EXPECT_EQ(dock->objectName(), QStringLiteral("dock_") + w->objectName());
			EXPECT_TRUE(dock->isAncestorOf(w));
			EXPECT_EQ(mainWindow->dockWidgetArea(dock), c.dockArea);
			EXPECT_EQ(dock->isFloating(), c.area == WindowManager::FloatingArea);
		}
	}
}

TEST_F(WindowManagerTest, WindowsAddedAfterStartUpOpenExceptToolAndFloatingWindows)
{
	d->setApplicationInitialized();
	for (const AreaCase &c : areaCases)
	{
		SCOPED_TRACE(c.area);
		QWidget *w = add(QStringLiteral("late%1").arg(c.area), c.area);
		EXPECT_EQ(WindowManager::isVisible(w), c.openAfterStartUp);
	}
}

TEST_F(WindowManagerTest, RefusesBadWindowsWithALogLineAndChangesNothing)
{
	QWidget *taken = add(QStringLiteral("taken"), WindowManager::ToolArea);
	QWidget *unnamed = makeWindow(mainWindow.get(), QString());
	QWidget *sameName = makeWindow(mainWindow.get(), QStringLiteral("taken"));
	QWidget *fine = makeWindow(mainWindow.get(), QStringLiteral("fine"));
	struct Row
	{
		const char *what;
		QWidget *widget;
		int area;
	} rows[] = {
		{"null", nullptr, 6},
		{"no name", unnamed, 6},
		{"name taken", sameName, 6},
		{"added twice", taken, 6},
		{"area below", fine, -1},
		{"area above", fine, 7},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.what);
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		EXPECT_FALSE(WindowManager::add(row.widget, row.area));
		EXPECT_EQ(errors.countStartingWith(QStringLiteral("WindowManager: ")), 1) << errors.lines().join('|').toStdString();
		EXPECT_EQ(d->windows(), QList<QWidget *>{taken});
	}
	EXPECT_EQ(mainWindow->findChildren<QDockWidget *>().size(), 1);
}

TEST_F(WindowManagerTest, ToolWindowsShareOneTabGroup)
{
	QWidget *a = add(QStringLiteral("a"), WindowManager::ToolArea);
	QWidget *b = add(QStringLiteral("b"), WindowManager::ToolArea);
	QWidget *c = add(QStringLiteral("c"), WindowManager::ToolArea);
	// Qt builds a tab group's tab bar only once its docks are laid out on screen.
	for (QWidget *w : {a, b, c})
		WindowManager::show(w);
	mainWindow->show();
	QTRY_VERIFY(mainWindow->isVisible());
	const QList<QDockWidget *> group = mainWindow->tabifiedDockWidgets(d->dockOf(a));
	EXPECT_TRUE(group.contains(d->dockOf(b)));
	EXPECT_TRUE(group.contains(d->dockOf(c)));
}

TEST_F(WindowManagerTest, OpeningEveryToolOrALongValueLeavesTheViewportItsWidth)
{
	add(QStringLiteral("console_w"), WindowManager::BottomArea);
	add(QStringLiteral("browser"), WindowManager::LeftArea);
	QWidget *params = add(QStringLiteral("parameters_0"), WindowManager::RightArea);
	auto *value = new QLabel(QStringLiteral("wall"), params);
	(new QVBoxLayout(params))->addWidget(value);
	add(QStringLiteral("viewport"), WindowManager::CentralArea);
	const QList<QWidget *> tools = addTools(14, QStringLiteral("Content Profiler and Asset Statistics"));
	ASSERT_NO_FATAL_FAILURE(showStarted(1280, 800));
	const int central = d->width();
	ASSERT_GT(central, 600);
	EXPECT_GE(d->dockOf(params)->width(), wm::WindowManagerPrivate::defaultSideWidth - 10) << "room for a name and a value";

	struct Step
	{
		const char *what;
		std::function<void()> run;
	};
	const Step steps[] = {
		{"every tool opened", [&] {
			 for (QWidget *tool : tools)
				 WindowManager::show(tool);
		 }},
		{"a long value in a docked window", [&] { value->setText(QString(300, QLatin1Char('x'))); }},
		{"a tool dragged onto the parameters", [&] { mainWindow->tabifyDockWidget(d->dockOf(params), d->dockOf(tools[0])); }},
	};
	for (const Step &step : steps)
	{
		SCOPED_TRACE(step.what);
		step.run();
		settle();
		// A tab group is as narrow as one tab and its scroll buttons: a few pixels more than a window.
		EXPECT_GE(d->width(), central - 8);
	}
	for (QTabBar *bar : mainWindow->findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
	{
		EXPECT_EQ(bar->elideMode(), Qt::ElideRight);
		EXPECT_TRUE(bar->usesScrollButtons());
	}

	// A window given back keeps no minimum of the dock's; one that set its own keeps it.
	WindowManager::remove(params);
	EXPECT_EQ(params->minimumWidth(), 0);
	QWidget *fixed = makeWindow(mainWindow.get(), QStringLiteral("fixed"));
	fixed->setMinimumWidth(333);
	ASSERT_TRUE(WindowManager::add(fixed, WindowManager::RightArea));
	EXPECT_EQ(fixed->minimumWidth(), 333);
}

TEST_F(WindowManagerTest, ToolsOpenedIntoAnEmptyAreaTakeAtMostAThirdOfTheWindow)
{
	add(QStringLiteral("viewport"), WindowManager::CentralArea);
	const QList<QWidget *> tools = addTools(10, QStringLiteral("Video Grabber and Track Editor"));
	ASSERT_NO_FATAL_FAILURE(showStarted(1200, 800));
	for (QWidget *tool : tools)
		WindowManager::show(tool);
	settle();
	EXPECT_GE(d->width(), 1200 * 2 / 3 - 10);
	EXPECT_GE(d->dockOf(tools.last())->width(), wm::WindowManagerPrivate::dockMinimumWidth);
}

// A tool whose form asks for this minimum size.
QWidget *addToolOfMinimum(WindowManagerTest &t, QMainWindow &mainWindow, const QString &name, const QSize &minimum)
{
	QWidget *tool = makeWindow(&mainWindow, name);
	auto *form = new QWidget(tool);
	form->setMinimumSize(minimum);
	(new QVBoxLayout(tool))->addWidget(form);
	(void)t;
	EXPECT_TRUE(WindowManager::add(tool, WindowManager::ToolArea));
	return tool;
}

TEST_F(WindowManagerTest, AToolOpensBesideTheViewportWithTheWidthItsFormNeedsAndComesBackAtTheUsersSize)
{
	add(QStringLiteral("browser"), WindowManager::LeftArea);
	add(QStringLiteral("parameters_0"), WindowManager::RightArea);
	add(QStringLiteral("viewport"), WindowManager::CentralArea);
	QWidget *tool = addToolOfMinimum(*this, *mainWindow, QStringLiteral("build"), QSize(420, 300));
	ASSERT_NO_FATAL_FAILURE(showStarted(1800, 800));
	const int mainWidth = mainWindow->width();

	WindowManager::show(tool);
	settle();
	QDockWidget *dock = d->dockOf(tool);
	EXPECT_FALSE(dock->isFloating());
	EXPECT_GE(tool->width(), 420) << "the form is whole";
	EXPECT_GE(d->width(), mainWidth / 2 - 8) << "the viewport keeps half the window";
	EXPECT_GE(dock->height(), 300) << "above the parameters, as tall as its form";

	mainWindow->resizeDocks({dock}, {560}, Qt::Horizontal);
	settle();
	const int given = dock->width();
	WindowManager::hide(tool);
	settle();
	WindowManager::show(tool);
	settle();
	EXPECT_EQ(dock->width(), given);
}

TEST_F(WindowManagerTest, AToolTooWideForTheRoomBesideTheViewportOpensFloatingOnTheScreen)
{
	add(QStringLiteral("parameters_0"), WindowManager::RightArea);
	add(QStringLiteral("viewport"), WindowManager::CentralArea);
	const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
	QWidget *tool = addToolOfMinimum(*this, *mainWindow, QStringLiteral("cleaner"), QSize(screen.width() * 2 / 3, 100));
	ASSERT_NO_FATAL_FAILURE(showStarted(screen.width(), screen.height() * 3 / 4));

	WindowManager::show(tool);
	settle();
	QDockWidget *dock = d->dockOf(tool);
	EXPECT_TRUE(dock->isFloating());
	EXPECT_TRUE(screen.contains(dock->geometry())) << "on the screen";
	EXPECT_GE(tool->width(), screen.width() * 2 / 3);
	EXPECT_GE(d->width(), mainWindow->width() - wm::WindowManagerPrivate::defaultSideWidth - 20);
}

// A row that appears in a floating tool (a notice under a setting) is shown whole: the window grows
// instead of leaving the row under its bottom edge behind a scroll bar. A window the user made
// smaller than its form keeps its size while the form asks for nothing more.
TEST_F(WindowManagerTest, AFloatingToolGrowsWhenItsFormGainsARow)
{
	add(QStringLiteral("viewport"), WindowManager::CentralArea);
	QWidget *tool = makeWindow(mainWindow.get(), QStringLiteral("settings"));
	auto *layout = new QVBoxLayout(tool);
	auto *form = new QWidget(tool);
	form->setMinimumSize(300, 150);
	layout->addWidget(form);
	auto *notice = new QLabel(QStringLiteral("Restart to use the new language."), tool);
	notice->setMinimumHeight(120);
	notice->hide();
	layout->addWidget(notice);
	ASSERT_TRUE(WindowManager::add(tool, WindowManager::ToolArea));
	ASSERT_NO_FATAL_FAILURE(showStarted(1200, 800));
	WindowManager::show(tool);
	settle();
	QDockWidget *dock = d->dockOf(tool);
	dock->setFloating(true);
	settle();
	// Its form whole, with little to spare, as a window fitted to it when it floated.
	dock->resize(400, 220);
	dock->move(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(40, 40));
	settle();
	const QPoint place = dock->pos();
	const int before = dock->height();
	auto *scroll = qobject_cast<QScrollArea *>(dock->widget());
	ASSERT_NE(scroll, nullptr);

	notice->show();
	settle();
	ASSERT_EQ(before, 220);
	EXPECT_GE(dock->height(), 150 + 120);
	EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "the notice is in sight without scrolling";
	EXPECT_EQ(dock->pos(), place);

	// Made smaller by the user: a change that needs no more room leaves it so.
	notice->hide();
	settle();
	dock->resize(dock->width(), 160);
	settle();
	notice->setText(QStringLiteral("Restart."));
	settle();
	EXPECT_EQ(dock->height(), 160);
}

TEST_F(WindowManagerTest, AClosedToolWaitsOutOfSightUntilItsDockFirstShowsHoweverItIsOpened)
{
	add(QStringLiteral("viewport"), WindowManager::CentralArea);
	const std::function<void(QWidget *)> opens[] = {
		[](QWidget *tool) { WindowManager::show(tool); },
		// As a restored layout or the dock's own menu entry does, past the window manager.
		[this](QWidget *tool) { d->dockOf(tool)->toggleViewAction()->trigger(); },
	};
	QList<QWidget *> tools;
	for (int i = 0; i < 2; ++i)
		tools << add(QStringLiteral("tool_%1").arg(i), WindowManager::ToolArea);
	ASSERT_NO_FATAL_FAILURE(showStarted(1000, 700));
	for (int i = 0; i < 2; ++i)
	{
		SCOPED_TRACE(i);
		QWidget *tool = tools[i];
		QDockWidget *dock = d->dockOf(tool);
		ASSERT_NE(dock, nullptr);
		EXPECT_EQ(dock->widget(), nullptr);
		EXPECT_EQ(dock->findChild<QScrollArea *>(), nullptr);
		EXPECT_FALSE(tool->isVisible());
		EXPECT_TRUE(dock->isAncestorOf(tool)) << "the dock owns it meanwhile";

		opens[i](tool);
		settle();
		ASSERT_TRUE(dock->isVisible());
		auto *scroll = qobject_cast<QScrollArea *>(dock->widget());
		ASSERT_NE(scroll, nullptr);
		EXPECT_EQ(scroll->widget(), tool);
		EXPECT_TRUE(scroll->isVisible());
		EXPECT_TRUE(tool->isVisible());
	}

	// Taken back before it ever showed, it goes back to its maker.
	QWidget *unopened = add(QStringLiteral("tool_never"), WindowManager::ToolArea);
	WindowManager::remove(unopened);
	EXPECT_EQ(unopened->parentWidget(), mainWindow.get());
	EXPECT_FALSE(unopened->isVisible());
}

TEST_F(WindowManagerTest, ATallToolScrollsInsteadOfGrowingTheMainWindow)
{
	add(QStringLiteral("parameters_0"), WindowManager::RightArea);
	add(QStringLiteral("viewport"), WindowManager::CentralArea);
	QWidget *tool = addToolOfMinimum(*this, *mainWindow, QStringLiteral("randomizer"), QSize(200, 3000));
	ASSERT_NO_FATAL_FAILURE(showStarted(1000, 700));

	WindowManager::show(tool);
	settle();
	EXPECT_LE(mainWindow->height(), 700);
	EXPECT_LE(mainWindow->minimumSizeHint().height(), 700);
	auto *scroll = d->dockOf(tool)->findChild<QScrollArea *>();
	ASSERT_NE(scroll, nullptr);
	EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
}

TEST_F(WindowManagerTest, WindowsOfTheSameTitleGetNumberedDocks)
{
	QWidget *first = add(QStringLiteral("parameters_0"), WindowManager::RightArea);
	QWidget *second = add(QStringLiteral("parameters_1"), WindowManager::RightArea);
	QWidget *third = add(QStringLiteral("parameters_2"), WindowManager::RightArea);
	for (QWidget *w : {first, second, third})
		w->setWindowTitle(QStringLiteral("Parameters"));
	EXPECT_EQ(d->dockOf(first)->windowTitle(), QStringLiteral("Parameters"));
	EXPECT_EQ(d->dockOf(second)->windowTitle(), QStringLiteral("Parameters 2"));
	EXPECT_EQ(d->dockOf(third)->windowTitle(), QStringLiteral("Parameters 3"));
	WindowManager::remove(second);
	QWidget *fourth = makeWindow(mainWindow.get(), QStringLiteral("parameters_3"));
	fourth->setWindowTitle(QStringLiteral("Parameters"));
	ASSERT_TRUE(WindowManager::add(fourth, WindowManager::RightArea));
	EXPECT_EQ(d->dockOf(fourth)->windowTitle(), QStringLiteral("Parameters 2")) << "the free number";
	delete second;
}

TEST_F(WindowManagerTest, AWindowAddedAgainUnderItsNameTakesItsPlaceInTheDefaultLayout)
{
	QWidget *browser = add(QStringLiteral("asset_browser_0"), WindowManager::LeftArea);
	QWidget *hierarchy = add(QStringLiteral("world_hierarchy"), WindowManager::LeftArea);
	add(QStringLiteral("viewport"), WindowManager::CentralArea);
	ASSERT_NO_FATAL_FAILURE(showStarted(1200, 800));
	const int browserTop = d->dockOf(browser)->y();
	ASSERT_LT(browserTop, d->dockOf(hierarchy)->y());

	WindowManager::remove(browser);
	delete browser;
	QWidget *again = add(QStringLiteral("asset_browser_0"), WindowManager::LeftArea);
	EXPECT_EQ(d->windows().indexOf(again), 0);
	d->applyDefaultLayout();
	settle();
	EXPECT_LT(d->dockOf(again)->y(), d->dockOf(hierarchy)->y());
}

// Opens, closes and moves windows away from the default layout; returns what it made.
struct Arranged
{
	QWidget *console, *browser, *params, *toolA, *toolB, *view1, *view2;
};

Arranged arrange(WindowManagerTest &t, QMainWindow &mainWindow, wm::WindowManagerPrivate &d)
{
	Arranged a;
	a.console = makeWindow(&mainWindow, QStringLiteral("console_w"));
	a.browser = makeWindow(&mainWindow, QStringLiteral("browser"));
	a.params = makeWindow(&mainWindow, QStringLiteral("params"));
	a.toolA = makeWindow(&mainWindow, QStringLiteral("toolA"));
	a.toolB = makeWindow(&mainWindow, QStringLiteral("toolB"));
	a.view1 = makeWindow(&mainWindow, QStringLiteral("view1"));
	a.view2 = makeWindow(&mainWindow, QStringLiteral("view2"));
	(void)t;
	EXPECT_TRUE(d.add(a.console, WindowManager::BottomArea));
	EXPECT_TRUE(d.add(a.browser, WindowManager::LeftArea));
	EXPECT_TRUE(d.add(a.params, WindowManager::RightArea));
	EXPECT_TRUE(d.add(a.toolA, WindowManager::ToolArea));
	EXPECT_TRUE(d.add(a.toolB, WindowManager::ToolArea));
	EXPECT_TRUE(d.add(a.view1, WindowManager::CentralArea));
	EXPECT_TRUE(d.add(a.view2, WindowManager::CentralArea));
	d.applyDefaultLayout();
	return a;
}

void expectDefaultLayout(QMainWindow &mainWindow, wm::WindowManagerPrivate &d, const Arranged &a)
{
	const std::map<QWidget *, std::pair<bool, Qt::DockWidgetArea>> expected = {
		{a.console, {true, Qt::BottomDockWidgetArea}},
		{a.browser, {true, Qt::LeftDockWidgetArea}},
		{a.params, {true, Qt::RightDockWidgetArea}},
		{a.toolA, {false, Qt::RightDockWidgetArea}},
		{a.toolB, {false, Qt::RightDockWidgetArea}},
		{a.view1, {true, Qt::NoDockWidgetArea}},
		{a.view2, {true, Qt::NoDockWidgetArea}},
	};
	for (const auto &e : expected)
	{
		SCOPED_TRACE(e.first->objectName().toStdString());
		EXPECT_EQ(d.isVisible(e.first), e.second.first);
		if (QDockWidget *dock = d.dockOf(e.first))
		{
			EXPECT_EQ(mainWindow.dockWidgetArea(dock), e.second.second);
			EXPECT_FALSE(dock->isFloating());
		}
	}
}

TEST_F(WindowManagerTest, DefaultLayoutOpensMainWindowsAndKeepsToolWindowsClosed)
{
	const Arranged a = arrange(*this, *mainWindow, *d);
	d->show(a.toolA);
	d->hide(a.console);
	d->hide(a.view1);
	EXPECT_TRUE(d->restoreState(workspace::getDefaultMainWindowLayout()));
	expectDefaultLayout(*mainWindow, *d, a);
}

TEST_F(WindowManagerTest, LayoutRoundTripThroughTheSettingsFile)
{
	TempFolder folder;
	const Arranged a = arrange(*this, *mainWindow, *d);
	d->show(a.toolA);
	d->hide(a.console);
	d->hide(a.view1);
	mainWindow->addDockWidget(Qt::RightDockWidgetArea, d->dockOf(a.browser));
	{
		EditorSettings settings(folder.file(QStringLiteral("Editor.ini")));
		settings.windows()->setLayout(d->saveState());
		ASSERT_TRUE(settings.sync());
	}
	d->applyDefaultLayout();
	ASSERT_TRUE(d->isVisible(a.console));

	EditorSettings reread(folder.file(QStringLiteral("Editor.ini")));
	EXPECT_TRUE(d->restoreState(reread.windows()->getLayout()));
	EXPECT_FALSE(d->isVisible(a.console));
	EXPECT_TRUE(d->isVisible(a.browser));
	EXPECT_TRUE(d->isVisible(a.params));
	EXPECT_TRUE(d->isVisible(a.toolA));
	EXPECT_FALSE(d->isVisible(a.toolB));
	EXPECT_FALSE(d->isVisible(a.view1));
	EXPECT_TRUE(d->isVisible(a.view2));
	EXPECT_EQ(mainWindow->dockWidgetArea(d->dockOf(a.browser)), Qt::RightDockWidgetArea);
}

TEST_F(WindowManagerTest, DamagedOrForeignLayoutLeavesTheDefaultLayoutAndFails)
{
	const Arranged a = arrange(*this, *mainWindow, *d);
	QVariantMap good = d->saveState().toMap();
	auto with = [&good](const QString &key, const QVariant &value) {
		QVariantMap map = good;
		map.insert(key, value);
		return QVariant(map);
	};
	QVariantMap noWindowState = good;
	noWindowState.remove(QStringLiteral("mainWindow"));
	const struct
	{
		const char *what;
		QVariant state;
	} rows[] = {
		{"nothing", QVariant()},
		{"text", QVariant(QStringLiteral("garbage"))},
		{"raw bytes of an old layout", QVariant(mainWindow->saveState())},
		{"foreign format", with(QStringLiteral("format"), QStringLiteral("other.tool.layout"))},
		{"newer version", with(QStringLiteral("version"), 2)},
		{"damaged window state", with(QStringLiteral("mainWindow"), QByteArray("\x00\x00\x00\xffjunk", 8))},
		{"truncated window state", with(QStringLiteral("mainWindow"), good.value(QStringLiteral("mainWindow")).toByteArray().left(20))},
		{"window state of the wrong type", with(QStringLiteral("mainWindow"), 42)},
		{"no window state", QVariant(noWindowState)},
	};
	for (const auto &row : rows)
	{
		SCOPED_TRACE(row.what);
		d->show(a.toolA);
		d->hide(a.console);
		d->hide(a.view1);
		mainWindow->addDockWidget(Qt::TopDockWidgetArea, d->dockOf(a.browser));
		LogLines warnings(Orvanta::Log::LEVEL_WARNING);
		EXPECT_FALSE(d->restoreState(row.state));
		EXPECT_EQ(warnings.countStartingWith(QStringLiteral("WindowManager: the saved window layout is ")), 1);
		expectDefaultLayout(*mainWindow, *d, a);
	}
}

TEST_F(WindowManagerTest, WindowAddedAfterTheLayoutIsRestoredKeepsItsSavedPlace)
{
	QWidget *tool = add(QStringLiteral("plugin_tool"), WindowManager::ToolArea);
	d->show(tool);
	const QVariant saved = d->saveState();
	WindowManager::remove(tool);
	delete tool;

	EXPECT_TRUE(d->restoreState(saved));
	QWidget *again = add(QStringLiteral("plugin_tool"), WindowManager::ToolArea);
	EXPECT_TRUE(WindowManager::isVisible(again));
}

TEST_F(WindowManagerTest, RemoveGivesTheWindowBackToItsParent)
{
	QWidget *w = add(QStringLiteral("tool"), WindowManager::ToolArea);
	QWidget *central = add(QStringLiteral("view"), WindowManager::CentralArea);
	WindowManager::show(w);
	WindowManager::show(central);
	QPointer<QDockWidget> dock = d->dockOf(w);
	for (QWidget *widget : {w, central})
	{
		WindowManager::remove(widget);
		EXPECT_FALSE(d->contains(widget));
		EXPECT_FALSE(WindowManager::isVisible(widget));
		EXPECT_EQ(widget->parentWidget(), mainWindow.get());
		EXPECT_TRUE(widget->isHidden());
	}
	EXPECT_TRUE(dock.isNull());
	WindowManager::remove(w); // unknown now: ignored
	// The name is free again.
	EXPECT_TRUE(WindowManager::add(w, WindowManager::ToolArea));
	delete central;
}

TEST_F(WindowManagerTest, DeletingARegisteredWindowForgetsItAndItsDock)
{
	QWidget *w = add(QStringLiteral("tool"), WindowManager::ToolArea);
	WindowManager::show(w);
	QPointer<QDockWidget> dock = d->dockOf(w);
	delete w;
	EXPECT_TRUE(d->windows().isEmpty());
	QTRY_VERIFY(dock.isNull());
	EXPECT_NE(add(QStringLiteral("tool"), WindowManager::ToolArea), nullptr);
}

TEST_F(WindowManagerTest, DestroyingTheManagerKeepsTheWindowsAndClearsTheRegistry)
{
	QPointer<QWidget> w = add(QStringLiteral("tool"), WindowManager::ToolArea);
	QPointer<QWidget> central = add(QStringLiteral("view"), WindowManager::CentralArea);
	WindowManager::show(central);
	manager.reset();
	EXPECT_EQ(WindowManager::instance(), nullptr);
	EXPECT_EQ(depr::gui.windowManager, nullptr);
	ASSERT_FALSE(w.isNull());
	ASSERT_FALSE(central.isNull());
	EXPECT_EQ(w->parentWidget(), mainWindow.get());
	EXPECT_EQ(central->parentWidget(), mainWindow.get());
	EXPECT_TRUE(mainWindow->findChildren<QDockWidget *>().isEmpty());

	// No manager: the static calls do nothing.
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	EXPECT_FALSE(WindowManager::add(w, WindowManager::ToolArea));
	WindowManager::show(w);
	EXPECT_FALSE(WindowManager::isVisible(w));
	EXPECT_EQ(errors.countStartingWith(QStringLiteral("WindowManager: add without a window manager")), 1);
}

TEST_F(WindowManagerTest, ASecondManagerStaysInert)
{
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	{
		WindowManager second;
		EXPECT_EQ(second.d(), nullptr);
		EXPECT_EQ(WindowManager::instance(), manager.get());
	}
	EXPECT_EQ(errors.countStartingWith(QStringLiteral("WindowManager: a window manager already exists")), 1);
	EXPECT_EQ(WindowManager::instance(), manager.get());
	EXPECT_EQ(depr::gui.windowManager, d);
}

TEST(WorkspaceTest, FitInsideMovesAndShrinksOntoTheArea)
{
	const QRect screen(0, 0, 1920, 1080);
	const struct
	{
		const char *what;
		QRect rect, fitted;
	} rows[] = {
		{"inside already", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
		{"taller than the screen", QRect(200, 0, 1100, 1233), QRect(200, 0, 1100, 1080)},
		{"off the right edge", QRect(1500, 50, 800, 600), QRect(1120, 50, 800, 600)},
		{"above and left", QRect(-300, -40, 800, 600), QRect(0, 0, 800, 600)},
		{"larger both ways", QRect(-10, -10, 2500, 1400), QRect(0, 0, 1920, 1080)},
	};
	for (const auto &row : rows)
	{
		SCOPED_TRACE(row.what);
		EXPECT_EQ(workspace::fitInside(row.rect, screen), row.fitted);
	}
	EXPECT_EQ(workspace::fitInside(QRect(5, 5, 10, 10), QRect()), QRect(5, 5, 10, 10)) << "no screen: unchanged";
}

TEST(WorkspaceTest, KeepOnScreenShrinksARestoredWindowLargerThanTheScreen)
{
	const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
	QWidget window;
	window.setGeometry(QRect(screen.topLeft() + QPoint(40, 40), screen.size() + QSize(300, 500)));
	workspace::keepOnScreen(&window);
	EXPECT_TRUE(screen.contains(window.frameGeometry()));
}

TEST(WorkspaceTest, DefaultGeometryRestoresAWindowOnTheScreen)
{
	QWidget window;
	ASSERT_TRUE(window.restoreGeometry(workspace::getDefaultMainWindowGeometry()));
	EXPECT_GT(window.width(), 100);
	EXPECT_GT(window.height(), 100);
}

} // namespace
