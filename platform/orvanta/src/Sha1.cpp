#include <Orvanta/Sha1.h>

#include <cstring>

namespace Orvanta
{

namespace
{

uint32_t rotl(uint32_t value, int bits)
{
	return (value << bits) | (value >> (32 - bits));
}

void compress(uint32_t state[5], const uint8_t block[64])
{
	uint32_t w[80];
	for (int i = 0; i < 16; ++i)
		w[i] = uint32_t(block[4 * i]) << 24 | uint32_t(block[4 * i + 1]) << 16 | uint32_t(block[4 * i + 2]) << 8 |
			uint32_t(block[4 * i + 3]);
	for (int i = 16; i < 80; ++i)
		w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);

	uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
	for (int i = 0; i < 80; ++i)
	{
		uint32_t f, k;
		if (i < 20)
		{
			f = (b & c) | (~b & d);
			k = 0x5A827999u;
		}
		else if (i < 40)
		{
			f = b ^ c ^ d;
			k = 0x6ED9EBA1u;
		}
		else if (i < 60)
		{
			f = (b & c) | (b & d) | (c & d);
			k = 0x8F1BBCDCu;
		}
		else
		{
			f = b ^ c ^ d;
			k = 0xCA62C1D6u;
		}
		const uint32_t t = rotl(a, 5) + f + e + k + w[i];
		e = d;
		d = c;
		c = rotl(b, 30);
		b = a;
		a = t;
	}
	state[0] += a;
	state[1] += b;
	state[2] += c;
	state[3] += d;
	state[4] += e;
}

} // namespace

Sha1::Digest Sha1::hash(const void *data, size_t size)
{
	uint32_t state[5] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
	const uint8_t *bytes = static_cast<const uint8_t *>(data);
	size_t done = 0;
	for (; size - done >= 64; done += 64)
		compress(state, bytes + done);

	// The tail, the 0x80 marker and the message length in bits fill one or two last blocks.
	uint8_t last[128] = {};
	const size_t rest = size - done;
	if (rest > 0)
		std::memcpy(last, bytes + done, rest);
	last[rest] = 0x80;
	const size_t blocks = rest < 56 ? 1 : 2;
	const uint64_t bits = uint64_t(size) * 8;
	for (int i = 0; i < 8; ++i)
		last[blocks * 64 - 1 - i] = uint8_t(bits >> (8 * i));
	for (size_t i = 0; i < blocks; ++i)
		compress(state, last + 64 * i);

	Digest digest;
	for (int i = 0; i < 5; ++i)
		for (int j = 0; j < 4; ++j)
			digest[size_t(4 * i + j)] = uint8_t(state[i] >> (24 - 8 * j));
	return digest;
}

} // namespace Orvanta
