#include <Orvanta/OGUID.h>

#include <gtest/gtest.h>

#include <string>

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

// The digest's text is the GUID's text: the 20 bytes are the five words, most significant first.
TEST(OGUID, FromSHA1FollowsTheDigestAcrossBlockBoundaries)
{
	const struct
	{
		std::string bytes;
		const char *digest;
	} cases[] = {
		{"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
		{"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
		{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
		// Where the length no longer fits the last block, and whole blocks.
		{std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
		{std::string(56, 'a'), "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
		{std::string(63, 'a'), "03f09f5b158a7a8cdad920bddc29b81c18a551f5"},
		{std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
		{std::string(65, 'a'), "11655326c708d70319be2610e8a57d9a5b959d3b"},
		{std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
	};
	for (const auto &c : cases)
		EXPECT_EQ(OGUID::fromSHA1(c.bytes.data(), c.bytes.size()).makeString().str(), c.digest) << c.bytes.size();
}
