#include <zedaraveri/wm/Workspace.h>

#include <zedaraveri/wm/WindowManagerPrivate.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace workspace
{

namespace
{

QRect area_override;

} // namespace

QByteArray getDefaultMainWindowGeometry()
{
	QRect area = availableArea(nullptr);
	if (area.isEmpty())
		area = QRect(0, 0, 1600, 1000);
	QSize size = area.size() * 0.8;
	if (size.isEmpty())
		size = QSize(1280, 800);
	QRect rect(QPoint(0, 0), size);
	rect.moveCenter(area.center());
	// A hidden widget's saveGeometry gives the same bytes restoreGeometry expects from a real window.
	QWidget probe;
	probe.setGeometry(rect);
	return probe.saveGeometry();
}

QRect fitInside(const QRect &rect, const QRect &available)
{
	if (available.isEmpty())
		return rect;
	QRect fitted(rect.topLeft(), rect.size().boundedTo(available.size()));
	if (fitted.right() > available.right())
		fitted.moveRight(available.right());
	if (fitted.bottom() > available.bottom())
		fitted.moveBottom(available.bottom());
	if (fitted.left() < available.left())
		fitted.moveLeft(available.left());
	if (fitted.top() < available.top())
		fitted.moveTop(available.top());
	return fitted;
}

void setAvailableAreaOverride(const QRect &area)
{
	area_override = area;
}

QRect availableArea(const QWidget *widget)
{
	if (!area_override.isEmpty())
		return area_override;
	QScreen *screen = widget ? QGuiApplication::screenAt(widget->frameGeometry().center()) : nullptr;
	if (!screen)
		screen = QGuiApplication::primaryScreen();
	return screen ? screen->availableGeometry() : QRect();
}

void keepOnScreen(QWidget *window)
{
	if (!window || window->isMaximized() || window->isFullScreen())
		return;
	const QRect frame = window->frameGeometry();
	const QRect fitted = fitInside(frame, availableArea(window));
	if (fitted == frame)
		return;
	// The frame's borders stay as they are; only the client area shrinks.
	const QRect client = window->geometry();
	window->setGeometry(fitted.adjusted(client.left() - frame.left(), client.top() - frame.top(),
		client.right() - frame.right(), client.bottom() - frame.bottom()));
}

QVariant getDefaultMainWindowLayout()
{
	QVariantMap map;
	map.insert(QStringLiteral("format"), QString::fromLatin1(wm::WindowManagerPrivate::stateFormat));
	map.insert(QStringLiteral("version"), wm::WindowManagerPrivate::stateVersion);
	map.insert(QStringLiteral("default"), true);
	return map;
}

} // namespace workspace
