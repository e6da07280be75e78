#pragma once

#include <Orvanta/Input.h>

#include <QLocale>
#include <QString>
#include <QVector>

class QKeyEvent;

namespace core
{

// The user's keyboard: input locale, layouts, and which character each engine key (a physical key
// position, named after a US keyboard) gives. On Linux there is one layout, taken from the input
// method's locale: French in France, Belgium and Monaco types AZERTY; German, Czech, Slovak,
// Hungarian, Slovenian, Croatian and everything Swiss type QWERTZ; every other locale QWERTY.
// GUI thread only.
class Keyboard
{
public:
	// A layout identifier: country in bits 16-31 and language in bits 0-15 (QLocale codes); the
	// upper 32 bits are zero. 0 is no layout.
	using Layout = quint64;

	enum class Family
	{
		QWERTY,
		AZERTY,
		QWERTZ,
	};

	static Keyboard &get();

	// The input locale's name, e.g. "fr_FR".
	QString getUserLocale() const;
	// The layouts the user can type with, the current one first.
	QVector<Layout> getUserLayouts() const;
	Layout getCurrentLayout() const;
	// e.g. "French (France) - AZERTY"; "" for 0 or an identifier that names no locale.
	QString getLayoutName(Layout layout) const;
	static Family getLayoutFamily(Layout layout);

	// The character (UCS-4) the key gives on the current layout: without modifiers when unshifted is
	// true, else with the Shift state of the moment. 0 for keys that give none (and out-of-range codes).
	uint keyToUnicode(int key, bool unshifted) const;
	// The same on a given layout family and Shift state.
	static uint keyToUnicode(Family family, int key, bool shift);

	// Replaces the input method's locale (a test, or a user who types another layout than the
	// desktop reports); an empty name returns to the input method's.
	void setUserLocale(const QString &name);

private:
	Keyboard() = default;
	QLocale locale() const;

	QString override_;
};

// The engine key code of a key event: from the hardware scan code where the window system gives
// one, else from the Qt key on the current layout. KEY_UNKNOWN for keys the engine does not know.
Orvanta::Input::KEY orvantaKey(const QKeyEvent *event);
// The same for a Qt key and its modifiers, without a scan code (keypad keys carry Qt::KeypadModifier).
Orvanta::Input::KEY orvantaKey(int qtKey, Qt::KeyboardModifiers modifiers);
// The engine key of an X11 / Wayland scan code (the Linux input code plus 8); KEY_UNKNOWN when none.
Orvanta::Input::KEY orvantaKeyFromScanCode(quint32 scanCode);

} // namespace core
