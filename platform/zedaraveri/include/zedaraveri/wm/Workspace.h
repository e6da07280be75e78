#pragma once

#include <QByteArray>
#include <QVariant>

namespace workspace
{

// QWidget::saveGeometry bytes for the main window on first start: 80% of the primary screen's
// available area, centred (1280x800 when there is no screen).
QByteArray getDefaultMainWindowGeometry();
// A layout for wm::WindowManagerPrivate::restoreState that selects its default arrangement.
QVariant getDefaultMainWindowLayout();

} // namespace workspace
