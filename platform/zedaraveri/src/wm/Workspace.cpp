#include <zedaraveri/wm/Workspace.h>

#include <zedaraveri/wm/WindowManagerPrivate.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace workspace
{

QByteArray getDefaultMainWindowGeometry()
{
	QRect area(0, 0, 1600, 1000);
	if (QScreen *screen = QGuiApplication::primaryScreen())
		area = screen->availableGeometry();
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

QVariant getDefaultMainWindowLayout()
{
	QVariantMap map;
	map.insert(QStringLiteral("format"), QString::fromLatin1(wm::WindowManagerPrivate::stateFormat));
	map.insert(QStringLiteral("version"), wm::WindowManagerPrivate::stateVersion);
	map.insert(QStringLiteral("default"), true);
	return map;
}

} // namespace workspace
