#pragma once

#include <build_tool_core/content/AssetPathExaminer.h>
#include <build_tool_core/content/ContentFileGuids.h>

#include <zedaraveri/deps/DependenciesWalker.h>
#include <zedaraveri/deps/FileDependencies.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/HashSet.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QString>

#include <functional>
#include <memory>

namespace build
{

// One run of the content scan: the walker's records, indexed, the roots the examiner picks and the
// records reached from them. Each GUID is visited once, so the walk is linear in records and
// references; it keeps its own stack, so a long chain of references cannot exhaust the thread's.
class DependencyCollector
{
public:
	using Entry = ContentFileGuids::Entry;
	using Record = deps::FileDependencies;

	DependencyCollector(std::unique_ptr<deps::DependenciesWalker> walker, std::shared_ptr<const AssetPathExaminer> examiner);

	// Walks every asset, picks the roots and visits them. False when the walk gave no records or
	// was stopped. A file is read only when it is a root's or the visit reaches it.
	bool walk(const deps::DependenciesWalker::Progress &progress);
	// The files reached, then what the project's source code names; keep_going false stops the
	// source scan early.
	Orvanta::Vector<Entry> list(const std::function<bool()> &keep_going);

	// The folder whose source files are searched for quoted names: "source" beside the data folder.
	static QString source_folder();

private:
	struct Task;

	void choose_roots();
	// The asset's runtime to copy with it: its primary one when listed, else the first listed.
	const Record *related_runtime(const Record &record) const;
	static bool follows_link(const Record &record);
	// Reads the files of every record the roots reach, a level of references at a time, each level's
	// files side by side, so the visit that follows finds them read. False when keep_going stopped it.
	bool read_reachable(const std::function<bool()> &keep_going);
	// False when keep_going stopped the read of a file the visit reached.
	bool visit(const Record *record, const std::function<bool()> &keep_going);
	bool run_tasks(Orvanta::Vector<Task> &stack, const std::function<bool()> &keep_going);
	QString virtual_path(const Orvanta::OGUID &file) const;
	// The examiner's answer for a file, asked once per walk: the walk asks while it decides what to
	// read, the choice of roots again.
	AssetPathExaminer::Answer examine(const Orvanta::OGUID &file);
	// The record a reference names, by its own GUID or its file's; none for a file the walk did not list.
	const Record *record_of(const Orvanta::OGUID &guid) const;
	// record_of, and for a reference no record answers, its GUID as alternative when such a file exists.
	const Record *resolve(const Orvanta::OGUID &guid, Orvanta::OGUID &alternative) const;
	const Record *find(const Orvanta::HashMap<Orvanta::OGUID, const Record *> &index, const Orvanta::OGUID &guid) const;

	// Appends the files the source code names that the list does not hold yet.
	void scan_source(const QString &folder, Orvanta::Vector<Entry> &list, const std::function<bool()> &keep_going) const;

	std::unique_ptr<deps::DependenciesWalker> walker_;
	std::shared_ptr<const AssetPathExaminer> examiner_;
	Orvanta::Vector<Record> records_;
	Orvanta::HashMap<Orvanta::OGUID, const Record *> by_lookup_;
	Orvanta::HashMap<Orvanta::OGUID, const Record *> by_file_;
	Orvanta::HashSet<Orvanta::OGUID> visited_;
	Orvanta::Vector<const Record *> roots_;
	Orvanta::Vector<const Record *> order_;
	Orvanta::Vector<Orvanta::OGUID> extra_;
	Orvanta::HashMap<Orvanta::OGUID, AssetPathExaminer::Answer> answers_;
};

} // namespace build
