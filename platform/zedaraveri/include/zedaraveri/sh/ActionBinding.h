#pragma once

#include <QString>

class QAction;

namespace sh
{

class ShortcutManager;

// Keeps the action's shortcut on the control's key binding: set now, and again whenever the preset
// or the user's bindings change, so the menu shows the key and the key triggers it. A binding of
// mouse buttons or the wheel leaves the action without a shortcut. Ends with either object.
void bindActionToControl(QAction *action, ShortcutManager *manager, const QString &control);

} // namespace sh
