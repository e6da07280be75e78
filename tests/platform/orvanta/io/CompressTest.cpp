#include <Orvanta/Compress.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using Orvanta::Compress;

namespace
{

struct Codec
{
	const char *name;
	size_t (*bound)(size_t);
	size_t (*compress)(const void *, size_t, void *, size_t);
	bool (*decompress)(const void *, size_t, void *, size_t);
	uint64_t (*maxPlain)(uint64_t);
};

size_t zlibDefault(const void *src, size_t size, void *dest, size_t capacity)
{
	return Compress::zlibCompress(src, size, dest, capacity);
}

size_t zstdDefault(const void *src, size_t size, void *dest, size_t capacity)
{
	return Compress::zstdCompress(src, size, dest, capacity);
}

const Codec CODECS[] = {
	{"lz4", &Compress::lz4Size, &Compress::lz4Compress, &Compress::lz4Decompress, &Compress::lz4MaxPlainSize},
	{"zlib", &Compress::zlibSize, &zlibDefault, &Compress::zlibDecompress, &Compress::zlibMaxPlainSize},
	{"zstd", &Compress::zstdSize, &zstdDefault, &Compress::zstdDecompress, &Compress::zstdMaxPlainSize},
};

std::vector<unsigned char> compressed(const Codec &codec, const std::vector<unsigned char> &plain)
{
	std::vector<unsigned char> out(codec.bound(plain.size()));
	const size_t length = codec.compress(plain.data(), plain.size(), out.data(), out.size());
	EXPECT_GT(length, 0u) << codec.name;
	out.resize(length);
	return out;
}

std::vector<unsigned char> randomBytes(size_t size)
{
	std::mt19937 random(7);
	std::vector<unsigned char> bytes(size);
	for (unsigned char &b : bytes)
		b = static_cast<unsigned char>(random());
	return bytes;
}

TEST(Compress, RoundTripsEmptySmallRandomAndRepetitiveInput)
{
	const std::vector<std::vector<unsigned char>> inputs = {
		{},
		{'x'},
		randomBytes(100000),
		std::vector<unsigned char>(300000, 'a'),
	};
	for (const Codec &codec : CODECS)
		for (const auto &plain : inputs)
		{
			const auto packed = compressed(codec, plain);
			std::vector<unsigned char> back(plain.size());
			EXPECT_TRUE(codec.decompress(packed.data(), packed.size(), back.data(), back.size())) << codec.name;
			EXPECT_EQ(back, plain) << codec.name;
			EXPECT_LE(plain.size(), codec.maxPlain(packed.size())) << codec.name;
		}
}

TEST(Compress, DecompressWantsExactlyTheStatedSize)
{
	const std::vector<unsigned char> plain(5000, 'q');
	for (const Codec &codec : CODECS)
	{
		const auto packed = compressed(codec, plain);
		std::vector<unsigned char> back(plain.size() + 1);
		EXPECT_FALSE(codec.decompress(packed.data(), packed.size(), back.data(), plain.size() - 1)) << codec.name;
		EXPECT_FALSE(codec.decompress(packed.data(), packed.size(), back.data(), plain.size() + 1)) << codec.name;
		EXPECT_FALSE(codec.decompress(packed.data(), packed.size() - 1, back.data(), plain.size())) << codec.name;
	}
}

TEST(Compress, DamagedOrTrailedInputFailsCleanly)
{
	const auto plain = randomBytes(4000);
	for (const Codec &codec : CODECS)
	{
		auto packed = compressed(codec, plain);
		std::vector<unsigned char> back(plain.size());
		for (size_t i = 0; i < packed.size(); i += 97)
		{
			auto damaged = packed;
			damaged[i] ^= 0x5a;
			codec.decompress(damaged.data(), damaged.size(), back.data(), back.size()); // must not crash
		}
		std::vector<unsigned char> garbage(64, 0xff);
		EXPECT_FALSE(codec.decompress(garbage.data(), garbage.size(), back.data(), back.size())) << codec.name;
	}
	for (const Codec &codec : {CODECS[1], CODECS[2]})
	{
		auto packed = compressed(codec, plain);
		packed.push_back(0);
		std::vector<unsigned char> back(plain.size());
		EXPECT_FALSE(codec.decompress(packed.data(), packed.size(), back.data(), back.size())) << codec.name;
	}
}

TEST(Compress, BoundsHoldForTheMostCompressibleInput)
{
	const std::vector<unsigned char> zeros(8 << 20, 0);
	for (const Codec &codec : CODECS)
	{
		const auto packed = compressed(codec, zeros);
		EXPECT_LE(zeros.size(), codec.maxPlain(packed.size())) << codec.name;
	}
	EXPECT_EQ(Compress::zlibMaxPlainSize(UINT64_MAX / 2), UINT64_MAX);
	EXPECT_EQ(Compress::lz4Size(size_t(3) << 30), 0u);
}

TEST(Compress, Crc32IsTheIeeeValue)
{
	EXPECT_EQ(Compress::crc32("123456789", 9), 0xCBF43926u);
	EXPECT_EQ(Compress::crc32("", 0), 0u);
	EXPECT_EQ(Compress::crc32("6789", 4, Compress::crc32("12345", 5)), 0xCBF43926u);
}

} // namespace
