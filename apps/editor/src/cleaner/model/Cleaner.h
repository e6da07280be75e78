#pragma once

#include "cleaner/model/GuidIndex.h"

#include <zedaraveri/deps/FileDependencies.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

namespace as
{
class AssetManager;
}

// Decides which assets of the project nothing uses, from the records of one dependency walk: a
// reference graph over the records, seeded with what is used at once (direct uses, the ignore list,
// file names quoted in the project's "source" folder beside the data folder and in the data folder's
// own text files) and spread breadth-first. Built for one analysis on the GUI thread; the records
// must outlive it.
class Cleaner
{
public:
	// text_extensions: the extensions the project declares plain text, as its settings keep them; its
	// XML and JSON files are read for quoted names whatever they hold.
	Cleaner(as::AssetManager &assets, const Orvanta::Vector<deps::FileDependencies> &records,
		const Orvanta::Vector<Orvanta::String> &text_extensions = {});

	// The assets none of whose records is used, in the order of their first record; filter (when
	// set) admits the assets that may be listed and is asked once per unused asset.
	Orvanta::Vector<Orvanta::OGUID> unused_assets(const std::function<bool(const Orvanta::OGUID &)> &filter) const;

	// Whether record i ended up used (for tests and the benchmark).
	bool is_used(int record) const;

	// The folder "source" beside the data folder; "" when there is no data folder.
	static QString source_folder();
	// Calls onQuoted with every quoted string of every regular file under root (links to folders are
	// not followed, pipes and devices not read); files larger than MAX_SOURCE_FILE_SIZE are left out
	// with a warning.
	static void scan_source_tree(const QString &root, const std::function<void(const char *, size_t)> &onQuoted);

	// A game's source file is far smaller; a larger one is data, and reading it whole would cost
	// its size in memory at every analysis. The data folder's text files are held to the same.
	static constexpr int64_t MAX_SOURCE_FILE_SIZE = int64_t(64) << 20;

private:
	void build_graph();
	void ignore_list();
	void source_files();
	void data_text_files(const std::function<void(const char *, size_t)> &onQuoted) const;
	void mark_used();
	// kind names the file in the warning about its size ("source", "data").
	static void scan_source_file(const QString &path, const char *kind, std::string &buffer,
		const std::function<void(const char *, size_t)> &onQuoted);

	// Calls visit(j) for every record j whose guid is g (several records may share one).
	template <class Visit>
	void for_each_record(const cleaner::GuidIndex &first_by_guid, const Orvanta::OGUID &g, Visit &&visit) const;

	as::AssetManager &assets_;
	const Orvanta::Vector<deps::FileDependencies> &records_;
	Orvanta::Vector<Orvanta::String> text_extensions_;
	// Records with the same guid, chained in record order (-1 at the end).
	Orvanta::Vector<int> next_same_guid_;
	// The assets in the order of their first record, and the asset of each record (-1: none).
	Orvanta::Vector<Orvanta::OGUID> asset_guids_;
	Orvanta::Vector<int> asset_of_record_;
	// The records each record references, as one array: those of record i lie from
	// edge_begin_[i] to edge_begin_[i + 1] (duplicates allowed, never i itself).
	Orvanta::Vector<int> edge_begin_;
	Orvanta::Vector<int> edges_;
	// One byte per record (a bit vector would cost a shift and mask on every step of the pass).
	Orvanta::Vector<uint8_t> used_;
};
