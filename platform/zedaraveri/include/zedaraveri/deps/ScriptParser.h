#pragma once

#include <Orvanta/HashMap.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstddef>
#include <functional>

namespace deps
{

namespace utils
{
// The extensions of the project's script and native source files, without the dot: "osc", "h",
// "c", "cpp". Files of these kinds name other files in quoted strings.
Orvanta::Vector<Orvanta::String> getScriptExtensions();
} // namespace utils

// Finds the files a source text names by quoted string literals ("textures/grass.png").
class ScriptParser
{
public:
	struct details
	{
		// Calls visit with the content of every double-quoted string literal of the text, in order
		// (escapes resolved; empty literals included). A literal never spans a line, and a quote
		// inside a character literal ('"') opens none.
		static void forEachQuotedString(const char *text, size_t length,
			const std::function<void(const char *content, size_t size)> &visit);
		// Appends the content of every double-quoted string literal of the text to out.
		static void parseQuotedStrings(const char *text, int length, Orvanta::Vector<Orvanta::String> &out);
	};

	// The GUIDs whose key occurs as a whole double-quoted literal of text, in the order the literals
	// appear (a key named twice is given twice). Backslash escapes inside a literal are taken as the
	// character they escape; a literal left open at the end of the text is not one. Comments are not
	// told apart from code: a name in a commented-out line still counts, as a user reading it would
	// expect the file to stay.
	static Orvanta::Vector<Orvanta::OGUID> findFilesInQuotedStrings(
		const Orvanta::HashMap<Orvanta::String, Orvanta::OGUID> &names, const char *text);
	// The same over a text of known length (it may hold zero bytes).
	static Orvanta::Vector<Orvanta::OGUID> findFilesInQuotedStrings(
		const Orvanta::HashMap<Orvanta::String, Orvanta::OGUID> &names, const char *text, size_t length);
};

} // namespace deps
