#include "FileSystemState.h"

#include <cstring>

#include <sys/stat.h>

namespace Orvanta
{

namespace
{

const char guid_prefix[] = "guid://";
const size_t guid_prefix_length = sizeof(guid_prefix) - 1;

bool existsOnDisk(const String &absolute_path)
{
	struct stat info;
	return ::stat(absolute_path.get(), &info) == 0;
}

// Most paths arrive clean; normalising those anyway would cost a split and a join per lookup.
bool isNormalized(const char *path)
{
	const char *segment = path;
	for (const char *c = path;; ++c)
	{
		if (*c == '\\')
			return false;
		if (*c == '/' || *c == '\0')
		{
			const size_t length = static_cast<size_t>(c - segment);
			// "" (a doubled '/', but not the leading one of an absolute path), "." and ".." need work.
			if ((length == 0 && c != path && *c != '\0') || (length == 1 && segment[0] == '.') ||
				(length == 2 && segment[0] == '.' && segment[1] == '.'))
				return false;
			if (*c == '\0')
				return true;
			segment = c + 1;
		}
	}
}

} // namespace

ParsedPath ParsedPath::parse(const char *path)
{
	ParsedPath parsed;
	if (!path || !*path)
		return parsed;
	if (std::strncmp(path, guid_prefix, guid_prefix_length) == 0)
	{
		if (parsed.guid.setString(path + guid_prefix_length))
			parsed.kind = GUID;
		return parsed;
	}
	parsed.path = isNormalized(path) ? String(path) : String::normalizePath(String(path));
	if (path[0] == '/' || path[0] == '\\')
		parsed.kind = ABSOLUTE;
	else if (parsed.path == ".." || parsed.path.startsWith("../"))
		parsed.kind = OUTSIDE;
	else
		parsed.kind = VIRTUAL;
	return parsed;
}

FileSystemState &FileSystemState::instance()
{
	static FileSystemState state;
	return state;
}

void FileSystemState::refresh()
{
	ordered.clear();
	for (const Ptr<MountIndex> &mount : extras)
		ordered.push_back(mount.get());
	if (root)
		ordered.push_back(root.get());
}

MountIndex *FileSystemState::mountOfGUID(const OGUID &guid) const
{
	if (guid.isEmpty())
		return nullptr;
	for (MountIndex *mount : order())
		if (mount->getPath(guid))
			return mount;
	return nullptr;
}

MountIndex *FileSystemState::mountOfAbsolute(const String &absolute_path) const
{
	MountIndex *best = nullptr;
	for (MountIndex *mount : order())
		if (mount->coversAbsolute(absolute_path) &&
			(!best || mount->getAbsoluteFolder().size() > best->getAbsoluteFolder().size()))
			best = mount;
	return best;
}

MountIndex *FileSystemState::folderMountFor(const String &virtual_path) const
{
	MountIndex *best = nullptr;
	for (MountIndex *mount : order())
	{
		if (mount->isArchive() || !mount->coversVirtual(virtual_path))
			continue;
		const int length = mount->getVirtualFolder().size();
		if (!best || length > best->getVirtualFolder().size() ||
			(length == best->getVirtualFolder().size() && mount == root.get()))
			best = mount;
	}
	return best;
}

MountIndex *FileSystemState::virtualMount(const String &virtual_path, bool probe_disk) const
{
	const std::vector<MountIndex *> &mounts = order();
	size_t known_at = mounts.size();
	if (!virtual_path.empty())
		for (size_t i = 0; i < mounts.size(); ++i)
			if (mounts[i]->knows(virtual_path) || (mounts[i]->isArchive() && mounts[i]->hasFolder(virtual_path)))
			{
				known_at = i;
				break;
			}
	// A folder mount in front of the one that knows the path may hold the same path on disk,
	// unregistered: it wins. Only then is the disk asked, so known paths mostly cost no stat.
	if (!virtual_path.empty() && (probe_disk || known_at < mounts.size()))
		for (size_t i = 0; i < known_at; ++i)
			if (!mounts[i]->isArchive() && mounts[i]->coversVirtual(virtual_path) &&
				existsOnDisk(mounts[i]->toAbsolute(virtual_path)))
				return mounts[i];
	if (known_at < mounts.size())
		return mounts[known_at];
	return folderMountFor(virtual_path);
}

LocatedPath FileSystemState::locate(const ParsedPath &path, bool probe_disk) const
{
	LocatedPath located;
	switch (path.kind)
	{
	case ParsedPath::GUID:
		located.mount = mountOfGUID(path.guid);
		if (located.mount)
			located.virtual_path = *located.mount->getPath(path.guid);
		break;
	case ParsedPath::ABSOLUTE:
		located.mount = mountOfAbsolute(path.path);
		if (located.mount)
			located.virtual_path = located.mount->toVirtual(path.path);
		break;
	case ParsedPath::VIRTUAL:
		located.virtual_path = path.path;
		located.mount = virtualMount(path.path, probe_disk);
		break;
	case ParsedPath::NONE:
	case ParsedPath::OUTSIDE:
		break;
	}
	return located;
}

} // namespace Orvanta
