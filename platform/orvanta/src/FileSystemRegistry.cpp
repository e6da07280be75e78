// The writers of the file system: the data folder, mounts and GUID registration.
#include "FileSystemState.h"

#include <Orvanta/Dir.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/FolderMount.h>
#include <Orvanta/Log.h>

#include <filesystem>
#include <mutex>
#include <system_error>

namespace Orvanta
{

namespace
{

using WriteLock = std::unique_lock<WriterPreferringMutex>;

Ptr<FileSystemMount> failMount(String *error, const String &message)
{
	fail(error, message);
	return nullptr;
}

// Package entries join the index before the mount is published, so readers never see half a package.
void indexEntries(MountIndex &index, const Mount &source)
{
	int skipped = 0;
	for (const Mount::Entry &entry : source.getEntries())
	{
		const String path = String::normalizePath(entry.path);
		if (path.empty() || path.startsWith("/") || path == ".." || path.startsWith("../") || path.endsWith("/"))
		{
			++skipped;
			continue;
		}
		const String virtual_path = index.getVirtualFolder() + path;
		index.addEntry(virtual_path, entry.size);
		if (!entry.guid.isEmpty())
			index.add(virtual_path, entry.guid);
	}
	if (skipped > 0)
		Log::warning("FileSystem: %d entries of \"%s\" lie outside the package and are left out\n", skipped,
			source.getDataPath().get());
}

// The folder mount that takes a GUID registered at this path, with the file's virtual path there.
MountIndex *registrationMount(const FileSystemState &state, const ParsedPath &parsed, String &virtual_path)
{
	MountIndex *mount = nullptr;
	if (parsed.kind == ParsedPath::ABSOLUTE)
	{
		mount = state.mountOfAbsolute(parsed.path);
		if (mount)
			virtual_path = mount->toVirtual(parsed.path);
	}
	else if (parsed.kind == ParsedPath::VIRTUAL)
	{
		virtual_path = parsed.path;
		mount = state.folderMountFor(parsed.path);
	}
	return mount;
}

} // namespace

void FileSystem::setDataPath(const char *path)
{
	String normalized;
	if (path && *path)
	{
		String absolute(path);
		if (path[0] != '/' && path[0] != '\\')
		{
			std::error_code error;
			absolute = String::joinPaths(String(std::filesystem::current_path(error).string()), absolute);
		}
		normalized = String::normalizeDirPath(absolute);
	}
	Ptr<MountIndex> root;
	if (!normalized.empty())
		root = std::make_shared<MountIndex>(std::make_shared<FileSystemMount>(
			std::make_shared<FolderMount>(normalized.get()), String(), FileSystemMount::ACCESS_READWRITE));

	FileSystemState &state = FileSystemState::instance();
	WriteLock lock(state.mutex);
	state.data_path = normalized;
	state.root = root;
	state.extras.clear();
	state.runtime_asset_paths.clear();
	state.refresh();
}

Ptr<FileSystemMount> FileSystem::addMount(const Ptr<Mount> &source, const char *virtual_path, int access,
	String *error)
{
	if (!source)
		return failMount(error, "FileSystem: nothing to mount");
	const String data_path = source->getDataPath();
	const char *shown_folder = virtual_path ? virtual_path : "";
	const String folder = String::normalizeDirPath(String(shown_folder));
	if (folder.startsWith("/") || folder.startsWith("../"))
		return failMount(error, String::format("FileSystem: the virtual folder \"%s\" of \"%s\" leaves the tree",
			shown_folder, data_path.get()));
	if (access != FileSystemMount::ACCESS_READONLY && access != FileSystemMount::ACCESS_READWRITE)
		return failMount(error, String::format("FileSystem: unknown access %d for \"%s\"", access, data_path.get()));
	if (source->isArchive() && access != FileSystemMount::ACCESS_READONLY)
		return failMount(error, String::format("FileSystem: the package \"%s\" can only be mounted read-only",
			data_path.get()));
	if (!data_path.startsWith("/"))
		return failMount(error, String::format("FileSystem: \"%s\" is not an absolute path", data_path.get()));

	auto mount = std::make_shared<FileSystemMount>(source, folder, access);
	auto index = std::make_shared<MountIndex>(mount);
	if (source->isArchive())
		indexEntries(*index, *source);

	FileSystemState &state = FileSystemState::instance();
	WriteLock lock(state.mutex);
	if (!state.root)
		return failMount(error, String::format("FileSystem: no data folder to mount \"%s\" in", data_path.get()));
	for (MountIndex *other : state.order())
		if (other->getAbsoluteFolder() == index->getAbsoluteFolder())
			return failMount(error, String::format("FileSystem: \"%s\" is already mounted", data_path.get()));
	state.extras.push_back(index);
	state.refresh();
	return mount;
}

Ptr<FileSystemMount> FileSystem::mountFolder(const char *folder, const char *virtual_path, int access,
	String *error)
{
	if (!folder || !*folder)
		return failMount(error, "FileSystem: no folder to mount");
	auto source = std::make_shared<FolderMount>(folder);
	if (!Dir::isDir(source->getDataPath().get()))
		return failMount(error, String::format("FileSystem: no folder \"%s\" to mount", folder));
	return addMount(source, virtual_path, access, error);
}

bool FileSystem::removeMount(const Ptr<FileSystemMount> &mount)
{
	FileSystemState &state = FileSystemState::instance();
	WriteLock lock(state.mutex);
	for (auto it = state.extras.begin(); it != state.extras.end(); ++it)
		if ((*it)->getMount() == mount)
		{
			state.extras.erase(it);
			state.refresh();
			return true;
		}
	return false;
}

namespace
{

// addGUID's work, the write lock held.
bool registerGUID(FileSystemState &state, const char *path, const OGUID &guid, String *error)
{
	const char *shown = path ? path : "";
	if (guid.isEmpty())
		return fail(error, String::format("FileSystem: an empty GUID for \"%s\"", shown));
	const ParsedPath parsed = ParsedPath::parse(path);
	if ((parsed.kind != ParsedPath::ABSOLUTE && parsed.kind != ParsedPath::VIRTUAL) || parsed.path.empty() ||
		parsed.path.endsWith("/"))
		return fail(error, String::format("FileSystem: \"%s\" is not a file path", shown));
	if (!state.root)
		return fail(error, String::format("FileSystem: no data folder for \"%s\"", shown));
	String virtual_path;
	MountIndex *mount = registrationMount(state, parsed, virtual_path);
	if (!mount)
		return fail(error, String::format("FileSystem: \"%s\" lies outside every mount", shown));
	if (mount->isArchive())
		return fail(error, String::format("FileSystem: \"%s\" lies in a package", shown));
	// One GUID names one file over all folder mounts: registering it elsewhere moves it.
	for (MountIndex *other : state.order())
		if (other != mount && !other->isArchive())
			other->remove(guid);
	mount->add(virtual_path, guid);
	return true;
}

} // namespace

bool FileSystem::addGUID(const char *path, const OGUID &guid, String *error)
{
	FileSystemState &state = FileSystemState::instance();
	WriteLock lock(state.mutex);
	return registerGUID(state, path, guid, error);
}

Vector<String> FileSystem::addGUIDs(const Vector<std::pair<String, OGUID>> &files)
{
	Vector<String> reasons;
	reasons.reserve(files.size());
	FileSystemState &state = FileSystemState::instance();
	WriteLock lock(state.mutex);
	for (int i = 0; i < files.size(); ++i)
	{
		String reason;
		registerGUID(state, files[i].first.get(), files[i].second, &reason);
		reasons.append(reason);
	}
	return reasons;
}

bool FileSystem::removeGUID(const OGUID &guid)
{
	FileSystemState &state = FileSystemState::instance();
	WriteLock lock(state.mutex);
	bool removed = false;
	for (MountIndex *mount : state.order())
		if (!mount->isArchive())
			removed = mount->remove(guid) || removed;
	return removed;
}

bool FileSystem::removeGUID(const char *path)
{
	const ParsedPath parsed = ParsedPath::parse(path);
	if (parsed.kind == ParsedPath::GUID)
		return removeGUID(parsed.guid);
	FileSystemState &state = FileSystemState::instance();
	WriteLock lock(state.mutex);
	if (parsed.kind == ParsedPath::ABSOLUTE)
	{
		MountIndex *mount = state.mountOfAbsolute(parsed.path);
		return mount && !mount->isArchive() && mount->removePath(mount->toVirtual(parsed.path));
	}
	if (parsed.kind != ParsedPath::VIRTUAL)
		return false;
	for (MountIndex *mount : state.order())
		if (!mount->isArchive() && mount->removePath(parsed.path))
			return true;
	return false;
}

int FileSystem::renamePath(const char *from, const char *to)
{
	const ParsedPath source = ParsedPath::parse(from);
	const ParsedPath target = ParsedPath::parse(to);
	const auto isPath = [](const ParsedPath &p) {
		return (p.kind == ParsedPath::ABSOLUTE || p.kind == ParsedPath::VIRTUAL) && !p.path.empty();
	};
	if (!isPath(source) || !isPath(target))
		return 0;

	FileSystemState &state = FileSystemState::instance();
	WriteLock lock(state.mutex);
	// The mounts that may hold `from`: the one of an absolute path, else each folder mount covering it.
	std::vector<std::pair<MountIndex *, String>> origins;
	if (source.kind == ParsedPath::ABSOLUTE)
	{
		if (MountIndex *mount = state.mountOfAbsolute(source.path))
			origins.push_back({mount, mount->toVirtual(source.path)});
	}
	else
	{
		for (MountIndex *mount : state.order())
			if (mount->coversVirtual(source.path))
				origins.push_back({mount, source.path});
	}

	for (const auto &origin : origins)
	{
		MountIndex *from_mount = origin.first;
		if (from_mount->isArchive())
			continue;
		String to_virtual;
		MountIndex *to_mount = nullptr;
		if (target.kind == ParsedPath::ABSOLUTE)
		{
			to_mount = state.mountOfAbsolute(target.path);
			if (to_mount)
				to_virtual = to_mount->toVirtual(target.path);
		}
		else
		{
			to_virtual = target.path;
			to_mount = from_mount->coversVirtual(to_virtual) ? from_mount : state.folderMountFor(to_virtual);
		}
		// Nowhere to go (outside every mount, into a package): the registrations stay as they are.
		if (!to_mount || to_mount->isArchive())
			return 0;
		Vector<std::pair<String, OGUID>> moved;
		if (from_mount->renamePath(origin.second, to_virtual, moved) == 0)
			continue;
		for (const auto &item : moved)
		{
			for (MountIndex *other : state.order())
				if (other != to_mount && !other->isArchive())
					other->remove(item.second);
			to_mount->add(item.first, item.second);
		}
		return moved.size();
	}
	return 0;
}

} // namespace Orvanta
