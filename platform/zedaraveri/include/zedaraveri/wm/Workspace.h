#pragma once

#include <QByteArray>
#include <QRect>
#include <QVariant>

class QWidget;

namespace workspace
{

// QWidget::saveGeometry bytes for the main window on first start: 80% of the primary screen's
// available area (availableArea), centred (1280x800 when there is no screen).
QByteArray getDefaultMainWindowGeometry();
// The rectangle moved and, where it must, shrunk to lie inside the available area.
QRect fitInside(const QRect &rect, const QRect &available);
// The available area of the screen the widget is on (of the primary screen when it is on none).
QRect availableArea(const QWidget *widget);
// Replaces every screen's available area by this one (an empty rectangle gives the real screens
// back): tests fit windows to a screen size the headless platform does not have.
void setAvailableAreaOverride(const QRect &area);
// Moves and shrinks a top-level window, frame included, onto its screen's available area; a
// maximised or full-screen window is left alone.
void keepOnScreen(QWidget *window);
// A layout for wm::WindowManagerPrivate::restoreState that selects its default arrangement.
QVariant getDefaultMainWindowLayout();

} // namespace workspace
