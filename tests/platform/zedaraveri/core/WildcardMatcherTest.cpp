#include <zedaraveri/core/WildcardMatcher.h>

#include <gtest/gtest.h>

namespace
{

struct Case
{
	const char *pattern;
	const char *text;
	bool matches;
};

TEST(WildcardMatcher, MatchesWholePathsCaseSensitively)
{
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

// The object form tests plain and star patterns with string searches and the rest with the
// expression; both must give the expression's answer, and a list matches when any pattern does.
TEST(WildcardMatcher, ObjectFormAgreesWithTheExpressionOfEachPattern)
{
	const Case cases[] = {
		{"/core/a.mesh", "/core/a.mesh", true}, // plain text
		{"/core/a.mesh", "/core/a.mesh2", false},
		{"/core/a.mesh", "/Core/a.mesh", false},
		{"*.png", "/d00/e01/f1.png", true}, // star and tail
		{"*.png", "/d00/e01/f1.png.meta", false},
		{"*.png", ".png", true},
		{"*.png", "png", false},
		{"*.png", "/a.b/c.d.png", true},
		{"*.png", "/a.png/c", false},
		{"*.png", "/a.PNG", false},
		{"*.", "/a.", true},
		{"*.", "/a.b", false},
		{"*.tar.gz", "/a.tar.gz", true},
		{"*.tar.gz", "/a.gz", false},
		{"/screenshots/*", "/screenshots/a/b.png", true}, // head and star
		{"/screenshots/*", "/screenshots/", true},
		{"/screenshots/*", "/screenshots", false},
		{"/screenshots/*", "/d/screenshots/a.png", false},
		{"*/old/*", "/a/old/b.mesh", true}, // star, text, star
		{"*/old/*", "/a/older/b.mesh", false},
		{"/d00/*/f*.mesh", "/d00/e1/f2.mesh", true}, // several stars
		{"/d00/*/f*.mesh", "/d00/f2.mesh", false},
		{"a*ab", "aab", true}, // head and tail must not overlap
		{"a*a", "a", false},
		{"*ab*ab*", "xabyab", true},
		{"*ab*ab*", "xaby", false},
		{"*aba*", "abab", true},
		{"**", "", true},
		{"*", "", true},
		{"a**b", "ab", true},
		{"/d00/e1?/*.node", "/d00/e12/x/f.node", true}, // expression
		{"/d00/e1?/*.node", "/d00/e1/x/f.node", false},
		{"*.[ch]", "/src/a.c", true},
		{"*.[ch]", "/src/a.cpp", false},
		{"a+b(1)*", "a+b(1).txt", true},
		{"*$", "a$", true},
		{"^*", "^a", true},
	};
	for (const Case &c : cases)
	{
		const QRegExp expression = core::WildcardMatcher::createMatcher(c.pattern);
		ASSERT_TRUE(expression.isValid()) << c.pattern;
		EXPECT_EQ(expression.exactMatch(c.text), c.matches) << "expression: " << c.pattern << " " << c.text;
		EXPECT_EQ(core::WildcardMatcher(QStringList{c.pattern}).exactMatch(c.text), c.matches)
			<< "object: " << c.pattern << " " << c.text;
	}

	core::WildcardMatcher list(QStringList{"", "[abc", "*.mat", "*.mesh", "/d?/*"});
	const std::pair<const char *, bool> texts[] = {{"/x/a.mat", true}, {"/x/a.mesh", true}, {"/x/a.me", false},
		{"/d1/a.png", true}, {"/d12/a.png", false}, {"", false}, {"[abc", false}};
	for (const auto &t : texts)
		EXPECT_EQ(list.exactMatch(t.first), t.second) << t.first;
	list.setPatterns({});
	EXPECT_FALSE(list.exactMatch("/x/a.mat")) << "new patterns replace the old";
}

} // namespace
