#pragma once

#include <zedaraveri/sh/Binding.h>

#include <Qt>

#include <functional>

namespace sh
{
class ShortcutManager;
}

// The controls of the shortcut presets that a scene viewport answers, read from the editor's
// shortcut manager (its current preset and the user's own bindings), or from the default
// preset's bindings when there is no manager or no preset is loaded.
class ViewportControls
{
public:
	enum Control
	{
		NONE = -1,
		MOVE_FORWARD,
		MOVE_BACKWARD,
		MOVE_LEFT,
		MOVE_RIGHT,
		MOVE_UP,
		MOVE_DOWN,
		MOVE_FAST,
		MOVE_SLOW,
		SPEED_UP,
		SPEED_DOWN,
		LOOK,
		FOCUS_SELECTION,
		FOCUS_ALL,
		GIZMO_TRANSLATE,
		GIZMO_ROTATE,
		GIZMO_SCALE,
		COUNT
	};
	using Lookup = std::function<sh::Binding(const char *control)>;

	// lookup gives a control's binding by its preset name; none: the editor's shortcut manager.
	explicit ViewportControls(Lookup lookup = Lookup());

	static const char *name(Control control);
	sh::Binding binding(Control control) const;

	// What a key press starts. The move keys often share keys with the manipulator keys: while the
	// look button is held (or the preset binds none), moving comes first and ignores modifiers (the
	// fast and slow keys are usually modifiers); else the focus and manipulator keys, which need
	// their exact modifiers.
	Control keyControl(int key, Qt::KeyboardModifiers modifiers, bool looking) const;
	// SPEED_UP or SPEED_DOWN when the wheel turn (delta's sign) with these buttons and modifiers is
	// bound to one; NONE otherwise.
	Control wheelControl(int delta, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const;
	// The look button (Qt::NoButton when the preset binds none).
	Qt::MouseButton lookButton() const;
	// A key control such as MOVE_FAST is held: a modifier key by the modifiers, another key by the
	// shortcut manager's record of held keys.
	bool isHeld(Control control, Qt::KeyboardModifiers modifiers) const;

private:
	sh::Binding bindings_[COUNT];
	const sh::ShortcutManager *manager_ = nullptr;
};
