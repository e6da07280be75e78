#include <zedaraveri/wm/WindowManager.h>

#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>

#include <Orvanta/Log.h>

#include <QMainWindow>

namespace OrvantaEditor
{

namespace
{

WindowManager *current = nullptr;

wm::WindowManagerPrivate *privateOrLog(const char *what)
{
	if (current && current->d())
		return current->d();
	Orvanta::Log::error("WindowManager: %s without a window manager\n", what);
	return nullptr;
}

} // namespace

WindowManager::WindowManager(QObject *parent)
	: QObject(parent)
{
	if (current)
	{
		Orvanta::Log::error("WindowManager: a window manager already exists; the new one does nothing\n");
		return;
	}
	QMainWindow *mainWindow = depr::gui.mainWindow;
	if (!mainWindow)
		Orvanta::Log::error("WindowManager: no main window; only central windows can be added\n");
	d_ = new wm::WindowManagerPrivate(mainWindow, mainWindow);
	depr::gui.windowManager = d_;
	current = this;
}

WindowManager::~WindowManager()
{
	if (current != this)
		return;
	current = nullptr;
	if (depr::gui.windowManager == d_.data())
		depr::gui.windowManager = nullptr;
	delete d_.data();
}

WindowManager *WindowManager::instance()
{
	return current;
}

bool WindowManager::add(QWidget *widget, int areaType)
{
	wm::WindowManagerPrivate *d = privateOrLog("add");
	return d && d->add(widget, areaType);
}

void WindowManager::remove(QWidget *widget)
{
	if (wm::WindowManagerPrivate *d = privateOrLog("remove"))
		d->remove(widget);
}

void WindowManager::show(QWidget *widget)
{
	if (wm::WindowManagerPrivate *d = privateOrLog("show"))
		d->show(widget);
}

void WindowManager::hide(QWidget *widget)
{
	if (wm::WindowManagerPrivate *d = privateOrLog("hide"))
		d->hide(widget);
}

bool WindowManager::isVisible(QWidget *widget)
{
	// Asked often (menu check marks, toggles): no log line when there is no window manager.
	return current && current->d() && current->d()->isVisible(widget);
}

} // namespace OrvantaEditor
