#pragma once

#include <QKeySequence>
#include <QString>

namespace sh
{

// What starts one control: a Qt key code, Qt::KeyboardModifiers bits, Qt::MouseButton bits held,
// and a wheel direction (1 away from the user, -1 towards, 0 none). All zero: the control is unbound.
struct Binding
{
	int key = 0;
	int modifier = 0;
	int button = 0;
	int wheel = 0;

	bool isEmpty() const { return key == 0 && button == 0 && wheel == 0; }
	// Human-readable, e.g. "Ctrl+Shift+S", "Alt+Left Button", "Wheel Up"; "" when unbound.
	QString toString() const;
	// The key with its modifiers as Qt's shortcut; empty when the binding needs a mouse button or the
	// wheel, or has no key.
	QKeySequence toKeySequence() const;
	// The settings form "<key>,<modifier>,<button>,<wheel>" and back; false for anything else.
	QString toSettingsText() const;
	static bool fromSettingsText(const QString &text, Binding *binding);

	friend bool operator==(const Binding &a, const Binding &b)
	{
		return a.key == b.key && a.modifier == b.modifier && a.button == b.button && a.wheel == b.wheel;
	}
	friend bool operator!=(const Binding &a, const Binding &b) { return !(a == b); }
};

} // namespace sh
