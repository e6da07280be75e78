#include <zedaraveri/deps/ScriptParser.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

const Orvanta::OGUID grass(1, 0, 0, 0, 1);
const Orvanta::OGUID vegetation(2, 0, 0, 0, 2);

Orvanta::HashMap<Orvanta::String, Orvanta::OGUID> names()
{
	Orvanta::HashMap<Orvanta::String, Orvanta::OGUID> map;
	map.append("textures/grass.png", grass);
	map.append("vegetation", vegetation);
	map.append("say \"hi\"", Orvanta::OGUID(3, 0, 0, 0, 3));
	return map;
}

std::vector<Orvanta::OGUID> found(const std::string &text)
{
	const Orvanta::Vector<Orvanta::OGUID> guids =
		deps::ScriptParser::findFilesInQuotedStrings(names(), text.data(), text.size());
	return std::vector<Orvanta::OGUID>(guids.begin(), guids.end());
}

TEST(ScriptParser, FindsWholeQuotedNamesInTheOrderTheyAppear)
{
	struct Case
	{
		const char *what;
		std::string text;
		std::vector<Orvanta::OGUID> guids;
	};
	const Case cases[] = {
		{"two names, in text order", "load(\"vegetation\"); tex = \"textures/grass.png\";", {vegetation, grass}},
		{"a name twice is given twice", "\"vegetation\" \"vegetation\"", {vegetation, vegetation}},
		{"part of a literal is not the name", "\"textures/grass.png.bak\" \"my vegetation\"", {}},
		{"bare words are not literals", "vegetation textures/grass.png", {}},
		{"escaped quotes belong to the literal", "x = \"say \\\"hi\\\"\";", {Orvanta::OGUID(3, 0, 0, 0, 3)}},
		{"a literal left open names nothing", "\"vegetation", {}},
		{"an open quote does not swallow the next line", "c = '\"';\nload(\"vegetation\");", {vegetation}},
		{"a quote as a character opens no string", "if (c == '\"') load(\"vegetation\");", {vegetation}},
		{"an escaped quote as a character opens no string", "if (c == '\\\"') load(\"vegetation\");", {vegetation}},
		{"an apostrophe in a comment is no character", "// it's \"vegetation\"", {vegetation}},
		{"zero bytes in the text", std::string("\0\"vegetation\"", 13), {vegetation}},
	};
	for (const Case &c : cases)
		EXPECT_EQ(found(c.text), c.guids) << c.what;
}

TEST(ScriptParser, ScriptExtensionsAreTheSourceKinds)
{
	const Orvanta::Vector<Orvanta::String> extensions = deps::utils::getScriptExtensions();
	std::vector<std::string> texts;
	for (const Orvanta::String &extension : extensions)
		texts.push_back(extension.get());
	EXPECT_EQ(texts, (std::vector<std::string>{"osc", "h", "c", "cpp"}));
}

} // namespace

namespace
{

TEST(ScriptParser, ParsesTheContentOfEveryQuotedStringOfALength)
{
	struct Case
	{
		const char *what;
		std::string text;
		std::vector<std::string> strings;
	};
	const Case cases[] = {
		{"in order, the empty literal included", "a(\"x/y.mat\", \"\"); b = \"z\";", {"x/y.mat", "", "z"}},
		{"escapes resolved", "\"say \\\"hi\\\"\"", {"say \"hi\""}},
		{"a literal never spans a line: the next quote opens one", "\"open\nline\" \"next\"", {" "}},
		{"a quote in a character literal opens none", "c = '\"'; s = \"ok\";", {"ok"}},
		{"an unclosed literal at the end is none", "\"done\" \"open", {"done"}},
		{"zero bytes inside the length are text", std::string("\"a\0b\"", 5), {std::string("a\0b", 3)}},
	};
	for (const Case &c : cases)
	{
		Orvanta::Vector<Orvanta::String> out;
		out.append(Orvanta::String("kept"));
		deps::ScriptParser::details::parseQuotedStrings(c.text.data(), static_cast<int>(c.text.size()), out);
		ASSERT_EQ(out.size(), static_cast<int>(c.strings.size()) + 1) << c.what;
		EXPECT_EQ(out[0].str(), "kept") << c.what;
		for (size_t i = 0; i < c.strings.size(); ++i)
			EXPECT_EQ(out[static_cast<int>(i) + 1].str(), c.strings[i]) << c.what;
	}
	Orvanta::Vector<Orvanta::String> none;
	deps::ScriptParser::details::parseQuotedStrings(nullptr, 4, none);
	deps::ScriptParser::details::parseQuotedStrings("\"a\"", 0, none);
	EXPECT_TRUE(none.empty());
}

} // namespace
