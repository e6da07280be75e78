#include <packages/ScramblingStream.h>

#include <Orvanta/Compress.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace
{

const char PASSWORD[] = "p\xe9ss"; // 0xe9 enters the mix as a negative byte

std::string hex(const unsigned char *bytes, size_t size)
{
	static const char digits[] = "0123456789abcdef";
	std::string out;
	for (size_t i = 0; i < size; i++)
	{
		out += digits[bytes[i] >> 4];
		out += digits[bytes[i] & 15];
	}
	return out;
}

std::string hex(const std::string &bytes)
{
	return hex(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
}

ScramblingStream streamAt(uint32_t state, const char *password)
{
	ScramblingStream stream;
	stream.setPassword(password);
	stream.setState(state);
	return stream;
}

// The data coding byte by byte as the format states it, to hold the batched coder against.
std::vector<unsigned char> referenceEncode(const std::vector<unsigned char> &plain, uint32_t &s)
{
	auto rotl = [](unsigned x, unsigned r) {
		r &= 7;
		return static_cast<unsigned char>(r ? (x << r | x >> (8 - r)) : x);
	};
	auto rotr = [](unsigned x, unsigned r) {
		r &= 7;
		return static_cast<unsigned char>(r ? (x >> r | x << (8 - r)) : x);
	};
	std::vector<unsigned char> out;
	unsigned char prev = 0;
	for (size_t i = 0; i < plain.size(); i++)
	{
		const uint32_t k = ScramblingStream::step(s);
		const unsigned char x = plain[i] ^ static_cast<unsigned char>(k - prev);
		out.push_back(((prev ^ i) & 1) ? rotr(x, prev + s) : rotl(x, s - prev));
		s = ScramblingStream::step(k);
		prev = plain[i];
	}
	return out;
}

TEST(ScramblingStream, StepCutsTheProductTo32BitsBeforeTheModulus)
{
	EXPECT_EQ(ScramblingStream::step(0), 0u);
	EXPECT_EQ(ScramblingStream::step(1), 334389u);
	EXPECT_EQ(ScramblingStream::step(10000), 186392562u);
	// Above 2^32 / 334389 the truncation shows; the third step from the seed tells the modulus.
	EXPECT_EQ(ScramblingStream::step(0x5e72c419u), 0x0a2a232du);
	EXPECT_EQ(ScramblingStream::step(0x0a2a232du), 0x122cda51u);
	EXPECT_EQ(ScramblingStream::step(0x122cda51u), 0x1792b331u);
	EXPECT_EQ(ScramblingStream::step(0xffffffffu), (0xffffffffu * 334389u) % 0x3ebbdccau);
}

TEST(ScramblingStream, PasswordMixAddsSignedBytesAfterTheStep)
{
	ScramblingStream plain;
	EXPECT_EQ(plain.advance(ScramblingStream::SEED), 0x0a2a232du);
	const ScramblingStream mixed = streamAt(0, PASSWORD);
	// idx = (0x0a2a232d >> 13) % 4 = 1: 0x0a2a232d + 8 * (-23 + 256 * 4)
	EXPECT_EQ(mixed.advance(ScramblingStream::SEED), 0x0a2a4275u);
	EXPECT_EQ(mixed.advance(0x12345678u), 0x09c2a3fau);
}

TEST(ScramblingStream, CodingsGiveTheKnownBytesFromTheSeed)
{
	const struct
	{
		const char *password;
		const char *int_bytes;
		uint32_t int_state;
		const char *ulong_bytes;
		uint32_t ulong_state;
		const char *string_bytes;
		uint32_t string_state;
		const char *empty_bytes;
		uint32_t empty_state;
	} cases[] = {
		{nullptr, "d207a3d1", 0x030dd2ddu, "e6e1e3d95c537be1", 0x3d238f6du, "64e63bff95e4c4d9cb", 0x0ec03705u,
			"da03a1d738", 0x25dfeef5u},
		{PASSWORD, "d3e53ba5", 0x1573787fu, "f36aff5d07619de4", 0x1166cf95u, "65fb598b6dd8b5d299", 0x32548f09u,
			"dba533a3db", 0x1e441519u},
	};
	for (const auto &c : cases)
	{
		const std::string who = c.password ? "password" : "no password";
		ScramblingStream stream = streamAt(ScramblingStream::SEED, c.password);
		unsigned char bytes[8];
		stream.encodeInt(0x01020304u, bytes);
		EXPECT_EQ(hex(bytes, 4), c.int_bytes) << who;
		EXPECT_EQ(stream.getState(), c.int_state) << who;

		stream.setState(ScramblingStream::SEED);
		stream.encodeULong(0x0102030405060708ull, bytes);
		EXPECT_EQ(hex(bytes, 8), c.ulong_bytes) << who;
		EXPECT_EQ(stream.getState(), c.ulong_state) << who;

		std::string out;
		stream.setState(ScramblingStream::SEED);
		stream.encodeString("meta", 4, out);
		EXPECT_EQ(hex(out), c.string_bytes) << who;
		EXPECT_EQ(stream.getState(), c.string_state) << who;

		// An empty name: the coded CRC of 0, then one coded NUL.
		out.clear();
		stream.setState(ScramblingStream::SEED);
		stream.encodeString("", 0, out);
		EXPECT_EQ(hex(out), c.empty_bytes) << who;
		EXPECT_EQ(stream.getState(), c.empty_state) << who;
	}

	const std::string plain("Hello, \x80\xff world");
	std::string coded(plain.size(), '\0');
	ScramblingStream stream;
	stream.beginRun();
	stream.encodeData(reinterpret_cast<const unsigned char *>(plain.data()),
		reinterpret_cast<unsigned char *>(&coded[0]), plain.size());
	EXPECT_EQ(hex(coded), "ca46b298742b3c37dd954029a0e992");
	EXPECT_EQ(stream.getState(), 0x32bbb6d1u);
}

TEST(ScramblingStream, CodingsRoundTripFromAnyStateAndAdvanceByTheirCounts)
{
	std::mt19937 random(11);
	for (const char *password : {static_cast<const char *>(nullptr), PASSWORD, "\x80"})
		for (int round = 0; round < 200; round++)
		{
			const uint32_t start = random();
			ScramblingStream counter = streamAt(start, password);
			auto advanced = [&counter](uint32_t s, int n) {
				for (int i = 0; i < n; i++)
					s = counter.advance(s);
				return s;
			};
			auto stepped = [](uint32_t s, int n) {
				for (int i = 0; i < n; i++)
					s = ScramblingStream::step(s);
				return s;
			};

			const uint32_t value = random();
			unsigned char bytes[8];
			ScramblingStream writer = streamAt(start, password);
			writer.encodeInt(value, bytes);
			ScramblingStream reader = streamAt(start, password);
			EXPECT_EQ(reader.decodeInt(bytes), value);
			EXPECT_EQ(reader.getState(), advanced(start, 8));
			EXPECT_EQ(writer.getState(), reader.getState());

			const uint64_t wide = (uint64_t(random()) << 32) | random();
			writer.setState(start);
			writer.encodeULong(wide, bytes);
			reader.setState(start);
			EXPECT_EQ(reader.decodeULong(bytes), wide);
			EXPECT_EQ(reader.getState(), advanced(start, 16));

			std::string name(round % 40, '\0');
			for (char &c : name)
				c = static_cast<char>(1 + random() % 255);
			std::string coded;
			writer.setState(start);
			writer.encodeString(name.data(), name.size(), coded);
			ASSERT_EQ(coded.size(), 4 + name.size() + 1);
			reader.setState(start);
			EXPECT_EQ(reader.decodeInt(reinterpret_cast<const unsigned char *>(coded.data())),
				Orvanta::Compress::crc32(name.data(), name.size()));
			std::string back;
			reader.beginRun();
			for (size_t i = 4; i < coded.size(); i++)
				back += static_cast<char>(reader.decodeStringByte(static_cast<unsigned char>(coded[i])));
			EXPECT_EQ(back, name + '\0');
			// The CRC with the mix, the bytes with plain steps.
			EXPECT_EQ(reader.getState(), stepped(advanced(start, 8), 2 * static_cast<int>(name.size() + 1)));
			EXPECT_EQ(writer.getState(), reader.getState());

			std::vector<unsigned char> data(round * 7);
			for (unsigned char &c : data)
				c = static_cast<unsigned char>(random());
			std::vector<unsigned char> out(data.size());
			writer.setState(start);
			writer.beginRun();
			writer.encodeData(data.data(), out.data(), data.size());
			reader.setState(start);
			reader.beginRun();
			reader.decodeData(out.data(), out.size());
			EXPECT_EQ(out, data);
			EXPECT_EQ(reader.getState(), stepped(start, 2 * static_cast<int>(data.size())));
			EXPECT_EQ(writer.getState(), reader.getState());
		}
}

// Long blocks replay the step map's cycle from a table: the bytes must match the plain definition
// before, across and long after the cycle is found, in one call or in pieces.
TEST(ScramblingStream, LongDataMatchesTheByteByByteDefinition)
{
	std::mt19937 random(5);
	std::vector<unsigned char> plain(300000);
	for (unsigned char &c : plain)
		c = static_cast<unsigned char>(random() % 7 == 0 ? random() : 'a');
	for (uint32_t start : {ScramblingStream::SEED, 0u, 1u, 42u, 0x3ebbdcc9u, 0xfffffff0u})
	{
		uint32_t expected_state = start;
		const std::vector<unsigned char> expected = referenceEncode(plain, expected_state);

		ScramblingStream whole = streamAt(start, nullptr);
		std::vector<unsigned char> out(plain.size());
		whole.beginRun();
		whole.encodeData(plain.data(), out.data(), plain.size());
		EXPECT_EQ(out, expected) << start;
		EXPECT_EQ(whole.getState(), expected_state) << start;

		ScramblingStream pieces = streamAt(start, nullptr);
		std::vector<unsigned char> chunked(plain.size());
		pieces.beginRun();
		for (size_t done = 0, piece = 1; done < plain.size(); piece = piece * 3 + 1)
		{
			const size_t n = std::min(piece, plain.size() - done);
			pieces.encodeData(plain.data() + done, chunked.data() + done, n);
			done += n;
		}
		EXPECT_EQ(chunked, expected) << start;
		EXPECT_EQ(pieces.getState(), expected_state) << start;

		ScramblingStream reader = streamAt(start, nullptr);
		reader.beginRun();
		reader.decodeData(out.data(), out.size());
		EXPECT_EQ(out, plain) << start;
	}
}

} // namespace
