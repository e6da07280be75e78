#pragma once

#include <Orvanta/String.h>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Orvanta
{

// Identifier of an asset, a runtime file or a file: five 32-bit words.
// Text form: 40 lower-case hexadecimal digits, the words in order, each most significant digit first.
class OGUID
{
public:
	OGUID() = default;
	OGUID(uint32_t w0, uint32_t w1, uint32_t w2, uint32_t w3, uint32_t w4) : words_{w0, w1, w2, w3, w4} {}

	static const OGUID &empty();
	static OGUID generate();
	// A GUID that depends only on the bytes, the same in every session: their SHA-1, the 20 bytes
	// read as five big-endian words.
	static OGUID fromSHA1(const void *data, size_t size);

	bool isEmpty() const;
	void clear();

	// Accepts exactly 40 hexadecimal digits (any case); anything else leaves the GUID empty and returns false.
	bool setString(const char *text);
	String makeString() const;

	uint32_t word(int index) const { return words_[index]; }
	// ((w1 ^ w0) << 5) ^ w4 ^ w3 ^ w2
	uint32_t hash() const;

	friend bool operator==(const OGUID &a, const OGUID &b);
	friend bool operator!=(const OGUID &a, const OGUID &b) { return !(a == b); }
	friend bool operator<(const OGUID &a, const OGUID &b);

private:
	uint32_t words_[5] = {0, 0, 0, 0, 0};
};

} // namespace Orvanta

namespace std
{
template <>
struct hash<Orvanta::OGUID>
{
	size_t operator()(const Orvanta::OGUID &g) const noexcept { return g.hash(); }
};
} // namespace std
