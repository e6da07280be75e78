#include <zedaraveri/core/Keyboard.h>

#include "KeyboardLayouts.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>

using Orvanta::Input;

namespace core
{

namespace
{

// Linux input event codes (the X11 and Wayland scan code minus 8) of the engine's keys.
const QHash<quint32, Input::KEY> &linuxKeyCodes()
{
	static const QHash<quint32, Input::KEY> table = [] {
		QHash<quint32, Input::KEY> t;
		t.insert(1, Input::KEY_ESC);
		for (int i = 0; i < 10; ++i)
			t.insert(2 + i, Input::KEY(Input::KEY_DIGIT_1 + i)); // 2..11: 1..9, 0
		t.insert(12, Input::KEY_MINUS);
		t.insert(13, Input::KEY_EQUALS);
		t.insert(14, Input::KEY_BACKSPACE);
		t.insert(15, Input::KEY_TAB);
		for (int i = 0; i < 12; ++i)
			t.insert(16 + i, Input::KEY(Input::KEY_Q + i)); // q..p, brackets
		t.insert(28, Input::KEY_ENTER);
		t.insert(29, Input::KEY_LEFT_CTRL);
		for (int i = 0; i < 11; ++i)
			t.insert(30 + i, Input::KEY(Input::KEY_A + i)); // a..l, semicolon, quote
		t.insert(41, Input::KEY_BACK_QUOTE);
		t.insert(42, Input::KEY_LEFT_SHIFT);
		t.insert(43, Input::KEY_BACK_SLASH);
		for (int i = 0; i < 10; ++i)
			t.insert(44 + i, Input::KEY(Input::KEY_Z + i)); // z..m, comma, dot, slash
		t.insert(54, Input::KEY_RIGHT_SHIFT);
		t.insert(55, Input::KEY_NUMPAD_MULTIPLY);
		t.insert(56, Input::KEY_LEFT_ALT);
		t.insert(57, Input::KEY_SPACE);
		t.insert(58, Input::KEY_CAPS_LOCK);
		for (int i = 0; i < 10; ++i)
			t.insert(59 + i, Input::KEY(Input::KEY_F1 + i));
		t.insert(69, Input::KEY_NUM_LOCK);
		t.insert(70, Input::KEY_SCROLL_LOCK);
		t.insert(71, Input::KEY_NUMPAD_DIGIT_7);
		t.insert(72, Input::KEY_NUMPAD_DIGIT_8);
		t.insert(73, Input::KEY_NUMPAD_DIGIT_9);
		t.insert(74, Input::KEY_NUMPAD_MINUS);
		t.insert(75, Input::KEY_NUMPAD_DIGIT_4);
		t.insert(76, Input::KEY_NUMPAD_DIGIT_5);
		t.insert(77, Input::KEY_NUMPAD_DIGIT_6);
		t.insert(78, Input::KEY_NUMPAD_PLUS);
		t.insert(79, Input::KEY_NUMPAD_DIGIT_1);
		t.insert(80, Input::KEY_NUMPAD_DIGIT_2);
		t.insert(81, Input::KEY_NUMPAD_DIGIT_3);
		t.insert(82, Input::KEY_NUMPAD_DIGIT_0);
		t.insert(83, Input::KEY_NUMPAD_DOT);
		t.insert(86, Input::KEY_LESS);
		t.insert(87, Input::KEY_F11);
		t.insert(88, Input::KEY_F12);
		t.insert(96, Input::KEY_NUMPAD_ENTER);
		t.insert(97, Input::KEY_RIGHT_CTRL);
		t.insert(98, Input::KEY_NUMPAD_DIVIDE);
		t.insert(99, Input::KEY_PRINTSCREEN);
		t.insert(100, Input::KEY_RIGHT_ALT);
		t.insert(102, Input::KEY_HOME);
		t.insert(103, Input::KEY_UP);
		t.insert(104, Input::KEY_PGUP);
		t.insert(105, Input::KEY_LEFT);
		t.insert(106, Input::KEY_RIGHT);
		t.insert(107, Input::KEY_END);
		t.insert(108, Input::KEY_DOWN);
		t.insert(109, Input::KEY_PGDOWN);
		t.insert(110, Input::KEY_INSERT);
		t.insert(111, Input::KEY_DELETE);
		t.insert(113, Input::KEY_VOLUME_MUTE);
		t.insert(114, Input::KEY_VOLUME_DOWN);
		t.insert(115, Input::KEY_VOLUME_UP);
		t.insert(119, Input::KEY_PAUSE);
		t.insert(125, Input::KEY_LEFT_CMD);
		t.insert(126, Input::KEY_RIGHT_CMD);
		t.insert(127, Input::KEY_MENU);
		t.insert(142, Input::KEY_SLEEP);
		t.insert(158, Input::KEY_BROWSER_BACK);
		t.insert(159, Input::KEY_BROWSER_FORWARD);
		t.insert(163, Input::KEY_MEDIA_NEXT);
		t.insert(164, Input::KEY_MEDIA_PLAY_PAUSE);
		t.insert(165, Input::KEY_MEDIA_PREV);
		t.insert(166, Input::KEY_MEDIA_STOP);
		t.insert(172, Input::KEY_BROWSER_HOME);
		t.insert(173, Input::KEY_BROWSER_REFRESH);
		for (int i = 0; i < 12; ++i)
			t.insert(183 + i, Input::KEY(Input::KEY_F13 + i));
		return t;
	}();
	return table;
}

// Qt keys that name the key itself rather than a character.
const QHash<int, Input::KEY> &namedQtKeys()
{
	static const QHash<int, Input::KEY> table = [] {
		QHash<int, Input::KEY> t;
		t.insert(Qt::Key_Escape, Input::KEY_ESC);
		for (int i = 0; i < 12; ++i)
		{
			t.insert(Qt::Key_F1 + i, Input::KEY(Input::KEY_F1 + i));
			t.insert(Qt::Key_F13 + i, Input::KEY(Input::KEY_F13 + i));
		}
		t.insert(Qt::Key_Print, Input::KEY_PRINTSCREEN);
		t.insert(Qt::Key_ScrollLock, Input::KEY_SCROLL_LOCK);
		t.insert(Qt::Key_Pause, Input::KEY_PAUSE);
		t.insert(Qt::Key_Backspace, Input::KEY_BACKSPACE);
		t.insert(Qt::Key_Tab, Input::KEY_TAB);
		t.insert(Qt::Key_Backtab, Input::KEY_TAB);
		t.insert(Qt::Key_Return, Input::KEY_ENTER);
		t.insert(Qt::Key_Enter, Input::KEY_NUMPAD_ENTER);
		t.insert(Qt::Key_CapsLock, Input::KEY_CAPS_LOCK);
		t.insert(Qt::Key_Shift, Input::KEY_LEFT_SHIFT);
		t.insert(Qt::Key_Control, Input::KEY_LEFT_CTRL);
		t.insert(Qt::Key_Meta, Input::KEY_LEFT_CMD);
		t.insert(Qt::Key_Alt, Input::KEY_LEFT_ALT);
		t.insert(Qt::Key_AltGr, Input::KEY_RIGHT_ALT);
		t.insert(Qt::Key_Menu, Input::KEY_MENU);
		t.insert(Qt::Key_Space, Input::KEY_SPACE);
		t.insert(Qt::Key_Insert, Input::KEY_INSERT);
		t.insert(Qt::Key_Delete, Input::KEY_DELETE);
		t.insert(Qt::Key_Home, Input::KEY_HOME);
		t.insert(Qt::Key_End, Input::KEY_END);
		t.insert(Qt::Key_PageUp, Input::KEY_PGUP);
		t.insert(Qt::Key_PageDown, Input::KEY_PGDOWN);
		t.insert(Qt::Key_Up, Input::KEY_UP);
		t.insert(Qt::Key_Left, Input::KEY_LEFT);
		t.insert(Qt::Key_Down, Input::KEY_DOWN);
		t.insert(Qt::Key_Right, Input::KEY_RIGHT);
		t.insert(Qt::Key_NumLock, Input::KEY_NUM_LOCK);
		t.insert(Qt::Key_Back, Input::KEY_BROWSER_BACK);
		t.insert(Qt::Key_Forward, Input::KEY_BROWSER_FORWARD);
		t.insert(Qt::Key_Refresh, Input::KEY_BROWSER_REFRESH);
		t.insert(Qt::Key_HomePage, Input::KEY_BROWSER_HOME);
		t.insert(Qt::Key_VolumeMute, Input::KEY_VOLUME_MUTE);
		t.insert(Qt::Key_VolumeDown, Input::KEY_VOLUME_DOWN);
		t.insert(Qt::Key_VolumeUp, Input::KEY_VOLUME_UP);
		t.insert(Qt::Key_MediaNext, Input::KEY_MEDIA_NEXT);
		t.insert(Qt::Key_MediaPrevious, Input::KEY_MEDIA_PREV);
		t.insert(Qt::Key_MediaStop, Input::KEY_MEDIA_STOP);
		t.insert(Qt::Key_MediaTogglePlayPause, Input::KEY_MEDIA_PLAY_PAUSE);
		t.insert(Qt::Key_MediaPlay, Input::KEY_MEDIA_PLAY_PAUSE);
		t.insert(Qt::Key_Sleep, Input::KEY_SLEEP);
		return t;
	}();
	return table;
}

Input::KEY keypadKey(int qtKey)
{
	if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
	{
		static const Input::KEY digits[] = {Input::KEY_NUMPAD_DIGIT_0, Input::KEY_NUMPAD_DIGIT_1,
			Input::KEY_NUMPAD_DIGIT_2, Input::KEY_NUMPAD_DIGIT_3, Input::KEY_NUMPAD_DIGIT_4, Input::KEY_NUMPAD_DIGIT_5,
			Input::KEY_NUMPAD_DIGIT_6, Input::KEY_NUMPAD_DIGIT_7, Input::KEY_NUMPAD_DIGIT_8, Input::KEY_NUMPAD_DIGIT_9};
		return digits[qtKey - Qt::Key_0];
	}
	switch (qtKey)
	{
	case Qt::Key_Slash:
		return Input::KEY_NUMPAD_DIVIDE;
	case Qt::Key_Asterisk:
		return Input::KEY_NUMPAD_MULTIPLY;
	case Qt::Key_Minus:
		return Input::KEY_NUMPAD_MINUS;
	case Qt::Key_Plus:
		return Input::KEY_NUMPAD_PLUS;
	case Qt::Key_Period:
	case Qt::Key_Comma:
		return Input::KEY_NUMPAD_DOT;
	case Qt::Key_Enter:
	case Qt::Key_Return:
		return Input::KEY_NUMPAD_ENTER;
	default:
		return Input::KEY_UNKNOWN;
	}
}

// The character a dead key stands for on the layouts.
uint deadKeyCharacter(int qtKey)
{
	switch (qtKey)
	{
	case Qt::Key_Dead_Circumflex:
		return '^';
	case Qt::Key_Dead_Acute:
		return 0x00b4;
	case Qt::Key_Dead_Grave:
		return '`';
	case Qt::Key_Dead_Diaeresis:
		return 0x00a8;
	default:
		return 0;
	}
}

bool hasScanCodes()
{
	const QString platform = QGuiApplication::platformName();
	return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

} // namespace

Input::KEY orvantaKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
	if (modifiers & Qt::KeypadModifier)
	{
		const Input::KEY key = keypadKey(qtKey);
		if (key != Input::KEY_UNKNOWN)
			return key;
	}
	const auto named = namedQtKeys().constFind(qtKey);
	if (named != namedQtKeys().constEnd())
		return named.value();
	uint character = deadKeyCharacter(qtKey);
	if (character == 0 && qtKey > 0 && qtKey < 0x01000000)
		character = uint(qtKey);
	const Keyboard::Family family = Keyboard::getLayoutFamily(Keyboard::get().getCurrentLayout());
	return keyboard_layouts::keyForCharacter(family, character);
}

Input::KEY orvantaKey(const QKeyEvent *event)
{
	if (!event)
		return Input::KEY_UNKNOWN;
	if (hasScanCodes())
	{
		const Input::KEY key = orvantaKeyFromScanCode(event->nativeScanCode());
		if (key != Input::KEY_UNKNOWN)
			return key;
	}
	return orvantaKey(event->key(), event->modifiers());
}

Input::KEY orvantaKeyFromScanCode(quint32 scanCode)
{
	if (scanCode <= 8)
		return Input::KEY_UNKNOWN;
	return linuxKeyCodes().value(scanCode - 8, Input::KEY_UNKNOWN);
}

} // namespace core
