#pragma once

#include <Orvanta/HashMap.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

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
