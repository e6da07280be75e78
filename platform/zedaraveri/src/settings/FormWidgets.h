#pragma once

#include <QVariantMap>

class QWidget;

// The states of a form's named child widgets, by object name: check boxes and radio buttons (checked,
// a bool), line edits (text) and combo boxes (current index, an int). Descendants at any depth count;
// Qt's own inner widgets (named "qt_...", as a spin box's line edit) do not, and when several widgets
// share a name only the first in child order does.
namespace form_widgets
{

// Writes each named widget's state into values, over what the name held; other entries stay.
void store(const QWidget &form, QVariantMap &values);
// Sets each named widget that values holds a state for. A value of another type than the widget's, or
// a combo index out of range, is skipped; widgets without a value keep theirs. Of an exclusive group,
// the button stored as checked ends up the checked one.
void restore(QWidget &form, const QVariantMap &values);

} // namespace form_widgets
