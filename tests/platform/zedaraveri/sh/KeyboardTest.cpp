#include <zedaraveri/core/Keyboard.h>

#include <QKeyEvent>

#include <gtest/gtest.h>

using Orvanta::Input;

namespace
{

// Sets the keyboard's locale for one test and returns it to the desktop's afterwards.
class KeyboardTest : public ::testing::Test
{
protected:
	void TearDown() override { core::Keyboard::get().setUserLocale(QString()); }
};

struct QtKeyCase
{
	const char *locale;
	int qtKey;
	Qt::KeyboardModifiers modifiers;
	Input::KEY expected;
};

TEST_F(KeyboardTest, QtKeysMapToTheKeyThatTypesThemOnTheLayout)
{
	const QtKeyCase cases[] = {
		{"en_US", Qt::Key_W, Qt::NoModifier, Input::KEY_W},
		{"en_US", Qt::Key_Exclam, Qt::ShiftModifier, Input::KEY_DIGIT_1},
		{"en_US", Qt::Key_0, Qt::NoModifier, Input::KEY_DIGIT_0},
		{"en_US", Qt::Key_7, Qt::KeypadModifier, Input::KEY_NUMPAD_DIGIT_7},
		{"en_US", Qt::Key_Slash, Qt::NoModifier, Input::KEY_SLASH},
		{"en_US", Qt::Key_Slash, Qt::KeypadModifier, Input::KEY_NUMPAD_DIVIDE},
		{"en_US", Qt::Key_Enter, Qt::KeypadModifier, Input::KEY_NUMPAD_ENTER},
		{"en_US", Qt::Key_Return, Qt::NoModifier, Input::KEY_ENTER},
		{"en_US", Qt::Key_QuoteLeft, Qt::NoModifier, Input::KEY_BACK_QUOTE},
		{"en_US", Qt::Key_Backspace, Qt::NoModifier, Input::KEY_BACKSPACE},
		{"en_US", Qt::Key_Space, Qt::NoModifier, Input::KEY_SPACE},
		{"en_US", Qt::Key_Shift, Qt::ShiftModifier, Input::KEY_LEFT_SHIFT},
		{"en_US", Qt::Key_AltGr, Qt::NoModifier, Input::KEY_RIGHT_ALT},
		{"en_US", Qt::Key_F12, Qt::NoModifier, Input::KEY_F12},
		{"en_US", Qt::Key_F24, Qt::NoModifier, Input::KEY_F24},
		{"en_US", Qt::Key_PageDown, Qt::NoModifier, Input::KEY_PGDOWN},
		{"en_US", Qt::Key_MediaTogglePlayPause, Qt::NoModifier, Input::KEY_MEDIA_PLAY_PAUSE},
		{"en_US", Qt::Key_Eacute, Qt::NoModifier, Input::KEY_UNKNOWN},
		{"en_US", Qt::Key_unknown, Qt::NoModifier, Input::KEY_UNKNOWN},
		{"en_US", 0, Qt::NoModifier, Input::KEY_UNKNOWN},
		{"fr_FR", Qt::Key_A, Qt::NoModifier, Input::KEY_Q},
		{"fr_FR", Qt::Key_Z, Qt::NoModifier, Input::KEY_W},
		{"fr_FR", Qt::Key_Q, Qt::NoModifier, Input::KEY_A},
		{"fr_FR", Qt::Key_M, Qt::NoModifier, Input::KEY_SEMICOLON},
		{"fr_FR", Qt::Key_Eacute, Qt::NoModifier, Input::KEY_DIGIT_2},
		{"fr_FR", Qt::Key_2, Qt::ShiftModifier, Input::KEY_DIGIT_2},
		{"fr_FR", Qt::Key_Agrave, Qt::NoModifier, Input::KEY_DIGIT_0},
		{"fr_FR", Qt::Key_twosuperior, Qt::NoModifier, Input::KEY_BACK_QUOTE},
		{"fr_FR", Qt::Key_Dead_Circumflex, Qt::NoModifier, Input::KEY_LEFT_BRACKET},
		{"fr_FR", Qt::Key_Exclam, Qt::NoModifier, Input::KEY_SLASH},
		{"de_DE", Qt::Key_Z, Qt::NoModifier, Input::KEY_Y},
		{"de_DE", Qt::Key_Y, Qt::NoModifier, Input::KEY_Z},
		{"de_DE", Qt::Key_ssharp, Qt::NoModifier, Input::KEY_MINUS},
		{"de_DE", Qt::Key_Udiaeresis, Qt::NoModifier, Input::KEY_LEFT_BRACKET},
		{"de_DE", Qt::Key_Dead_Circumflex, Qt::NoModifier, Input::KEY_BACK_QUOTE},
		{"de_DE", Qt::Key_Dead_Acute, Qt::NoModifier, Input::KEY_EQUALS},
		{"de_DE", Qt::Key_Minus, Qt::NoModifier, Input::KEY_SLASH},
		{"de_DE", Qt::Key_Minus, Qt::KeypadModifier, Input::KEY_NUMPAD_MINUS},
	};
	for (const QtKeyCase &c : cases)
	{
		core::Keyboard::get().setUserLocale(c.locale);
		EXPECT_EQ(core::orvantaKey(c.qtKey, c.modifiers), c.expected)
			<< c.locale << " 0x" << std::hex << c.qtKey;
	}
}

TEST_F(KeyboardTest, ScanCodesMapToKeyPlaces)
{
	const std::pair<quint32, Input::KEY> cases[] = {
		{9, Input::KEY_ESC},
		{10, Input::KEY_DIGIT_1},
		{19, Input::KEY_DIGIT_0},
		{22, Input::KEY_BACKSPACE},
		{24, Input::KEY_Q},
		{38, Input::KEY_A},
		{49, Input::KEY_BACK_QUOTE},
		{50, Input::KEY_LEFT_SHIFT},
		{52, Input::KEY_Z},
		{61, Input::KEY_SLASH},
		{62, Input::KEY_RIGHT_SHIFT},
		{65, Input::KEY_SPACE},
		{94, Input::KEY_LESS},
		{104, Input::KEY_NUMPAD_ENTER},
		{105, Input::KEY_RIGHT_CTRL},
		{108, Input::KEY_RIGHT_ALT},
		{110, Input::KEY_HOME},
		{119, Input::KEY_DELETE},
		{133, Input::KEY_LEFT_CMD},
		{191, Input::KEY_F13},
		{202, Input::KEY_F24},
		{0, Input::KEY_UNKNOWN},
		{8, Input::KEY_UNKNOWN},
		{300, Input::KEY_UNKNOWN},
		{0xffffffff, Input::KEY_UNKNOWN},
	};
	for (const auto &c : cases)
		EXPECT_EQ(core::orvantaKeyFromScanCode(c.first), c.second) << c.first;
}

TEST_F(KeyboardTest, KeyEventsWithoutWindowSystemScanCodesUseTheQtKey)
{
	core::Keyboard::get().setUserLocale("en_US");
	// Headless there is no window system: a scan code in the event is not trusted.
	const QKeyEvent withScanCode(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, 24, 0, 0);
	EXPECT_EQ(core::orvantaKey(&withScanCode), Input::KEY_W);
	const QKeyEvent keypad(QEvent::KeyPress, Qt::Key_3, Qt::KeypadModifier);
	EXPECT_EQ(core::orvantaKey(&keypad), Input::KEY_NUMPAD_DIGIT_3);
	EXPECT_EQ(core::orvantaKey(static_cast<const QKeyEvent *>(nullptr)), Input::KEY_UNKNOWN);
}

struct CharacterCase
{
	core::Keyboard::Family family;
	int key;
	bool shift;
	uint expected;
};

TEST_F(KeyboardTest, KeysTypeTheLayoutsCharacters)
{
	using F = core::Keyboard::Family;
	const CharacterCase cases[] = {
		{F::QWERTY, Input::KEY_Q, false, 'q'},
		{F::QWERTY, Input::KEY_Q, true, 'Q'},
		{F::QWERTY, Input::KEY_DIGIT_1, false, '1'},
		{F::QWERTY, Input::KEY_DIGIT_1, true, '!'},
		{F::QWERTY, Input::KEY_BACK_SLASH, true, '|'},
		{F::QWERTY, Input::KEY_SLASH, false, '/'},
		{F::AZERTY, Input::KEY_Q, false, 'a'},
		{F::AZERTY, Input::KEY_A, false, 'q'},
		{F::AZERTY, Input::KEY_SEMICOLON, false, 'm'},
		{F::AZERTY, Input::KEY_DIGIT_2, false, 0x00e9},
		{F::AZERTY, Input::KEY_DIGIT_2, true, '2'},
		{F::AZERTY, Input::KEY_BACK_QUOTE, false, 0x00b2},
		{F::AZERTY, Input::KEY_BACK_QUOTE, true, 0},
		{F::AZERTY, Input::KEY_M, false, ','},
		{F::QWERTZ, Input::KEY_Y, false, 'z'},
		{F::QWERTZ, Input::KEY_Z, true, 'Y'},
		{F::QWERTZ, Input::KEY_MINUS, false, 0x00df},
		{F::QWERTZ, Input::KEY_DIGIT_3, true, 0x00a7},
		{F::QWERTY, Input::KEY_BACKSPACE, false, 8},
		{F::QWERTY, Input::KEY_SPACE, true, ' '},
		{F::AZERTY, Input::KEY_NUMPAD_DIGIT_7, false, '7'},
		{F::QWERTZ, Input::KEY_NUMPAD_DOT, false, '.'},
		{F::QWERTY, Input::KEY_F1, false, 0},
		{F::QWERTY, Input::KEY_LEFT_SHIFT, false, 0},
		{F::QWERTY, Input::KEY_UNKNOWN, false, 0},
		{F::QWERTY, -1, false, 0},
		{F::QWERTY, Input::NUM_KEYS, false, 0},
		{F::AZERTY, 100000, true, 0},
	};
	for (const CharacterCase &c : cases)
		EXPECT_EQ(core::Keyboard::keyToUnicode(c.family, c.key, c.shift), c.expected)
			<< int(c.family) << " key " << c.key << (c.shift ? " shifted" : "");

	core::Keyboard::get().setUserLocale("fr_BE");
	EXPECT_EQ(core::Keyboard::get().keyToUnicode(Input::KEY_Q, true), uint('a'));
	EXPECT_EQ(core::Keyboard::get().keyToUnicode(Input::KEY_DIGIT_1, true), uint('&'));
}

struct LayoutCase
{
	const char *locale;
	core::Keyboard::Family family;
	QString name;
};

TEST_F(KeyboardTest, TheInputLocaleGivesOneLayout)
{
	using F = core::Keyboard::Family;
	const LayoutCase cases[] = {
		{"en_US", F::QWERTY, "English (United States) - QWERTY"},
		{"fr_FR", F::AZERTY, "French (France) - AZERTY"},
		{"fr_BE", F::AZERTY, "French (Belgium) - AZERTY"},
		{"fr_CA", F::QWERTY, "French (Canada) - QWERTY"},
		{"fr_CH", F::QWERTZ, "French (Switzerland) - QWERTZ"},
		{"de_AT", F::QWERTZ, "German (Austria) - QWERTZ"},
		{"cs_CZ", F::QWERTZ, "Czech (Czech Republic) - QWERTZ"},
		{"ru_RU", F::QWERTY, "Russian (Russia) - QWERTY"},
	};
	core::Keyboard &keyboard = core::Keyboard::get();
	for (const LayoutCase &c : cases)
	{
		keyboard.setUserLocale(c.locale);
		EXPECT_EQ(keyboard.getUserLocale(), c.locale);
		const QVector<core::Keyboard::Layout> layouts = keyboard.getUserLayouts();
		ASSERT_EQ(layouts.size(), 1);
		EXPECT_EQ(layouts.first(), keyboard.getCurrentLayout());
		EXPECT_EQ(layouts.first() >> 32, 0u);
		EXPECT_EQ(core::Keyboard::getLayoutFamily(layouts.first()), c.family) << c.locale;
		EXPECT_EQ(keyboard.getLayoutName(layouts.first()), c.name);
		// The shortcut manager passes layouts on as 32-bit identifiers.
		EXPECT_EQ(keyboard.getLayoutName(core::Keyboard::Layout(uint32_t(layouts.first()))), c.name);
	}
	EXPECT_EQ(keyboard.getLayoutName(0), "");
	EXPECT_EQ(keyboard.getLayoutName((core::Keyboard::Layout(1) << 32) | keyboard.getCurrentLayout()), "");
	EXPECT_EQ(keyboard.getLayoutName(0xffff), "");
}

} // namespace
