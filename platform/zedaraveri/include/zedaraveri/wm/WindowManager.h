#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

#include <zedaraveri/wm/WindowManagerPrivate.h>

namespace OrvantaEditor
{

// The editor's registry of dockable windows. One instance at a time: it creates the window
// manager widget (wm::WindowManagerPrivate, published in depr::gui) and docks every added window
// around the main window of depr::gui. The static functions act on that instance; without one they
// log and do nothing (isVisible answers false).
class WindowManager : public QObject
{
	Q_OBJECT

public:
	// Where a window is docked by the default layout.
	enum AreaType
	{
		BottomArea = 0,   // the console
		LeftArea = 1,     // asset browsers, the world hierarchy
		RightArea = 2,    // parameters windows
		TopArea = 3,
		CentralArea = 4,  // viewports: tabs of the window manager widget itself
		FloatingArea = 5, // a floating window
		ToolArea = 6,     // tool windows: tabbed on the right, hidden until asked for
	};

	// Needs depr::gui.mainWindow; a second instance while one lives is refused (logged) and stays inert.
	explicit WindowManager(QObject *parent = nullptr);
	// Gives every still-registered window back to the parent it had, deletes the window manager
	// widget and clears depr::gui.windowManager.
	~WindowManager() override;

	static WindowManager *instance();

	// The widget needs a unique, non-empty object name: the saved layout finds it by that name.
	// A null widget, an unknown area type, an empty or taken name are refused with a logged error.
	// Returns whether the widget was registered.
	static bool add(QWidget *widget, int areaType);
	// Takes the widget out of its dock and gives it back to its parent from before add(), hidden;
	// the caller deletes it. Unknown widgets are ignored.
	static void remove(QWidget *widget);
	// Opens the window's dock (or central tab) and brings it in front of its tab group.
	static void show(QWidget *widget);
	static void hide(QWidget *widget);
	// The window is open (its dock or central tab is not closed). This does not depend on whether
	// the main window itself is on screen.
	static bool isVisible(QWidget *widget);

	wm::WindowManagerPrivate *d() const { return d_; }

private:
	QPointer<wm::WindowManagerPrivate> d_;
};

} // namespace OrvantaEditor
