#include <packages/ScramblingStream.h>

#include <Orvanta/Compress.h>

#include "StateSequence.h"

#include <algorithm>
#include <cstring>

namespace
{

// Bytes coded per batch of precomputed states.
const size_t DATA_CHUNK = 2048;

inline unsigned char rotl8(unsigned char x, uint32_t r)
{
	r &= 7;
	return static_cast<unsigned char>((x << r) | (x >> ((8 - r) & 7)));
}

inline unsigned char rotr8(unsigned char x, uint32_t r)
{
	r &= 7;
	return static_cast<unsigned char>((x >> r) | (x << ((8 - r) & 7)));
}

} // namespace

void ScramblingStream::setPassword(const char *password)
{
	password_ = Orvanta::String(password ? password : "");
}

uint32_t ScramblingStream::advance(uint32_t s) const
{
	s = step(s);
	const int length = password_.size();
	if (length > 0)
	{
		const uint32_t idx = (s >> 13) % static_cast<uint32_t>(length);
		// Password bytes count as signed: a byte of 0x80 or above pulls the state back.
		const int64_t byte = static_cast<signed char>(password_[static_cast<int>(idx)]);
		s += static_cast<uint32_t>(8 * (byte + 256 * static_cast<int64_t>(length)));
	}
	return s;
}

void ScramblingStream::encodeInt(uint32_t value, unsigned char out[4])
{
	uint32_t s[8];
	for (uint32_t &k : s)
	{
		k = state_;
		advance();
	}
	unsigned char b0 = static_cast<unsigned char>(value), b1 = static_cast<unsigned char>(value >> 8),
				  b2 = static_cast<unsigned char>(value >> 16), b3 = static_cast<unsigned char>(value >> 24);
	b3 ^= static_cast<unsigned char>(s[4]);
	b0 ^= static_cast<unsigned char>(s[5]);
	b2 ^= static_cast<unsigned char>(s[6]);
	b1 ^= static_cast<unsigned char>(s[7]);
	b1 = rotl8(b1, s[0]);
	b3 = rotr8(b3, s[1]);
	b2 = rotl8(b2, s[2]);
	b0 = rotr8(b0, s[3]);
	out[0] = b3;
	out[1] = b2;
	out[2] = b0;
	out[3] = b1;
}

uint32_t ScramblingStream::decodeInt(const unsigned char in[4])
{
	uint32_t s[8];
	for (uint32_t &k : s)
	{
		k = state_;
		advance();
	}
	unsigned char b3 = in[0], b2 = in[1], b0 = in[2], b1 = in[3];
	b1 = rotr8(b1, s[0]);
	b3 = rotl8(b3, s[1]);
	b2 = rotr8(b2, s[2]);
	b0 = rotl8(b0, s[3]);
	b3 ^= static_cast<unsigned char>(s[4]);
	b0 ^= static_cast<unsigned char>(s[5]);
	b2 ^= static_cast<unsigned char>(s[6]);
	b1 ^= static_cast<unsigned char>(s[7]);
	return uint32_t(b0) | uint32_t(b1) << 8 | uint32_t(b2) << 16 | uint32_t(b3) << 24;
}

// The 64-bit coding is not the 32-bit one widened: its rotations and XORs visit the bytes in their
// own orders, given by these tables.
namespace
{

const int ULONG_FILE_ORDER[8] = {7, 6, 4, 5, 3, 2, 0, 1};
// Reading rotates these right at even steps and left at odd ones.
const int ULONG_ROTATED[8] = {5, 7, 4, 6, 1, 3, 2, 0};
const int ULONG_XORED[8] = {7, 6, 4, 5, 3, 0, 2, 1};

} // namespace

void ScramblingStream::encodeULong(uint64_t value, unsigned char out[8])
{
	uint32_t s[16];
	for (uint32_t &k : s)
	{
		k = state_;
		advance();
	}
	unsigned char b[8];
	for (int i = 0; i < 8; i++)
		b[i] = static_cast<unsigned char>(value >> (8 * i));
	for (int op = 0; op < 8; op++)
		b[ULONG_XORED[op]] ^= static_cast<unsigned char>(s[8 + op]);
	for (int op = 0; op < 8; op++)
	{
		unsigned char &byte = b[ULONG_ROTATED[op]];
		byte = op % 2 == 0 ? rotl8(byte, s[op]) : rotr8(byte, s[op]);
	}
	for (int i = 0; i < 8; i++)
		out[i] = b[ULONG_FILE_ORDER[i]];
}

uint64_t ScramblingStream::decodeULong(const unsigned char in[8])
{
	uint32_t s[16];
	for (uint32_t &k : s)
	{
		k = state_;
		advance();
	}
	unsigned char b[8];
	for (int i = 0; i < 8; i++)
		b[ULONG_FILE_ORDER[i]] = in[i];
	for (int op = 0; op < 8; op++)
	{
		unsigned char &byte = b[ULONG_ROTATED[op]];
		byte = op % 2 == 0 ? rotr8(byte, s[op]) : rotl8(byte, s[op]);
	}
	for (int op = 0; op < 8; op++)
		b[ULONG_XORED[op]] ^= static_cast<unsigned char>(s[8 + op]);
	uint64_t value = 0;
	for (int i = 7; i >= 0; i--)
		value = (value << 8) | b[i];
	return value;
}

void ScramblingStream::encodeString(const char *text, size_t length, std::string &out)
{
	unsigned char crc[4];
	encodeInt(Orvanta::Compress::crc32(text, length), crc);
	out.append(reinterpret_cast<const char *>(crc), 4);
	beginRun();
	for (size_t i = 0; i <= length; i++)
	{
		const unsigned char c = i < length ? static_cast<unsigned char>(text[i]) : 0;
		const uint32_t s = state_;
		const uint32_t k = step(s);
		const unsigned char x = c ^ static_cast<unsigned char>(k + prev_);
		const uint32_t r = prev_ + s;
		out += static_cast<char>((prev_ + index_) % 2 != 0 ? rotr8(x, r) : rotl8(x, r));
		state_ = step(k);
		prev_ = c;
		index_++;
	}
}

unsigned char ScramblingStream::decodeStringByte(unsigned char coded)
{
	const uint32_t s = state_;
	const uint32_t k = step(s);
	const uint32_t r = prev_ + s;
	const unsigned char v = (prev_ + index_) % 2 != 0 ? rotl8(coded, r) : rotr8(coded, r);
	const unsigned char c = v ^ static_cast<unsigned char>(k + prev_);
	state_ = step(k);
	prev_ = c;
	index_++;
	return c;
}

void ScramblingStream::beginRun()
{
	prev_ = 0;
	index_ = 0;
}

void ScramblingStream::encodeData(const unsigned char *in, unsigned char *out, size_t size)
{
	StateSequence sequence(state_);
	uint32_t states[2 * DATA_CHUNK];
	unsigned char prev = prev_;
	size_t index = index_;
	for (size_t done = 0; done < size;)
	{
		const size_t count = std::min(size - done, DATA_CHUNK);
		sequence.take(states, 2 * count);
		for (size_t i = 0; i < count; i++, index++)
		{
			// A byte uses the state s and its step k; the next byte starts two steps on.
			const uint32_t s = states[2 * i];
			const uint32_t k = states[2 * i + 1];
			const unsigned char c = in[done + i];
			const unsigned char x = c ^ static_cast<unsigned char>(k - prev);
			// Right by prev + s at odd places, left by s - prev at even ones, as one left rotation
			// chosen without a branch: the parity follows the data, so a branch would miss half the time.
			const uint32_t odd = 0u - ((prev ^ index) & 1);
			out[done + i] = rotl8(x, ((0u - (prev + s)) & odd) | ((s - prev) & ~odd));
			prev = c;
		}
		done += count;
	}
	state_ = sequence.current();
	prev_ = prev;
	index_ = index;
}

void ScramblingStream::decodeData(unsigned char *bytes, size_t size)
{
	StateSequence sequence(state_);
	uint32_t states[2 * DATA_CHUNK];
	unsigned char prev = prev_;
	size_t index = index_;
	for (size_t done = 0; done < size;)
	{
		const size_t count = std::min(size - done, DATA_CHUNK);
		sequence.take(states, 2 * count);
		for (size_t i = 0; i < count; i++, index++)
		{
			const uint32_t s = states[2 * i];
			const uint32_t k = states[2 * i + 1];
			const unsigned char y = bytes[done + i];
			const uint32_t odd = 0u - ((prev ^ index) & 1);
			const unsigned char v = rotl8(y, ((prev + s) & odd) | ((prev - s) & ~odd));
			const unsigned char c = v ^ static_cast<unsigned char>(k - prev);
			bytes[done + i] = c;
			prev = c;
		}
		done += count;
	}
	state_ = sequence.current();
	prev_ = prev;
	index_ = index;
}
