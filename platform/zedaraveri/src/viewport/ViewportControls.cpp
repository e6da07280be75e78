#include <zedaraveri/viewport/ViewportControls.h>

#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/sh/ShortcutManager.h>

#include <QString>

namespace
{

struct Default
{
	const char *name;
	sh::Binding binding;
};

// The default preset's bindings of these controls.
const Default DEFAULTS[ViewportControls::COUNT] = {
	{"camera_move_forward", {Qt::Key_W, 0, 0, 0}},
	{"camera_move_backward", {Qt::Key_S, 0, 0, 0}},
	{"camera_move_left", {Qt::Key_A, 0, 0, 0}},
	{"camera_move_right", {Qt::Key_D, 0, 0, 0}},
	{"camera_move_up", {Qt::Key_E, 0, 0, 0}},
	{"camera_move_down", {Qt::Key_Q, 0, 0, 0}},
	{"camera_move_fast", {Qt::Key_Shift, 0, 0, 0}},
	{"camera_move_slow", {Qt::Key_Control, 0, 0, 0}},
	{"camera_speed_up", {0, 0, Qt::RightButton, 1}},
	{"camera_speed_down", {0, 0, Qt::RightButton, -1}},
	{"camera_look", {0, 0, Qt::RightButton, 0}},
	{"camera_focus_selection", {Qt::Key_F, 0, 0, 0}},
	{"camera_focus_all", {Qt::Key_F, Qt::ShiftModifier, 0, 0}},
	{"gizmo_translate", {Qt::Key_W, 0, 0, 0}},
	{"gizmo_rotate", {Qt::Key_E, 0, 0, 0}},
	{"gizmo_scale", {Qt::Key_R, 0, 0, 0}},
};

bool isKeyOnly(const sh::Binding &binding)
{
	return binding.key != 0 && binding.button == 0 && binding.wheel == 0;
}

int modifierOfKey(int key)
{
	switch (key)
	{
	case Qt::Key_Shift: return Qt::ShiftModifier;
	case Qt::Key_Control: return Qt::ControlModifier;
	case Qt::Key_Alt: return Qt::AltModifier;
	case Qt::Key_Meta: return Qt::MetaModifier;
	default: return 0;
	}
}

} // namespace

ViewportControls::ViewportControls(Lookup lookup)
{
	if (!lookup)
	{
		manager_ = depr::g.shortcutManager;
		if (manager_ && !manager_->getCurrentPresetName().isEmpty())
		{
			const sh::ShortcutManager *manager = manager_;
			lookup = [manager](const char *control) { return manager->getBinding(QString::fromLatin1(control)); };
		}
	}
	for (int i = 0; i < COUNT; ++i)
		bindings_[i] = lookup ? lookup(DEFAULTS[i].name) : DEFAULTS[i].binding;
}

const char *ViewportControls::name(Control control)
{
	return control >= 0 && control < COUNT ? DEFAULTS[control].name : "";
}

sh::Binding ViewportControls::binding(Control control) const
{
	return control >= 0 && control < COUNT ? bindings_[control] : sh::Binding();
}

ViewportControls::Control ViewportControls::keyControl(int key, Qt::KeyboardModifiers modifiers, bool looking) const
{
	const int exact = int(modifiers & ~Qt::KeypadModifier);
	const bool moving = looking || lookButton() == Qt::NoButton;
	auto move = [&]() {
		for (int c = MOVE_FORWARD; c <= MOVE_DOWN; ++c)
			if (isKeyOnly(bindings_[c]) && bindings_[c].key == key)
				return Control(c);
		return NONE;
	};
	if (moving && looking)
		if (const Control c = move(); c != NONE)
			return c;
	for (int c = FOCUS_SELECTION; c <= GIZMO_SCALE; ++c)
		if (isKeyOnly(bindings_[c]) && bindings_[c].key == key && bindings_[c].modifier == exact)
			return Control(c);
	return moving ? move() : NONE;
}

ViewportControls::Control ViewportControls::wheelControl(
	int delta, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const
{
	if (delta == 0)
		return NONE;
	const int direction = delta > 0 ? 1 : -1;
	const int exact = int(modifiers & ~Qt::KeypadModifier);
	for (Control c : {SPEED_UP, SPEED_DOWN})
	{
		const sh::Binding &b = bindings_[c];
		if (b.wheel == direction && b.modifier == exact && (int(buttons) & b.button) == b.button)
			return c;
	}
	return NONE;
}

Qt::MouseButton ViewportControls::lookButton() const
{
	return Qt::MouseButton(bindings_[LOOK].button);
}

bool ViewportControls::isHeld(Control control, Qt::KeyboardModifiers modifiers) const
{
	const sh::Binding b = binding(control);
	if (b.key == 0)
		return false;
	if (const int modifier = modifierOfKey(b.key))
		return (int(modifiers) & modifier) != 0;
	return manager_ && manager_->isKeyPressed(b.key);
}
