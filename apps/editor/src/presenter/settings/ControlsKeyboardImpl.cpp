#include "ControlsKeyboardImpl.h"

#include <zedaraveri/core/Keyboard.h>

#include <QGuiApplication>
#include <QString>

namespace OrvantaEditor
{

ControlsKeyboardImpl::ControlsKeyboardImpl(core::Keyboard &keyboard)
	: keyboard_(keyboard)
{
}

Orvanta::String ControlsKeyboardImpl::display_name(int key, uint unicode)
{
	if (unicode != 0 && key != Orvanta::Input::KEY_BACKSPACE && key != Orvanta::Input::KEY_SPACE)
		return Orvanta::String(QString::fromUcs4(&unicode, 1).toUpper().toUtf8().toStdString());

	std::string name = Orvanta::Input::getKeyName(key);
	for (size_t at = name.find("DIGIT_"); at != std::string::npos; at = name.find("DIGIT_"))
		name.erase(at, 6);
	for (char &c : name)
	{
		if (c >= 'A' && c <= 'Z')
			c = char(c - 'A' + 'a');
	}
	return Orvanta::String::prettyFormat(Orvanta::String(name), false);
}

const char *ControlsKeyboardImpl::getKeyName(Orvanta::Input::KEY key)
{
	// A code outside the table has no name; it must never index past the cache.
	if (key < 0 || key >= Orvanta::Input::NUM_KEYS)
		return "";
	Orvanta::String &name = names_[size_t(key)];
	name = display_name(key, keyboard_.keyToUnicode(key, true));
	return name.get();
}

int ControlsKeyboardImpl::modifier_mask(Qt::KeyboardModifiers modifiers)
{
	int mask = 0;
	if (modifiers & Qt::ShiftModifier)
		mask |= MODIFIER_SHIFT;
	if (modifiers & Qt::ControlModifier)
		mask |= MODIFIER_CONTROL;
	if (modifiers & Qt::AltModifier)
		mask |= MODIFIER_ALT;
	if (modifiers & Qt::MetaModifier)
		mask |= MODIFIER_META;
	return mask;
}

int ControlsKeyboardImpl::getModifiers() const
{
	return modifier_mask(QGuiApplication::queryKeyboardModifiers());
}

Orvanta::String ControlsKeyboardImpl::getUserLocale() const
{
	return Orvanta::String(keyboard_.getUserLocale().toUtf8().toStdString());
}

Orvanta::String ControlsKeyboardImpl::getLayoutName(uint32_t layout) const
{
	return Orvanta::String(keyboard_.getLayoutName(core::Keyboard::Layout(layout)).toUtf8().toStdString());
}

Orvanta::Vector<uint32_t> ControlsKeyboardImpl::getUserLayouts() const
{
	Orvanta::Vector<uint32_t> layouts;
	for (core::Keyboard::Layout layout : keyboard_.getUserLayouts())
		layouts.append(uint32_t(layout & 0xffffffffu));
	return layouts;
}

Orvanta::Input::KEY ControlsKeyboardImpl::getKey(const QKeyEvent *event) const
{
	return core::orvantaKey(event);
}

core::Keyboard &ControlsKeyboardImpl::getKeyboard()
{
	return keyboard_;
}

} // namespace OrvantaEditor
