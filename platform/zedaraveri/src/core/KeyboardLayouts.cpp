#include "KeyboardLayouts.h"

#include <QChar>

using Orvanta::Input;

namespace keyboard_layouts
{

namespace
{

// Consecutive engine keys from firstKey on; a 0 character is a key that gives none.
struct Row
{
	int firstKey;
	int count;
	const char32_t *base;
	const char32_t *shifted;
};

const Row qwertyRows[] = {
	{Input::KEY_BACK_QUOTE, 13, U"`1234567890-=", U"~!@#$%^&*()_+"},
	{Input::KEY_Q, 12, U"qwertyuiop[]", U"QWERTYUIOP{}"},
	{Input::KEY_A, 12, U"asdfghjkl;'\\", U"ASDFGHJKL:\"|"},
	{Input::KEY_LESS, 11, U"\\zxcvbnm,./", U"|ZXCVBNM<>?"},
};

const Row azertyRows[] = {
	{Input::KEY_BACK_QUOTE, 13, U"\u00b2&\u00e9\"'(-\u00e8_\u00e7\u00e0)=", U"\0001234567890\u00b0+"},
	{Input::KEY_Q, 12, U"azertyuiop^$", U"AZERTYUIOP\u00a8\u00a3"},
	{Input::KEY_A, 12, U"qsdfghjklm\u00f9*", U"QSDFGHJKLM%\u00b5"},
	{Input::KEY_LESS, 11, U"<wxcvbn,;:!", U">WXCVBN?./\u00a7"},
};

const Row qwertzRows[] = {
	{Input::KEY_BACK_QUOTE, 13, U"^1234567890\u00df\u00b4", U"\u00b0!\"\u00a7$%&/()=?`"},
	{Input::KEY_Q, 12, U"qwertzuiop\u00fc+", U"QWERTZUIOP\u00dc*"},
	{Input::KEY_A, 12, U"asdfghjkl\u00f6\u00e4#", U"ASDFGHJKL\u00d6\u00c4'"},
	{Input::KEY_LESS, 11, U"<yxcvbnm,.-", U">YXCVBNM;:_"},
};

// The same on every layout.
const Row commonRows[] = {
	{Input::KEY_BACKSPACE, 2, U"\b\t", U"\b\t"},
	{Input::KEY_ENTER, 1, U"\r", U"\r"},
	{Input::KEY_SPACE, 1, U" ", U" "},
	{Input::KEY_NUMPAD_DIVIDE, 16, U"/*-789+456123\r0.", U"/*-789+456123\r0."},
};

template <size_t N>
bool find(const Row (&rows)[N], int key, bool shift, uint *character)
{
	for (const Row &row : rows)
		if (key >= row.firstKey && key < row.firstKey + row.count)
		{
			*character = uint(shift ? row.shifted[key - row.firstKey] : row.base[key - row.firstKey]);
			return true;
		}
	return false;
}

} // namespace

uint character(core::Keyboard::Family family, int key, bool shift)
{
	uint result = 0;
	switch (family)
	{
	case core::Keyboard::Family::AZERTY:
		if (find(azertyRows, key, shift, &result))
			return result;
		break;
	case core::Keyboard::Family::QWERTZ:
		if (find(qwertzRows, key, shift, &result))
			return result;
		break;
	case core::Keyboard::Family::QWERTY:
		if (find(qwertyRows, key, shift, &result))
			return result;
		break;
	}
	find(commonRows, key, shift, &result);
	return result;
}

Orvanta::Input::KEY keyForCharacter(core::Keyboard::Family family, uint wanted)
{
	if (wanted == 0)
		return Input::KEY_UNKNOWN;
	const uint folded = QChar::toUpper(wanted);
	// The keypad is left out: its characters belong to the main keys unless Qt says keypad.
	for (bool shift : {false, true})
		for (int key = Input::KEY_ESC; key < Input::KEY_NUM_LOCK; ++key)
		{
			const uint c = character(family, key, shift);
			if (c != 0 && QChar::toUpper(c) == folded)
				return Input::KEY(key);
		}
	return Input::KEY_UNKNOWN;
}

} // namespace keyboard_layouts
