#include <Orvanta/OGUID.h>
#include <Orvanta/Sha1.h>

#include <mutex>
#include <random>

namespace Orvanta
{

namespace
{

int hexValue(char c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return -1;
}

} // namespace

const OGUID &OGUID::empty()
{
	static const OGUID none;
	return none;
}

OGUID OGUID::generate()
{
	// One generator per process, seeded once; the lock makes it usable from any thread.
	static std::mutex mutex;
	static std::mt19937 engine{std::random_device{}()};
	std::lock_guard<std::mutex> lock(mutex);
	OGUID guid;
	do
	{
		for (uint32_t &word : guid.words_)
			word = static_cast<uint32_t>(engine());
	} while (guid.isEmpty());
	return guid;
}

OGUID OGUID::fromSHA1(const void *data, size_t size)
{
	const Sha1::Digest digest = Sha1::hash(data, size);
	uint32_t words[5];
	for (int w = 0; w < 5; ++w)
		words[w] = uint32_t(digest[size_t(4 * w)]) << 24 | uint32_t(digest[size_t(4 * w + 1)]) << 16 |
			uint32_t(digest[size_t(4 * w + 2)]) << 8 | uint32_t(digest[size_t(4 * w + 3)]);
	return OGUID(words[0], words[1], words[2], words[3], words[4]);
}

bool OGUID::isEmpty() const
{
	for (uint32_t word : words_)
		if (word != 0)
			return false;
	return true;
}

void OGUID::clear()
{
	for (uint32_t &word : words_)
		word = 0;
}

bool OGUID::setString(const char *text)
{
	clear();
	if (!text)
		return false;
	uint32_t parsed[5] = {0, 0, 0, 0, 0};
	int i = 0;
	for (; text[i] != '\0'; ++i)
	{
		const int value = hexValue(text[i]);
		if (value < 0 || i >= 40)
			return false;
		parsed[i / 8] = (parsed[i / 8] << 4) | static_cast<uint32_t>(value);
	}
	if (i != 40)
		return false;
	for (int w = 0; w < 5; ++w)
		words_[w] = parsed[w];
	return true;
}

String OGUID::makeString() const
{
	// By hand: a project's start makes tens of thousands of these, and snprintf parses its format
	// every time.
	static const char digits[] = "0123456789abcdef";
	char text[41];
	for (int w = 0; w < 5; ++w)
		for (int d = 0; d < 8; ++d)
			text[w * 8 + d] = digits[(words_[w] >> (28 - 4 * d)) & 0xfu];
	text[40] = '\0';
	return String(text);
}

uint32_t OGUID::hash() const
{
	return ((words_[1] ^ words_[0]) << 5) ^ words_[4] ^ words_[3] ^ words_[2];
}

bool operator==(const OGUID &a, const OGUID &b)
{
	for (int i = 0; i < 5; ++i)
		if (a.words_[i] != b.words_[i])
			return false;
	return true;
}

bool operator<(const OGUID &a, const OGUID &b)
{
	for (int i = 0; i < 5; ++i)
		if (a.words_[i] != b.words_[i])
			return a.words_[i] < b.words_[i];
	return false;
}

} // namespace Orvanta
