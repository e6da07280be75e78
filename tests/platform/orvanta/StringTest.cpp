#include <Orvanta/String.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

using Orvanta::String;

namespace
{

String joined(const Orvanta::Vector<String> &pieces)
{
	String text;
	for (int i = 0; i < pieces.size(); ++i)
		text += (i ? "|" : "") + pieces[i];
	return text;
}

String boolText(bool value)
{
	return value ? "true" : "false";
}

struct StringCase
{
	const char *what;
	std::function<String()> call;
	const char *expected;
};

} // namespace

TEST(String, HelpersGiveTheDocumentedResults)
{
	const StringCase cases[] = {
		{"normalize backslashes", [] { return String::normalizePath("a\\b\\c.txt"); }, "a/b/c.txt"},
		{"normalize double slash", [] { return String::normalizePath("a//b///c"); }, "a/b/c"},
		{"normalize dot folder", [] { return String::normalizePath("a/./b/."); }, "a/b/"},
		{"normalize leading dot", [] { return String::normalizePath("./a"); }, "a"},
		{"normalize parent", [] { return String::normalizePath("a/b/../c"); }, "a/c"},
		{"normalize keeps root and trailing", [] { return String::normalizePath("/x//y/"); }, "/x/y/"},
		{"normalize binaries to data", [] { return String::normalizePath("/p/bin/../data/"); }, "/p/data/"},
		{"normalize leading parent stays", [] { return String::normalizePath("../a/../../b"); }, "../../b"},
		{"normalize parent at root", [] { return String::normalizePath("/../a"); }, "/a"},
		{"normalize empty", [] { return String::normalizePath(""); }, ""},
		{"pathname", [] { return String::pathname("a/b/c.txt"); }, "a/b/"},
		{"pathname of a bare name", [] { return String::pathname("c.txt"); }, ""},
		{"pathname of a folder", [] { return String::pathname("/a/b/"); }, "/a/b/"},
		{"basename", [] { return String::basename("a/b/c.txt"); }, "c.txt"},
		{"filename", [] { return String::filename("a/b/c.txt"); }, "c"},
		{"filename with two dots", [] { return String::filename("archive.tar.gz"); }, "archive.tar"},
		{"extension", [] { return String::extension("a/b/c.txt"); }, "txt"},
		{"extension after the last dot", [] { return String::extension("archive.tar.gz"); }, "gz"},
		{"extension none", [] { return String::extension("a.d/README"); }, ""},
		{"extension none behind a backslash", [] { return String::extension("a.d\\README"); }, ""},
		{"extension of a dot name", [] { return String::extension("a/.mat"); }, "mat"},
		{"extension of a trailing dot", [] { return String::extension("a/b."); }, ""},
		{"join adds one slash", [] { return String::joinPaths("a", "b"); }, "a/b"},
		{"join keeps one slash", [] { return String::joinPaths("a/", "b"); }, "a/b"},
		{"join drops extra slashes", [] { return String::joinPaths("a//", "/b"); }, "a/b"},
		{"join empty folder", [] { return String::joinPaths("", "b"); }, "b"},
		{"join at root", [] { return String::joinPaths("/", "b"); }, "/b"},
		{"split drops empty pieces", [] { return joined(String::split(",a,,b,", ",")); }, "a|b"},
		{"split at any separator", [] { return joined(String::split("a b\tc", " \t")); }, "a|b|c"},
		{"split empty", [] { return joined(String::split("", ",")); }, ""},
		{"itoa hex", [] { return String::itoa(255, 16); }, "ff"},
		{"itoa negative binary", [] { return String::itoa(-10, 2); }, "-1010"},
		{"itoa zero", [] { return String::itoa(0); }, "0"},
		{"itoa base 36", [] { return String::itoa(35, 36); }, "z"},
		{"itoa smallest int", [] { return String::itoa(INT_MIN, 10); }, "-2147483648"},
		{"itoa bad base", [] { return String::itoa(5, 1); }, ""},
		{"startsWith", [] { return boolText(String("editor_crash_dump_").startsWith("editor_")); }, "true"},
		{"startsWith is case-sensitive", [] { return boolText(String("Editor").startsWith("editor")); }, "false"},
		{"startsWith longer prefix", [] { return boolText(String("abc").startsWith("abcd")); }, "false"},
		{"endsWith", [] { return boolText(String("dump_7a.dmp").endsWith(".dmp")); }, "true"},
		{"endsWith other", [] { return boolText(String("dump_7a.txt").endsWith(".dmp")); }, "false"},
		{"format", [] { return String::format("%s:dpiawareness=%d", "windows", 1); }, "windows:dpiawareness=1"},
	};
	for (const StringCase &c : cases)
		EXPECT_EQ(c.call().str(), std::string(c.expected)) << c.what;
}

TEST(String, FormatsTextLongerThanItsFirstBuffer)
{
	const std::string long_text(1000, 'x');
	EXPECT_EQ(String::format("<%s>", long_text.c_str()).str(), "<" + long_text + ">");
}

TEST(String, PathAndTextAdditions)
{
	const StringCase cases[] = {
		{"dir path gets a slash", [] { return String::normalizeDirPath("a\\b//c"); }, "a/b/c/"},
		{"dir path keeps its slash", [] { return String::normalizeDirPath("/cache/x/"); }, "/cache/x/"},
		{"dir path of the root", [] { return String::normalizeDirPath("/"); }, "/"},
		{"dir path of nothing", [] { return String::normalizeDirPath(""); }, ""},
		{"dirname", [] { return String::dirname("data/meshes/box.mesh"); }, "data/meshes/"},
		{"dirname of a top-level file", [] { return String::dirname("box.mesh"); }, ""},
		{"relname", [] { return String::relname("/p/data", "/p/data/a/b.mesh"); }, "a/b.mesh"},
		{"relname with slash", [] { return String::relname("/p/data/", "/p/data/a/"); }, "a/"},
		{"relname of the base", [] { return String::relname("/p/data/", "/p/data"); }, ""},
		{"relname outside", [] { return String::relname("/p/data", "/p/database/x"); }, "/p/database/x"},
		{"removeExtension", [] { return String::removeExtension("a.b/c.tar.gz"); }, "a.b/c.tar"},
		{"removeExtension none", [] { return String::removeExtension("a.b/README"); }, "a.b/README"},
		{"trim blanks", [] { return String::trim(" \t txt \r\n"); }, "txt"},
		{"trim only blanks", [] { return String::trim("  "); }, ""},
		{"trim characters", [] { return String::trim("//a/b//", "/"); }, "a/b"},
		{"trimLast", [] { return String::trimLast("data/meshes//", "/"); }, "data/meshes"},
		{"trimLast keeps the front", [] { return String::trimLast("/x", "/"); }, "/x"},
		{"atoi", [] { return String::itoa(String::atoi(" 42px")); }, "42"},
		{"atoi negative", [] { return String::itoa(String::atoi("-7")); }, "-7"},
		{"atoi none", [] { return String::itoa(String::atoi("px")); }, "0"},
		{"atoi clamps", [] { return String::itoa(String::atoi("99999999999")); }, "2147483647"},
		{"atoi null", [] { return String::itoa(String::atoi(nullptr)); }, "0"},
		{"atod", [] { return String::format("%g", String::atod("12.5ms, 3")); }, "12.5"},
	};
	for (const StringCase &c : cases)
		EXPECT_EQ(c.call().str(), std::string(c.expected)) << c.what;
}

TEST(String, TimeAndMemoryReadLikeThePhaseBanners)
{
	const struct
	{
		long long microseconds;
		const char *text;
	} times[] = {
		{0, "0us"},
		{850, "850us"},
		{999, "999us"},
		{1000, "1ms"},
		{12345, "12ms"},
		{999999, "999ms"}, // truncated, never "1000ms"
		{1000000, "1.000s"},
		{1234567, "1.234s"},
		{59999999, "59.999s"},
		{125000000, "2m 5.000s"},
		{3723000000LL, "1h 2m 3s"},
		{-1500, "-1ms"},
		{LLONG_MIN, "-2562047788h 0m 54s"},
	};
	for (const auto &c : times)
		EXPECT_EQ(String::time(c.microseconds).str(), c.text) << c.microseconds;

	const struct
	{
		unsigned long long bytes;
		const char *text;
	} sizes[] = {
		{0, "0 B"},
		{1023, "1023 B"},
		{1024, "1.0 KB"},
		{1536, "1.5 KB"},
		{1048575, "1.0 MB"}, // 1023.999 KB rounds up into the next unit
		{12ULL * 1024 * 1024, "12.0 MB"},
		{3328599654ULL, "3.10 GB"},
		{5ULL << 40, "5.00 TB"},
		{ULLONG_MAX, "16.00 EB"},
	};
	for (const auto &c : sizes)
		EXPECT_EQ(String::memory(c.bytes).str(), c.text) << c.bytes;
}

TEST(String, PrettyFormatTurnsIdentifiersIntoWords)
{
	const struct
	{
		const char *name;
		bool with_prefix;
		const char *text;
	} cases[] = {
		{"KEY_LEFT_SHIFT", false, "Left Shift"},
		{"key_left_shift", false, "Left Shift"},
		{"KEY_LEFT_SHIFT", true, "Key Left Shift"},
		{"key_1", false, "1"},
		{"key_f12", false, "F12"},
		{"key_numpad_7", false, "Numpad 7"},
		{"key", false, "Key"}, // a lone word is kept
		{"nodeRemoved", true, "Node Removed"},
		{"__a__b__", true, "A B"},
		{"", false, ""},
	};
	for (const auto &c : cases)
		EXPECT_EQ(String::prettyFormat(c.name, c.with_prefix).str(), c.text) << c.name;
}
