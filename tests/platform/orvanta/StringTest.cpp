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
