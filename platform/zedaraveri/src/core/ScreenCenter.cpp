#include <zedaraveri/core/ScreenCenter.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace core
{

void moveToScreenCenter(const QWidget *anchor, QWidget *window)
{
	if (!window)
		return;
	const QScreen *screen = anchor ? anchor->window()->screen() : QGuiApplication::primaryScreen();
	if (!screen)
		return;
	const QRect available = screen->availableGeometry();
	window->move(available.center() - QPoint(window->width() / 2, window->height() / 2));
}

} // namespace core
