#pragma once

#include <Orvanta/FileSystemMount.h>
#include <Orvanta/HashMap.h>
#include <Orvanta/HashSet.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <mutex>

namespace Orvanta
{

// What the file system knows of one mount: its registered GUIDs both ways and by extension, the files
// by name (for partial paths) and, for a package, every entry with its size. Paths are full virtual
// paths. Every operation is O(1) amortised except renamePath over a folder, which visits every GUID of
// the mount, the first findByTail, which lists the files by name, and findByExtension, which costs
// the GUIDs it finds (every GUID of the mount for the empty extension or one no path can have). Not
// locked: the file system guards it (findByTail may run in several readers at once: it guards the
// names it builds itself).
class MountIndex
{
public:
	explicit MountIndex(Ptr<FileSystemMount> mount);

	const Ptr<FileSystemMount> &getMount() const { return mount_; }
	const String &getVirtualFolder() const { return mount_->getVirtualPath(); }
	bool isArchive() const { return archive_; }
	// The absolute prefix of the mount's files: the folder ("/p/data/") or "<package file>/".
	const String &getAbsoluteFolder() const { return absolute_folder_; }

	// A virtual path lies under the mount's virtual folder.
	bool coversVirtual(const String &virtual_path) const;
	// The absolute path is the mount's folder itself or lies under it (a package's own file does not).
	bool coversAbsolute(const String &absolute_path) const;
	String toAbsolute(const String &virtual_path) const;
	// Only for a path that coversAbsolute.
	String toVirtual(const String &absolute_path) const;

	// Registers a GUID; a GUID already at another path moves, a path's former GUID is dropped.
	void add(const String &virtual_path, const OGUID &guid);
	bool remove(const OGUID &guid);
	bool removePath(const String &virtual_path);
	// Every GUID at `from` (a file) or under it (a folder) moves to the same place under `to`.
	int renamePath(const String &from, const String &to, Vector<std::pair<String, OGUID>> &moved);

	OGUID getGUID(const String &virtual_path) const;
	// Null when the GUID is not registered here.
	const String *getPath(const OGUID &guid) const;
	int getNumGUIDs() const { return path_by_guid_.size(); }
	// Appends the GUIDs whose path has String::extension `extension`, in no particular order.
	void findByExtension(const String &extension, Vector<OGUID> &guids) const;

	// Package entries: every file, GUID or not, with its size; the folders that hold them.
	void addEntry(const String &virtual_path, long long size);
	bool hasEntry(const String &virtual_path) const { return entries_.contains(virtual_path); }
	long long getEntrySize(const String &virtual_path) const { return entries_.value(virtual_path, 0); }
	bool hasFolder(const String &virtual_path) const;
	// The entries' virtual paths, as checked when the package was indexed.
	const HashMap<String, long long> &getEntries() const { return entries_; }

	// A file or package entry known under this path.
	bool knows(const String &virtual_path) const { return guid_by_path_.contains(virtual_path) || hasEntry(virtual_path); }
	// Known paths that end with the given last components ("b/c.mesh" matches "a/b/c.mesh").
	void findByTail(const String &tail, Vector<String> &paths) const;

private:
	void addName(const String &virtual_path) const;
	void removeName(const String &virtual_path) const;
	void addToExtension(const String &virtual_path, const OGUID &guid);
	void removeFromExtension(const String &virtual_path, const OGUID &guid);

	Ptr<FileSystemMount> mount_;
	bool archive_;
	String absolute_folder_;
	HashMap<String, OGUID> guid_by_path_;
	// The path is the key of its entry in guid_by_path_ (a node-based map keeps it in place): one copy
	// of each path, the two maps changed together.
	HashMap<OGUID, const String *> path_by_guid_;
	// Exactly the GUIDs of path_by_guid_, each under its path's extension (a path without one is in
	// none), and no extension without a GUID: the editor's start asks for every material of the
	// project, a few hundred of ten thousand files. GUIDs, not paths: one small node per file.
	HashMap<String, HashSet<OGUID>> guids_by_extension_;
	// Files by name: most names are unique in a mount and keep their one path here; a name that
	// several paths share moves to a set of its own, so every operation stays O(1). Listed when a
	// partial path is first completed, not while a project's start registers every file: most
	// sessions never ask, and the names would cost a copy of every path. Once listed, they follow
	// every change.
	mutable std::mutex names_mutex_;
	mutable bool names_listed_ = false;
	mutable HashMap<String, String> path_by_unique_name_;
	mutable HashMap<String, HashSet<String>> paths_by_shared_name_;
	HashMap<String, long long> entries_;
	HashSet<String> folders_;
};

} // namespace Orvanta
