#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstdint>

class QJsonDocument;
class QJsonObject;
class QJsonValue;

namespace pkg::addon
{

// A 256-bit hash sum as eight words, word 0 first. Stored, never checked.
struct HashSum
{
	uint32_t words[8] = {};
};

enum EntryFlag : uint32_t
{
	Loaded = 1,  // the manager read the entry
	Present = 2, // the asset or file is in the project
	Plugin = 4,  // a plug-in library (editor or engine)
};

// One add-on as its meta file in "<project>/.opackages_meta/" describes it.
struct Meta
{
	struct Field
	{
		Orvanta::String title;
		Orvanta::String text;
	};
	struct Tab
	{
		Orvanta::String title;
		Orvanta::Vector<Field> fields;
	};
	struct Entry
	{
		Orvanta::String path;
		HashSum hashsum_file;
		int32_t size = 0;
		uint32_t flags = 0;
		Orvanta::OGUID guid; // empty for a plain file
		HashSum hashsum_meta;
	};

	int32_t version = 0;
	Orvanta::String store_id;
	Orvanta::String addon_name;
	Orvanta::Vector<Tab> tabs;
	// The assets in file order, then the plain files in file order.
	Orvanta::Vector<Entry> entries;
	// The meta file this record was read from, set by the manager; the store_id is only a key and
	// never names a file.
	Orvanta::String file_path;
};

struct ErrorInfo
{
	int32_t code = 0;
	Orvanta::String message;
};

// Fills meta from a parsed meta file; false with the first problem in error (1: no object, 2: a
// missing field or a store_id that could name a path, 3: a wrong version). Writes no log.
bool read_meta(ErrorInfo &error, const QJsonDocument &root, Meta &meta);
// The largest meta file read: far beyond the file list of any real package, and a bound on what a
// damaged or hostile file in a project can make the editor load.
constexpr quint64 META_FILE_LIMIT = quint64(64) << 20;
// read_meta of the file at path, read without ever waiting on it (a pipe is refused) and at most
// META_FILE_LIMIT bytes; a file that cannot be read or is no JSON gives code 4.
bool read_meta_file(ErrorInfo &error, const QString &path, Meta &meta);
// Fetches object[key] into child; a missing key sets code 2 naming it and gives false.
bool read_meta_field(ErrorInfo &error, QJsonValue &child, const QJsonObject &object, const char *key);
// Whether a store_id is a plain name: not empty, no slash or backslash, not "." or "..".
bool is_valid_store_id(const Orvanta::String &store_id);
// The meta format number of this editor (1).
int32_t meta_format_version();
// The hash-sum text form (64 hexadecimal digits) into words. Lenient, as sums are never checked and a
// damaged file must still be listed to be deletable: a piece that is not all hexadecimal digits, or
// a missing piece, gives 0.
void parse_hashsum(const Orvanta::String &text, HashSum &sum);

} // namespace pkg::addon
