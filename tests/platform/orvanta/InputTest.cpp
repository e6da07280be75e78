#include <Orvanta/Input.h>
#include <Orvanta/String.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

using Orvanta::Input;

TEST(Input, KeyNamesFollowTheCodeTable)
{
	const struct
	{
		int key;
		const char *name;
	} cases[] = {
		{0, "KEY_UNKNOWN"},
		{1, "KEY_ESC"},
		{13, "KEY_F12"},
		{18, "KEY_DIGIT_1"},
		{27, "KEY_DIGIT_0"},
		{30, "KEY_BACKSPACE"},
		{32, "KEY_Q"},
		{46, "KEY_A"},
		{58, "KEY_LEFT_SHIFT"},
		{74, "KEY_SPACE"},
		{104, "KEY_NUMPAD_DIGIT_0"},
		{121, "KEY_F24"},
		{133, "KEY_SLEEP"},
		{134, ""},
		{-1, ""},
	};
	for (const auto &c : cases)
		EXPECT_EQ(std::string(Input::getKeyName(c.key)), c.name) << c.key;
}

TEST(Input, EveryCodeHasItsOwnNameThatLeadsBack)
{
	std::set<std::string> names;
	for (int key = 0; key < Input::NUM_KEYS; ++key)
	{
		const std::string name = Input::getKeyName(key);
		EXPECT_EQ(name.rfind("KEY_", 0), 0u) << key;
		EXPECT_TRUE(names.insert(name).second) << name;
		EXPECT_EQ(Input::getKeyByName(name.c_str()), key) << name;
	}
	EXPECT_EQ(Input::NUM_KEYS, 134);
	EXPECT_EQ(Input::getKeyByName("KEY_NOTHING"), Input::KEY_UNKNOWN);
	EXPECT_EQ(Input::getKeyByName(nullptr), Input::KEY_UNKNOWN);
}

// The editor shows a key without a glyph by its name: "DIGIT_" dropped, lower case, pretty format.
TEST(Input, KeyNamesReadWellAfterTheEditorsCleanUp)
{
	const auto shown = [](int key) {
		std::string name = Input::getKeyName(key);
		for (size_t at; (at = name.find("DIGIT_")) != std::string::npos;)
			name.erase(at, 6);
		for (char &c : name)
			if (c >= 'A' && c <= 'Z')
				c = static_cast<char>(c - 'A' + 'a');
		return Orvanta::String::prettyFormat(name.c_str(), false).str();
	};
	const struct
	{
		int key;
		const char *text;
	} cases[] = {
		{Input::KEY_DIGIT_1, "1"},
		{Input::KEY_NUMPAD_DIGIT_7, "Numpad 7"},
		{Input::KEY_LEFT_SHIFT, "Left Shift"},
		{Input::KEY_BACKSPACE, "Backspace"},
		{Input::KEY_SPACE, "Space"},
		{Input::KEY_F12, "F12"},
		{Input::KEY_PGDOWN, "Pgdown"},
	};
	for (const auto &c : cases)
		EXPECT_EQ(shown(c.key), c.text) << c.key;
}
