#include <packages/addon/Meta.h>
#include <packages/addon/MetaFormatVersions.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{

using pkg::addon::ErrorInfo;
using pkg::addon::HashSum;
using pkg::addon::Meta;

const char *const GUID_A = "0123456789abcdef0123456789abcdef01234567";
const char *const GUID_B = "89abcdef0123456789abcdef0123456789abcdef";
const char *const SUM = "000000010000000200000003000000040000000500000006000000070000000a";

QJsonObject asset(const char *path, const char *guid, double size)
{
	return QJsonObject{{"path", path}, {"guid", guid}, {"size", size}, {"hashsum_file", SUM}, {"hashsum_meta", SUM}};
}

QJsonObject file(const char *path, double size)
{
	return QJsonObject{{"path", path}, {"size", size}, {"hashsum_file", SUM}};
}

// A complete meta file: one tab with one field, two assets and one plain file.
QJsonObject goodMeta()
{
	return QJsonObject{
		{"version", 1},
		{"store_id", "tree_pack"},
		{"addon_name", "Tree Pack"},
		{"tabs", QJsonArray{QJsonObject{{"title", "About"},
					 {"fields", QJsonArray{QJsonObject{{"title", "Author"}, {"text", "Someone"}}}}}}},
		{"assets", QJsonArray{asset("/data/trees/oak.mesh", GUID_A, 1200), asset("data/trees/elm.mesh", GUID_B, 34)}},
		{"files", QJsonArray{file("readme.txt", 5)}},
		{"unknown", "ignored"},
	};
}

struct Read
{
	bool ok;
	ErrorInfo error;
	Meta meta;
};

Read read(const QJsonObject &object)
{
	Read r;
	r.ok = pkg::addon::read_meta(r.error, QJsonDocument(object), r.meta);
	return r;
}

std::string words(const HashSum &sum)
{
	std::string text;
	for (uint32_t word : sum.words)
		text += std::to_string(word) + " ";
	return text;
}

TEST(AddonMeta, GoodFileGivesAssetsInOrderThenFiles)
{
	const Read r = read(goodMeta());
	ASSERT_TRUE(r.ok) << r.error.message.get();
	EXPECT_EQ(r.error.code, 0);
	EXPECT_STREQ(r.error.message.get(), "");
	EXPECT_EQ(r.meta.version, 1);
	EXPECT_STREQ(r.meta.store_id.get(), "tree_pack");
	EXPECT_STREQ(r.meta.addon_name.get(), "Tree Pack");
	ASSERT_EQ(r.meta.tabs.size(), 1);
	EXPECT_STREQ(r.meta.tabs[0].title.get(), "About");
	ASSERT_EQ(r.meta.tabs[0].fields.size(), 1);
	EXPECT_STREQ(r.meta.tabs[0].fields[0].title.get(), "Author");
	EXPECT_STREQ(r.meta.tabs[0].fields[0].text.get(), "Someone");

	ASSERT_EQ(r.meta.entries.size(), 3);
	const Meta::Entry &oak = r.meta.entries[0];
	EXPECT_STREQ(oak.path.get(), "/data/trees/oak.mesh");
	EXPECT_STREQ(oak.guid.makeString().get(), GUID_A);
	EXPECT_EQ(oak.size, 1200);
	EXPECT_EQ(oak.flags, 0u);
	EXPECT_EQ(words(oak.hashsum_meta), "1 2 3 4 5 6 7 10 ");
	EXPECT_STREQ(r.meta.entries[1].guid.makeString().get(), GUID_B);
	const Meta::Entry &readme = r.meta.entries[2];
	EXPECT_STREQ(readme.path.get(), "readme.txt");
	EXPECT_TRUE(readme.guid.isEmpty());
	EXPECT_EQ(words(readme.hashsum_file), "1 2 3 4 5 6 7 10 ");
	EXPECT_EQ(words(readme.hashsum_meta), "0 0 0 0 0 0 0 0 ");
	EXPECT_EQ(readme.flags, 0u);
}

TEST(AddonMeta, OptionalListsAndEmptyTabsAreValid)
{
	QJsonObject bare = goodMeta();
	bare.remove("assets");
	bare.remove("files");
	bare["tabs"] = QJsonArray();
	const Read r = read(bare);
	ASSERT_TRUE(r.ok) << r.error.message.get();
	EXPECT_EQ(r.meta.entries.size(), 0);
	EXPECT_EQ(r.meta.tabs.size(), 0);
}

TEST(AddonMeta, BadFilesFailWithTheFirstProblem)
{
	struct Case
	{
		const char *what;
		QJsonDocument document;
		int code;
		const char *message;
		int entries; // entries appended before the failure; -1 when the body was never read
	};
	const auto without = [](const char *key) {
		QJsonObject o = goodMeta();
		o.remove(key);
		return QJsonDocument(o);
	};
	const auto with = [](const char *key, const QJsonValue &value) {
		QJsonObject o = goodMeta();
		o[key] = value;
		return QJsonDocument(o);
	};
	QJsonObject noHashsumMeta = asset("data/x.mesh", GUID_B, 1);
	noHashsumMeta.remove("hashsum_meta");
	QJsonObject noFileSize = file("x.txt", 1);
	noFileSize.remove("size");
	QJsonObject noFieldText = goodMeta();
	noFieldText["tabs"] = QJsonArray{QJsonObject{{"title", "T"}, {"fields", QJsonArray{QJsonObject{{"title", "F"}}}}}};
	const Case cases[] = {
		{"no document", QJsonDocument(), 1, "meta data must not be empty.", -1},
		{"an array", QJsonDocument(QJsonArray{1}), 1, "meta data must not be empty.", -1},
		{"version 2", with("version", 2), 3, "wrong meta version 2.", -1},
		{"version as text", with("version", "1"), 3, "wrong meta version 0.", -1},
		{"no version", without("version"), 2, "can't read meta field `version`.", -1},
		{"no store_id", without("store_id"), 2, "can't read meta field `store_id`.", 0},
		{"no addon_name", without("addon_name"), 2, "can't read meta field `addon_name`.", 0},
		{"no tabs", without("tabs"), 2, "can't read meta field `tabs`.", 0},
		{"a field without text", QJsonDocument(noFieldText), 2, "can't read meta field `text`.", 0},
		{"an asset without hashsum_meta",
			with("assets", QJsonArray{asset("data/a.mesh", GUID_A, 1), noHashsumMeta}), 2,
			"can't read meta field `hashsum_meta`.", 1},
		{"a file without size", with("files", QJsonArray{noFileSize}), 2, "can't read meta field `size`.", 2},
	};
	for (const Case &c : cases)
	{
		ErrorInfo error;
		Meta meta;
		meta.entries.append(Meta::Entry()); // left from an earlier read: the body empties it
		EXPECT_FALSE(pkg::addon::read_meta(error, c.document, meta)) << c.what;
		EXPECT_EQ(error.code, c.code) << c.what;
		EXPECT_STREQ(error.message.get(), c.message) << c.what;
		EXPECT_EQ(meta.entries.size(), c.entries < 0 ? 1 : c.entries) << c.what;
	}
}

TEST(AddonMeta, StoreIdThatCouldNameAPathIsRefused)
{
	struct Case
	{
		const char *store_id;
		bool valid;
	};
	const Case cases[] = {
		{"tree_pack", true},
		{"pack.v2", true},
		{"..pack", true},
		{"", false},
		{".", false},
		{"..", false},
		{"../x", false},
		{"a/b", false},
		{"/etc", false},
		{"a\\b", false},
		{"..\\x", false},
	};
	for (const Case &c : cases)
	{
		QJsonObject o = goodMeta();
		o["store_id"] = c.store_id;
		const Read r = read(o);
		EXPECT_EQ(r.ok, c.valid) << c.store_id;
		EXPECT_EQ(pkg::addon::is_valid_store_id(c.store_id), c.valid) << c.store_id;
		if (!c.valid)
		{
			EXPECT_EQ(r.error.code, 2) << c.store_id;
			EXPECT_STREQ(r.error.message.get(), "can't read meta field `store_id`.") << c.store_id;
		}
	}
}

TEST(AddonMeta, SizeReadsLenientlyAndNeverWraps)
{
	struct Case
	{
		QJsonValue size;
		int32_t expected;
	};
	const int32_t max = std::numeric_limits<int32_t>::max();
	const Case cases[] = {
		{0, 0},
		{1536, 1536},
		{2147483647.0, max},
		{2147483648.0, max},  // 2 GiB: would wrap negative as int32
		{4294967296.0, max},  // 4 GiB: would wrap to 0
		{1e300, max},
		{-5, 0},
		{"12", 0},
		{QJsonValue(), 0},
		{12.7, 12},
	};
	for (const Case &c : cases)
	{
		QJsonObject o = goodMeta();
		o["files"] = QJsonArray{QJsonObject{{"path", "big.bin"}, {"size", c.size}, {"hashsum_file", SUM}}};
		const Read r = read(o);
		ASSERT_TRUE(r.ok);
		EXPECT_EQ(r.meta.entries.last().size, c.expected) << c.size.toVariant().toString().toStdString();
	}
}

TEST(AddonMeta, ValuesOfTheWrongTypeReadAsEmpty)
{
	QJsonObject o = goodMeta();
	o["addon_name"] = 7;
	o["assets"] = QJsonArray{QJsonObject{{"path", 3}, {"guid", "not a guid"}, {"size", 1}, {"hashsum_file", 5},
		{"hashsum_meta", QJsonArray()}}};
	o["files"] = "not a list";
	const Read r = read(o);
	ASSERT_TRUE(r.ok) << r.error.message.get();
	EXPECT_STREQ(r.meta.addon_name.get(), "");
	ASSERT_EQ(r.meta.entries.size(), 1);
	EXPECT_STREQ(r.meta.entries[0].path.get(), "");
	// A GUID text that does not read leaves the entry looking like a plain file, never like a wrong asset.
	EXPECT_TRUE(r.meta.entries[0].guid.isEmpty());
	EXPECT_EQ(words(r.meta.entries[0].hashsum_file), "0 0 0 0 0 0 0 0 ");
}

TEST(AddonMeta, HashSumReadsExactAndLeniently)
{
	struct Case
	{
		const char *text;
		const char *words;
	};
	const Case cases[] = {
		{SUM, "1 2 3 4 5 6 7 10 "},
		{"ffffffffFFFFFFFF00000000deadBEEF00000001000000020000000300000004trailing", "4294967295 4294967295 0 3735928559 1 2 3 4 "},
		{"0000000100000002", "1 2 0 0 0 0 0 0 "},             // missing pieces
		{"000000010000002", "1 2 0 0 0 0 0 0 "},              // a short last piece reads as far as it goes
		{"zzzzzzzz00000002+0000003 0000004", "0 2 0 0 0 0 0 0 "}, // pieces that are no hexadecimal number
		{"0x00000100000002", "0 2 0 0 0 0 0 0 "},
		{"", "0 0 0 0 0 0 0 0 "},
	};
	for (const Case &c : cases)
	{
		HashSum sum;
		for (uint32_t &word : sum.words)
			word = 99; // every word is written
		pkg::addon::parse_hashsum(c.text, sum);
		EXPECT_EQ(words(sum), c.words) << c.text;
	}
}

TEST(AddonMeta, VersionTableIsValidatedBeforeTheLookup)
{
	using pkg::addon::lookup_meta_format_version;
	struct Case
	{
		const char *what;
		Orvanta::Vector<pkg::addon::MetaFormatVersion> rows;
		const char *key;
		int32_t number;
	};
	const Case cases[] = {
		{"the editor's table", {{"3.2.0.0", 1}}, "3.4.0.2", 1},
		{"one row answers without comparing", {{"9.0", 4}}, "1.0", 4},
		{"no rows", {}, "3.4.0.2", 0},
		{"a number 0", {{"3.2.0.0", 0}}, "3.4.0.2", 0},
		{"a number 0 among others", {{"3.0", 1}, {"3.2", 0}}, "3.4", 0},
		{"equal keys", {{"3.2", 1}, {"3.2", 2}}, "3.4", 0},
		{"an empty key", {{"", 1}, {"3.2", 2}}, "3.4", 0},
		{"a null key", {{nullptr, 1}, {"3.2", 2}}, "3.4", 0},
		{"equal numbers", {{"3.0", 1}, {"3.2", 1}}, "3.4", 0},
		{"a number falling in key order", {{"3.0", 2}, {"3.2", 1}}, "3.4", 0},
		{"sorted first: rows given out of order", {{"3.2", 2}, {"3.0", 1}}, "3.1", 1},
		{"the last row not above the key", {{"3.0", 1}, {"3.2", 2}, {"3.6", 3}}, "3.4.0.2", 2},
		{"an exact key", {{"3.0", 1}, {"3.2", 2}, {"3.6", 3}}, "3.6", 3},
		{"a key below the first row", {{"3.0", 1}, {"3.2", 2}}, "2.9", 1},
		{"byte order, not numbers", {{"3.10", 1}, {"3.9", 2}}, "3.2", 1},
	};
	for (const Case &c : cases)
		EXPECT_EQ(lookup_meta_format_version(c.rows, c.key), c.number) << c.what;
	EXPECT_EQ(pkg::addon::meta_format_version(), 1);
}

} // namespace
