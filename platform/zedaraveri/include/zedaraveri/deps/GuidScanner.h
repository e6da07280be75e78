#pragma once

#include <Orvanta/HashSet.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QByteArray>

namespace deps
{

// Finds the references one file makes: "guid://" followed by exactly 40 hexadecimal digits (a 41st
// digit makes it no reference). The bytes may come in chunks of any size, so a file is read once,
// in fixed-size blocks, whatever it holds; binary files are scanned the same way.
class GuidScanner
{
public:
	static constexpr const char PREFIX[] = "guid://";
	static const int PREFIX_LENGTH = int(sizeof(PREFIX)) - 1;
	static const int DIGITS = 40;
	static const int REFERENCE_LENGTH = PREFIX_LENGTH + DIGITS;

	void feed(const char *data, int size);
	void feed(const QByteArray &bytes) { feed(bytes.constData(), bytes.size()); }
	// The end of the file: a reference may end right there.
	void finish();

	// Every referenced GUID, once, in the order first found.
	const Orvanta::Vector<Orvanta::OGUID> &guids() const { return guids_; }

	// All references of a complete text.
	static Orvanta::Vector<Orvanta::OGUID> scan(const QByteArray &bytes);
	// The GUID of a text that is exactly one reference; empty otherwise.
	static Orvanta::OGUID parseReference(const QByteArray &text);
	// The GUID of the reference at `start` of a complete text; empty when none starts there.
	static Orvanta::OGUID referenceAt(const char *data, int size, int start);

private:
	// Scans the starts 0..last of buffer_; a reference must fit inside buffer_.
	void scanStarts(int last, bool atEnd);
	void add(const Orvanta::OGUID &guid);

	QByteArray buffer_;
	Orvanta::Vector<Orvanta::OGUID> guids_;
	Orvanta::HashSet<Orvanta::OGUID> seen_;
};

} // namespace deps
