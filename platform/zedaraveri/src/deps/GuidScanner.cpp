#include <zedaraveri/deps/GuidScanner.h>

#include <cstring>

namespace deps
{

namespace
{

const char *const PREFIX = GuidScanner::PREFIX;
const int PREFIX_LENGTH = GuidScanner::PREFIX_LENGTH;
const int DIGITS = GuidScanner::DIGITS;

bool isHexDigit(char c)
{
	return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The GUID of the 40 digits at text, or empty when one of them is no digit.
Orvanta::OGUID digitsToGuid(const char *text)
{
	char digits[DIGITS + 1];
	for (int i = 0; i < DIGITS; ++i)
	{
		if (!isHexDigit(text[i]))
			return Orvanta::OGUID();
		digits[i] = text[i];
	}
	digits[DIGITS] = '\0';
	Orvanta::OGUID guid;
	guid.setString(digits);
	return guid;
}

} // namespace

void GuidScanner::feed(const char *data, int size)
{
	if (size <= 0)
		return;
	buffer_.append(data, size);
	// A start needs its reference and the byte after it (to reject a 41st digit) in the buffer;
	// later starts wait for the next chunk.
	const int last = buffer_.size() - REFERENCE_LENGTH - 1;
	if (last < 0)
		return;
	scanStarts(last, false);
	buffer_.remove(0, last + 1);
}

void GuidScanner::finish()
{
	scanStarts(buffer_.size() - REFERENCE_LENGTH, true);
	buffer_.clear();
}

void GuidScanner::scanStarts(int last, bool atEnd)
{
	const char *data = buffer_.constData();
	const int size = buffer_.size();
	int from = 0;
	while (from <= last)
	{
		const void *hit = memmem(data + from, size_t(size - from), PREFIX, PREFIX_LENGTH);
		if (!hit)
			return;
		const int start = int(static_cast<const char *>(hit) - data);
		if (start > last)
			return;
		const int end = start + REFERENCE_LENGTH;
		if (end <= size && (end == size ? atEnd : !isHexDigit(data[end])))
		{
			const Orvanta::OGUID guid = digitsToGuid(data + start + PREFIX_LENGTH);
			if (!guid.isEmpty())
				add(guid);
		}
		from = start + 1;
	}
}

void GuidScanner::add(const Orvanta::OGUID &guid)
{
	if (seen_.append(guid))
		guids_.append(guid);
}

Orvanta::Vector<Orvanta::OGUID> GuidScanner::scan(const QByteArray &bytes)
{
	// The whole text is at hand: scan it in place instead of copying it into the buffer.
	GuidScanner scanner;
	scanner.buffer_ = bytes;
	scanner.finish();
	return scanner.guids_;
}

Orvanta::OGUID GuidScanner::parseReference(const QByteArray &text)
{
	if (text.size() != REFERENCE_LENGTH || !text.startsWith(PREFIX))
		return Orvanta::OGUID();
	return digitsToGuid(text.constData() + PREFIX_LENGTH);
}

Orvanta::OGUID GuidScanner::referenceAt(const char *data, int size, int start)
{
	const int end = start + REFERENCE_LENGTH;
	if (start < 0 || end > size || std::memcmp(data + start, PREFIX, PREFIX_LENGTH) != 0
		|| (end < size && isHexDigit(data[end])))
		return Orvanta::OGUID();
	return digitsToGuid(data + start + PREFIX_LENGTH);
}

} // namespace deps
