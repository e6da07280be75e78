#pragma once

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class QDockWidget;
class QMainWindow;
class QScrollArea;
class QTabWidget;

namespace wm
{

// The window manager's widget: the main window's central widget (holding the central-area windows
// as tabs) and the owner of the dock widgets around the main window. Its signals are requests from
// menus and tools that the editor presenter answers with its slots of the same names.
class WindowManagerPrivate : public QWidget
{
	Q_OBJECT

public:
	// The saved layout is a QVariantMap with this "format" value; anything else is foreign.
	static const char *const stateFormat;
	static const int stateVersion = 1;
	// The narrowest a docked window may be made; its content no longer sets the dock's minimum.
	static constexpr int dockMinimumWidth = 120;
	// The width of the left and right docks in the default layout.
	static constexpr int defaultSideWidth = 280;
	// A tool docked beside the viewport leaves it at least this share of the main window's width.
	static constexpr double viewportShare = 0.5;

	explicit WindowManagerPrivate(QMainWindow *mainWindow, QWidget *parent = nullptr);
	~WindowManagerPrivate() override;

	QMainWindow *mainWindow() const { return main_window_; }

	// See OrvantaEditor::WindowManager for the rules.
	bool add(QWidget *widget, int areaType);
	void remove(QWidget *widget);
	void show(QWidget *widget);
	void hide(QWidget *widget);
	bool isVisible(QWidget *widget) const;
	using QWidget::hide;
	using QWidget::isVisible;
	using QWidget::show;

	bool contains(QWidget *widget) const;
	int areaType(QWidget *widget) const; // -1 when not registered
	// The dock that holds a registered window (null for central-area windows and unknown widgets).
	QDockWidget *dockOf(QWidget *widget) const;
	QList<QWidget *> windows() const;
	// The title of the window's dock: the window's own, numbered when another dock has it already.
	QString dockTitle(QWidget *widget) const;

	// The layout of every dock and central tab and the main window's dock state.
	QVariant saveState() const;
	// Applies a layout from saveState() or workspace::getDefaultMainWindowLayout(). A damaged or
	// foreign layout is logged, the default layout is applied instead and false is returned.
	bool restoreState(const QVariant &state);
	// The default arrangement: each window in its area, tool windows tabbed on the right; the
	// console, left, right and central windows open, tool and floating windows closed.
	void applyDefaultLayout();

	// Start-up is over: windows added from now on (a new asset browser, parameters window or
	// viewport) open at once, except tool windows, which wait to be asked for.
	void setApplicationInitialized();
	bool isApplicationInitialized() const { return initialized_; }

signals:
	void addParameters();
	void showParameters();
	void hideParameters();
	void addAssetBrowser();
	void toggleSettings();
	void toggleNodes();
	void toggleMaterials();
	void toggleProperties();
	void toggleConsole();
	void toggleImpostorGrabber();
	void toggleRandomizer();
	void toggleBatchRename();
	void toggleLightBaking();
	void toggleAbout();
	void toggleEngineViewport();
	void showEditorViewport();
	void hideEditorViewport();
	void addEditorViewport();
	void toggleTracker();
	void toggleCleaner();
	void toggleQuillmark();
	void toggleVideoGrabber();
	void toggleContentProfiler();
	void openHelp();
	void resetWindowsLayout();
	void toggleAssembly();

	// A window was opened or closed through the window manager or its dock's close button.
	void windowVisibilityChanged(QWidget *widget, bool visible);

protected:
	bool eventFilter(QObject *watched, QEvent *event) override;

private:
	struct Entry
	{
		QPointer<QWidget> widget;
		QPointer<QWidget> originalParent;
		QPointer<QDockWidget> dock; // null for central-area windows
		QPointer<QScrollArea> scroll; // between a tool window and its dock, so its height never grows the main window
		bool placed = true; // false: a tool window waiting in its hidden dock for the dock's first show
		int area = 0;
		bool minimumWidthSet = false; // the dock's minimum width, given back on remove()
		bool opened = false; // shown through show() at least once
		QSize lastSize; // the dock's size while it was last open
		QSize contentNeed; // what the form needed when its floating dock was last fitted or grown
	};

	void placeInArea(Entry &entry);
	// Puts a waiting tool window into its dock, in a scroll area.
	void placeContents(Entry &entry);
	void fitTabBars();
	// Across the dock's area: Horizontal (its width) for the left and right areas.
	Qt::Orientation acrossArea(QDockWidget *dock) const;
	int extent(QDockWidget *dock) const;
	QList<QDockWidget *> visibleDocksBeside(QDockWidget *dock) const;
	// After a dock appeared: its area gets back the extents the docks already open had.
	void keepExtent(QDockWidget *dock, const QList<QDockWidget *> &neighbours, const QList<int> &sizes);
	// A tool opened for the first time gets the room its controls need: beside the viewport when the
	// viewport keeps its share, else floating on the screen.
	void fitOpenedTool(Entry &entry, int areaExtent, int centralWidth);
	void restoreLastSize(const Entry &entry);
	// The dock's size that shows the window's controls whole: the window's size hint with the dock's
	// frame and room for a vertical scroll bar.
	QSize neededSize(const Entry &entry) const;
	void fitFloating(Entry &entry, bool centre);
	// The screen area a floating dock is kept in: the main window's, else the dock's own.
	QRect screenOf(QDockWidget *dock) const;
	// Gives a floating dock this geometry, moved and, where it must, shrunk to lie within its screen area.
	void placeOnScreen(QDockWidget *dock, const QRect &rect) const;
	Entry *entryOfDock(QObject *dock);
	Entry *entryOfContent(QObject *widget);
	// A floating dock whose form came to need more room (a row shown) grows to show it whole.
	void followContent(Entry &entry);
	void setCentralTabOpen(QWidget *widget, bool open);
	void forget(QObject *widget);
	bool applyState(const QVariantMap &map);

	QMainWindow *main_window_ = nullptr;
	QTabWidget *central_ = nullptr;
	QHash<QWidget *, Entry> entries_;
	QList<QWidget *> order_; // registration order, so layouts are built the same way every time
	// Every name ever registered, in first-registration order: a window added again under its old
	// name (a browser after a layout reset) takes its old place in the default layout.
	QStringList known_names_;
	bool restoring_ = false;
	bool initialized_ = false;
	bool state_restored_ = false; // a saved layout may hold places for windows added later
};

} // namespace wm
