#pragma once

#include <zedaraveri/sh/IShorcutManagerKeyboard.h>

#include <QtGlobal>
#include <qnamespace.h>

#include <array>

namespace OrvantaEditor
{

// The shortcut manager's keyboard: key names for display, modifiers, layouts, key events.
class ControlsKeyboardImpl : public sh::IShorcutManagerKeyboard
{
public:
	explicit ControlsKeyboardImpl(core::Keyboard &keyboard);
	ControlsKeyboardImpl(const ControlsKeyboardImpl &) = delete;
	ControlsKeyboardImpl &operator=(const ControlsKeyboardImpl &) = delete;

	const char *getKeyName(Orvanta::Input::KEY key) override;
	int getModifiers() const override;
	Orvanta::String getUserLocale() const override;
	Orvanta::String getLayoutName(uint32_t layout) const override;
	Orvanta::Vector<uint32_t> getUserLayouts() const override;
	Orvanta::Input::KEY getKey(const QKeyEvent *event) const override;
	core::Keyboard &getKeyboard() override;

	static int modifier_mask(Qt::KeyboardModifiers modifiers);
	// The name a key is shown with: its character, upper-cased, when it types one (not for
	// backspace and space, which have no glyph); else the engine's key name made readable.
	static Orvanta::String display_name(int key, uint unicode);

private:
	core::Keyboard &keyboard_;
	// One name per key code, each kept until the same key is asked for again.
	std::array<Orvanta::String, Orvanta::Input::NUM_KEYS> names_;
};

} // namespace OrvantaEditor
