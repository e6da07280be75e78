#include <zedaraveri/deps/GuidScanner.h>

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

namespace
{

const QByteArray A = "00000000111111112222222233333333aaaaaaaa";
const QByteArray B = "0123456789abcdef0123456789abcdef01234567";

QStringList texts(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	QStringList result;
	for (const Orvanta::OGUID &guid : guids)
		result.append(QString::fromLatin1(guid.makeString().get()));
	return result;
}

struct Case
{
	const char *name;
	QByteArray bytes;
	QStringList found;
};

std::vector<Case> cases()
{
	const QByteArray binary("\x00\xff\x01guid://", 10);
	return {
		{"one reference", "mesh: guid://" + A, {A}},
		{"in JSON", "{\"mesh\": \"guid://" + A + "\"}", {A}},
		{"upper-case digits", "guid://" + A.toUpper(), {A}},
		{"two, in order of appearance", "guid://" + B + " guid://" + A, {B, A}},
		{"repeated one is found once", "guid://" + A + ",guid://" + B + ",guid://" + A, {A, B}},
		{"inside binary bytes", binary + A + QByteArray("\x00\x00", 2), {A}},
		{"41 digits are no reference", "guid://" + A + "b", {}},
		{"39 digits are no reference", "guid://" + A.left(39) + "\"", {}},
		{"a non-digit inside", "guid://" + A.left(20) + "x" + A.mid(21), {}},
		{"bare digits are no reference", A, {}},
		{"only the prefix", "guid://", {}},
		{"the empty GUID is no reference", "guid://" + QByteArray(40, '0'), {}},
		{"prefix repeated before a reference", "guid://guid://" + A, {A}},
		{"empty input", "", {}},
	};
}

TEST(GuidScanner, FindsReferencesInAWholeText)
{
	for (const Case &c : cases())
		EXPECT_EQ(texts(deps::GuidScanner::scan(c.bytes)), c.found) << c.name;
}

// A file read in blocks must give what the whole text gives, wherever the blocks split it.
TEST(GuidScanner, GivesTheSameWhereverTheBytesAreSplit)
{
	for (const Case &c : cases())
	{
		for (int split = 0; split <= c.bytes.size(); ++split)
		{
			deps::GuidScanner scanner;
			scanner.feed(c.bytes.left(split));
			scanner.feed(c.bytes.mid(split));
			scanner.finish();
			EXPECT_EQ(texts(scanner.guids()), c.found) << c.name << ", split at " << split;
		}
		deps::GuidScanner byteByByte;
		for (const char byte : c.bytes)
			byteByByte.feed(&byte, 1);
		byteByByte.finish();
		EXPECT_EQ(texts(byteByByte.guids()), c.found) << c.name << ", one byte at a time";
	}
}

TEST(GuidScanner, ParsesATextThatIsExactlyOneReference)
{
	const struct
	{
		const char *name;
		QByteArray text;
		bool valid;
	} rows[] = {
		{"reference", "guid://" + A, true},
		{"with text after", "guid://" + A + " ", false},
		{"without prefix", A, false},
		{"other prefix", "file://" + A, false},
		{"too short", "guid://" + A.left(39), false},
	};
	for (const auto &row : rows)
		EXPECT_EQ(deps::GuidScanner::parseReference(row.text).isEmpty(), !row.valid) << row.name;
	EXPECT_EQ(texts({deps::GuidScanner::parseReference("guid://" + A)}), QStringList{A});
}

} // namespace
