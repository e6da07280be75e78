#pragma once

#include <zedaraveri/deps/FileDependencies.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QString>

#include <functional>

namespace as
{
class AssetManager;
}

// Decides which assets of the project nothing uses, from the records of one dependency walk: a
// reference graph over the records, seeded with what is used at once (direct uses, the ignore list,
// file names quoted in the project's "source" folder beside the data folder) and spread
// breadth-first. Built for one analysis on the GUI thread; the records must outlive it.
class Cleaner
{
public:
	Cleaner(as::AssetManager &assets, const Orvanta::Vector<deps::FileDependencies> &records);

	// The assets none of whose records is used, in no set order; filter (when set) admits the assets
	// that may be listed.
	Orvanta::Vector<Orvanta::OGUID> unused_assets(const std::function<bool(const Orvanta::OGUID &)> &filter) const;

	// Whether record i ended up used (for tests and the benchmark).
	bool is_used(int record) const;

private:
	void build_graph();
	void ignore_list();
	void source_files();
	void mark_used();
	void scan_source_tree(const QString &root, const std::function<void(const char *, size_t)> &onQuoted) const;
	void scan_source_file(const QString &path, const std::function<void(const char *, size_t)> &onQuoted) const;

	as::AssetManager &assets_;
	const Orvanta::Vector<deps::FileDependencies> &records_;
	Orvanta::Vector<Orvanta::Vector<int>> graph_;
	Orvanta::Vector<bool> used_;
};
