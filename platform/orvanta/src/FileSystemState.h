#pragma once

#include "MountIndex.h"

#include <Orvanta/OGUID.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>

#include "WriterPreferringMutex.h"

#include <shared_mutex>
#include <unordered_map>
#include <vector>

namespace Orvanta
{

// Gives the message to the caller that asked for one; false, for `return fail(...)`.
inline bool fail(String *error, const String &message)
{
	if (error)
		*error = message;
	return false;
}

// A path as the caller gave it, classified once.
struct ParsedPath
{
	enum Kind
	{
		NONE,     // null, empty or a GUID path with bad digits
		GUID,     // "guid://<40 hex>"
		ABSOLUTE, // normalised
		VIRTUAL,  // normalised, inside the tree ("" is its top)
		OUTSIDE,  // relative but leaving the tree ("../x"), normalised
	};

	static ParsedPath parse(const char *path);

	Kind kind = NONE;
	String path;
	OGUID guid;
};

// Where a path leads: the mount answering for it and the file's virtual path there.
struct LocatedPath
{
	MountIndex *mount = nullptr;
	String virtual_path;
};

// The file system's state and its lookups. Readers hold `mutex` shared, writers exclusively; the
// helpers expect the caller to hold it. Mount order is precedence: extra mounts, then the root.
struct FileSystemState
{
	static FileSystemState &instance();

	// The mounts in precedence order; refresh() after changing root or extras.
	const std::vector<MountIndex *> &order() const { return ordered; }
	void refresh();

	MountIndex *mountOfGUID(const OGUID &guid) const;
	// The mount whose folder holds the absolute path; the deepest one when mounts are nested.
	MountIndex *mountOfAbsolute(const String &absolute_path) const;
	// The folder mount where a new file of that virtual path goes: the longest matching virtual
	// folder, the root winning a tie.
	MountIndex *folderMountFor(const String &virtual_path) const;
	// The mount answering for a virtual path: the first in precedence order that has it registered,
	// as a package entry or (asked only when probe_disk is set or a later mount knows the path) on
	// disk; else folderMountFor.
	MountIndex *virtualMount(const String &virtual_path, bool probe_disk) const;
	// Any kind of path; mount null when it leads nowhere.
	LocatedPath locate(const ParsedPath &path, bool probe_disk) const;

	mutable WriterPreferringMutex mutex;
	String data_path;
	Ptr<MountIndex> root;
	std::vector<Ptr<MountIndex>> extras;
	std::vector<MountIndex *> ordered;
	// Runtime GUID -> the virtual path of the asset file it was made from (the host tells).
	std::unordered_map<OGUID, String> runtime_asset_paths;
};

} // namespace Orvanta
