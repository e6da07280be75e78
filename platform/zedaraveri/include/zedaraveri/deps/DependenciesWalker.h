#pragma once

#include <zedaraveri/deps/FileDependencies.h>
#include <zedaraveri/deps/FileScan.h>
#include <zedaraveri/deps/ProjectSnapshot.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <functional>
#include <memory>

namespace deps
{

class RecordBuilder;

// The dependency walk: reads every file of a project snapshot once (asset files, their generated
// runtimes, plain files declared text), finds the GUIDs each refers to and makes one
// FileDependencies record per file, in this order: each asset by path followed by its generated
// runtimes, then the text files by path, then (a build's snapshot) the other plain files by path,
// recorded without being read. A caller may leave files unread until it needs them (setReadNow).
// Runs on any thread; a copy walks the same snapshot.
//
// A file whose stamp (size, modification time) equals the one in the cache given at construction
// is not read again: its earlier scan is resolved against the current project instead.
class DependenciesWalker
{
public:
	// Called with (number of files, files done); false stops the walk. Never called with 0 files.
	using Progress = std::function<bool(int, int)>;

	// A walker of nothing.
	DependenciesWalker();
	explicit DependenciesWalker(ProjectSnapshot project, std::shared_ptr<const FileScanCache> cache = nullptr);
	DependenciesWalker(const DependenciesWalker &other);
	DependenciesWalker &operator=(const DependenciesWalker &other);
	virtual ~DependenciesWalker();

	// A copy of the same kind, for callers that hold the walker by its base (a tool's fixture walker
	// survives the copy a build makes).
	virtual std::unique_ptr<DependenciesWalker> clone() const;

	// Every file of the project. A stopped walk gives nothing (a part of the project would make
	// the files it missed look unused).
	virtual Orvanta::Vector<FileDependencies> runAllAssets(const Progress &progress);
	// The files of these assets only; a runtime GUID stands for its asset, unknown GUIDs are left out.
	Orvanta::Vector<FileDependencies> runAssets(const Orvanta::Vector<Orvanta::OGUID> &guids, const Progress &progress);
	// Whether any of the GUIDs names an asset or a runtime of the snapshot.
	bool knowsAnyAsset(const Orvanta::Vector<Orvanta::OGUID> &guids) const;

	// Which files runAllAssets reads, asked before reading with each file's record as far as it is
	// known unread (asset_guid, guid, file_guid, related, skip_scan); the others it records unread,
	// and readUnread fills such a record in when a caller reaches it. A caller that follows
	// references from a few roots (a build) then reads none of the files it leaves out. Unset:
	// every file is read, as the cleaner and the dependency windows need.
	using ReadNow = std::function<bool(const FileDependencies &unread)>;
	void setReadNow(ReadNow readNow) { readNow_ = std::move(readNow); }
	// Reads the file of a record the last runAllAssets left unread and fills the record in, as
	// that walk would have; any other record is left as it is. keepGoing is asked between the
	// blocks of a large file; false when it stopped the read (the record is then unchanged).
	virtual bool readUnread(FileDependencies *record, const std::function<bool()> &keepGoing);
	// readUnread for several records at once, their files read side by side on helper threads (a
	// record listed twice is read once). False when keepGoing stopped it; the records read before
	// that are filled in, the others stay unread.
	bool readUnread(const Orvanta::Vector<FileDependencies *> &records, const std::function<bool()> &keepGoing);

	// The last run was stopped by its progress callback.
	bool wasInterrupted() const { return interrupted_; }
	// The scans of the last run (the files it read and the ones it reused), for the next walker.
	std::shared_ptr<const FileScanCache> takeScans();

	// The GUID a plain file's record goes by: made from its data-relative path, so it is stable
	// between walks and never empty (tools key records by it).
	static Orvanta::OGUID plainFileGuid(const QString &relativePath);

private:
	struct Item;

	Orvanta::Vector<FileDependencies> run(const Orvanta::Vector<Item> &items, const Progress &progress);
	Orvanta::Vector<Item> assetItems(const as::Asset &asset) const;
	FileDependencies plainFileRecord(const RecordBuilder &builder, const Item &item, const FileScan &scan) const;
	FileDependencies record(const RecordBuilder &builder, const Item &item, const FileScan &scan) const;
	// A file's scan: the cached one while the file is unchanged, else read now. Any thread.
	bool readFile(const Item &item, const std::function<bool()> &keepGoing, FileScan *scan) const;

	ProjectSnapshot project_;
	std::shared_ptr<const FileScanCache> cache_;
	ReadNow readNow_;
	std::shared_ptr<FileScanCache> scans_;
	// The files the last runAllAssets left unread, by record GUID.
	Orvanta::HashMap<Orvanta::OGUID, std::shared_ptr<const Item>> unread_;
	bool interrupted_ = false;
};

} // namespace deps
