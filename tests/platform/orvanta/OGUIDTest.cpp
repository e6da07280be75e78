#include <Orvanta/OGUID.h>

#include <gtest/gtest.h>

using Orvanta::OGUID;

TEST(OGUID, TextFormRoundTrips)
{
	const OGUID guid(0x01234567u, 0x89abcdefu, 0u, 0xffffffffu, 0x10u);
	EXPECT_EQ(guid.makeString().str(), "0123456789abcdef00000000ffffffff00000010");

	OGUID parsed;
	ASSERT_TRUE(parsed.setString("0123456789ABCDEF00000000FFFFFFFF00000010"));
	EXPECT_EQ(parsed, guid);
	EXPECT_FALSE(parsed.isEmpty());
	EXPECT_TRUE(OGUID::empty().isEmpty());
}

TEST(OGUID, SetStringRejectsAnythingButFortyHexDigits)
{
	const struct
	{
		const char *what;
		const char *text;
	} cases[] = {
		{"39 digits", "0123456789abcdef00000000ffffffff0000001"},
		{"41 digits", "0123456789abcdef00000000ffffffff000000100"},
		{"non-hex digit", "0123456789abcdefg0000000ffffffff00000010"},
		{"blank inside", "0123456789abcdef 0000000ffffffff00000010"},
		{"0x prefix", "0x23456789abcdef00000000ffffffff00000010"},
		{"empty", ""},
		{"null", nullptr},
	};
	for (const auto &c : cases)
	{
		OGUID guid(1, 2, 3, 4, 5);
		EXPECT_FALSE(guid.setString(c.text)) << c.what;
		EXPECT_TRUE(guid.isEmpty()) << c.what;
	}
}

TEST(OGUID, HashFollowsTheWordFormula)
{
	const OGUID guid(1, 2, 4, 8, 16);
	// ((2 ^ 1) << 5) ^ 16 ^ 8 ^ 4
	EXPECT_EQ(guid.hash(), 124u);
	EXPECT_EQ(std::hash<OGUID>()(guid), 124u);
	const OGUID high(0xffffffffu, 0u, 0u, 0u, 0u);
	EXPECT_EQ(high.hash(), 0xffffffe0u); // the shift drops the top bits
}

TEST(OGUID, GeneratedGuidsAreNeverEmptyAndDiffer)
{
	const OGUID a = OGUID::generate();
	const OGUID b = OGUID::generate();
	EXPECT_FALSE(a.isEmpty());
	EXPECT_NE(a, b);
	OGUID parsed;
	ASSERT_TRUE(parsed.setString(a.makeString().get()));
	EXPECT_EQ(parsed, a);
}
