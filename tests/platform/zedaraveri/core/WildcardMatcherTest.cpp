#include <zedaraveri/core/WildcardMatcher.h>

#include <gtest/gtest.h>

namespace
{

TEST(WildcardMatcher, MatchesWholePathsCaseSensitively)
{
	struct Case
	{
		const char *pattern;
		const char *text;
		bool matches;
	};
	const Case cases[] = {
		{"core/*", "core/a/b.mesh", true}, // '*' crosses folders
		{"/*.prop", "/properties/vegetation.prop", true},
		{"*.prop", "a.prop.meta", false}, // whole string only
		{"*.PROP", "a.prop", false},
		{"?.txt", "a.txt", true},
		{"?.txt", "ab.txt", false},
		{"[ab].txt", "b.txt", true},
		{"[!ab].txt", "b.txt", false},
		{"[!ab].txt", "c.txt", true},
		{"[]a].txt", "].txt", true},
		{"a+b(1).txt", "a+b(1).txt", true}, // expression characters are literal
		{"a.txt", "abtxt", false},
	};
	for (const Case &c : cases)
		EXPECT_EQ(core::WildcardMatcher::matches(c.pattern, c.text), c.matches) << c.pattern << " " << c.text;
}

TEST(WildcardMatcher, PatternsThatAreNoneGiveAnInvalidMatcher)
{
	for (const char *pattern : {"", "[abc", "a[!"})
	{
		EXPECT_FALSE(core::WildcardMatcher::createMatcher(pattern).isValid()) << pattern;
		EXPECT_FALSE(core::WildcardMatcher::matches(pattern, pattern)) << pattern;
	}
	// One pattern text gives one expression, so that callers can merge equal patterns.
	EXPECT_EQ(core::WildcardMatcher::createMatcher("/*.prop"), core::WildcardMatcher::createMatcher("/*.prop"));
}

} // namespace
