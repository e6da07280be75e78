#include <Orvanta/Input.h>

#include <cstring>

namespace Orvanta
{

namespace
{

struct KeyName
{
	Input::KEY key;
	const char *name;
};

#define K(key) {Input::key, #key}
// In code order: the position in the table is the key's code (the tests check it).
const KeyName key_names[] = {
	K(KEY_UNKNOWN),
	K(KEY_ESC),
	K(KEY_F1),
	K(KEY_F2),
	K(KEY_F3),
	K(KEY_F4),
	K(KEY_F5),
	K(KEY_F6),
	K(KEY_F7),
	K(KEY_F8),
	K(KEY_F9),
	K(KEY_F10),
	K(KEY_F11),
	K(KEY_F12),
	K(KEY_PRINTSCREEN),
	K(KEY_SCROLL_LOCK),
	K(KEY_PAUSE),
	K(KEY_BACK_QUOTE),
	K(KEY_DIGIT_1),
	K(KEY_DIGIT_2),
	K(KEY_DIGIT_3),
	K(KEY_DIGIT_4),
	K(KEY_DIGIT_5),
	K(KEY_DIGIT_6),
	K(KEY_DIGIT_7),
	K(KEY_DIGIT_8),
	K(KEY_DIGIT_9),
	K(KEY_DIGIT_0),
	K(KEY_MINUS),
	K(KEY_EQUALS),
	K(KEY_BACKSPACE),
	K(KEY_TAB),
	K(KEY_Q),
	K(KEY_W),
	K(KEY_E),
	K(KEY_R),
	K(KEY_T),
	K(KEY_Y),
	K(KEY_U),
	K(KEY_I),
	K(KEY_O),
	K(KEY_P),
	K(KEY_LEFT_BRACKET),
	K(KEY_RIGHT_BRACKET),
	K(KEY_ENTER),
	K(KEY_CAPS_LOCK),
	K(KEY_A),
	K(KEY_S),
	K(KEY_D),
	K(KEY_F),
	K(KEY_G),
	K(KEY_H),
	K(KEY_J),
	K(KEY_K),
	K(KEY_L),
	K(KEY_SEMICOLON),
	K(KEY_QUOTE),
	K(KEY_BACK_SLASH),
	K(KEY_LEFT_SHIFT),
	K(KEY_LESS),
	K(KEY_Z),
	K(KEY_X),
	K(KEY_C),
	K(KEY_V),
	K(KEY_B),
	K(KEY_N),
	K(KEY_M),
	K(KEY_COMMA),
	K(KEY_DOT),
	K(KEY_SLASH),
	K(KEY_RIGHT_SHIFT),
	K(KEY_LEFT_CTRL),
	K(KEY_LEFT_CMD),
	K(KEY_LEFT_ALT),
	K(KEY_SPACE),
	K(KEY_RIGHT_ALT),
	K(KEY_RIGHT_CMD),
	K(KEY_MENU),
	K(KEY_RIGHT_CTRL),
	K(KEY_INSERT),
	K(KEY_DELETE),
	K(KEY_HOME),
	K(KEY_END),
	K(KEY_PGUP),
	K(KEY_PGDOWN),
	K(KEY_UP),
	K(KEY_LEFT),
	K(KEY_DOWN),
	K(KEY_RIGHT),
	K(KEY_NUM_LOCK),
	K(KEY_NUMPAD_DIVIDE),
	K(KEY_NUMPAD_MULTIPLY),
	K(KEY_NUMPAD_MINUS),
	K(KEY_NUMPAD_DIGIT_7),
	K(KEY_NUMPAD_DIGIT_8),
	K(KEY_NUMPAD_DIGIT_9),
	K(KEY_NUMPAD_PLUS),
	K(KEY_NUMPAD_DIGIT_4),
	K(KEY_NUMPAD_DIGIT_5),
	K(KEY_NUMPAD_DIGIT_6),
	K(KEY_NUMPAD_DIGIT_1),
	K(KEY_NUMPAD_DIGIT_2),
	K(KEY_NUMPAD_DIGIT_3),
	K(KEY_NUMPAD_ENTER),
	K(KEY_NUMPAD_DIGIT_0),
	K(KEY_NUMPAD_DOT),
	K(KEY_ANY_SHIFT),
	K(KEY_ANY_CTRL),
	K(KEY_ANY_ALT),
	K(KEY_ANY_CMD),
	K(KEY_F13),
	K(KEY_F14),
	K(KEY_F15),
	K(KEY_F16),
	K(KEY_F17),
	K(KEY_F18),
	K(KEY_F19),
	K(KEY_F20),
	K(KEY_F21),
	K(KEY_F22),
	K(KEY_F23),
	K(KEY_F24),
	K(KEY_BROWSER_BACK),
	K(KEY_BROWSER_FORWARD),
	K(KEY_BROWSER_REFRESH),
	K(KEY_BROWSER_HOME),
	K(KEY_VOLUME_MUTE),
	K(KEY_VOLUME_DOWN),
	K(KEY_VOLUME_UP),
	K(KEY_MEDIA_NEXT),
	K(KEY_MEDIA_PREV),
	K(KEY_MEDIA_STOP),
	K(KEY_MEDIA_PLAY_PAUSE),
	K(KEY_SLEEP),
};
#undef K

static_assert(sizeof(key_names) / sizeof(key_names[0]) == Input::NUM_KEYS, "one name per key code");

} // namespace

const char *Input::getKeyName(int key)
{
	if (key < 0 || key >= NUM_KEYS)
		return "";
	return key_names[key].name;
}

Input::KEY Input::getKeyByName(const char *name)
{
	if (!name)
		return KEY_UNKNOWN;
	for (const KeyName &entry : key_names)
		if (std::strcmp(entry.name, name) == 0)
			return entry.key;
	return KEY_UNKNOWN;
}

} // namespace Orvanta
