#pragma once

#include <Orvanta/Input.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstdint>

class QKeyEvent;

namespace core
{
class Keyboard;
}

namespace sh
{

// The shortcut manager's view of the keyboard. The editor supplies the implementation; the manager
// calls these in this order of declaration.
class IShorcutManagerKeyboard
{
public:
	// Bits of getModifiers().
	enum Modifier
	{
		MODIFIER_SHIFT = 1,
		MODIFIER_CONTROL = 2,
		MODIFIER_ALT = 4,
		MODIFIER_META = 8,
	};

	virtual ~IShorcutManagerKeyboard() = default;

	// The key's display name; the text stays valid until the same key is asked for again.
	virtual const char *getKeyName(Orvanta::Input::KEY key) = 0;
	// The modifiers held now, as Modifier bits.
	virtual int getModifiers() const = 0;
	virtual Orvanta::String getUserLocale() const = 0;
	virtual Orvanta::String getLayoutName(uint32_t layout) const = 0;
	virtual Orvanta::Vector<uint32_t> getUserLayouts() const = 0;
	virtual Orvanta::Input::KEY getKey(const QKeyEvent *event) const = 0;
	// The keyboard service itself; valid for the editor's lifetime.
	virtual core::Keyboard &getKeyboard() = 0;
};

} // namespace sh
