#include "FileReader.h"
#include "FileSystemState.h"

#include <Orvanta/FileSystem.h>

#include <mutex>

#include <sys/stat.h>

namespace Orvanta
{

namespace
{

using ReadLock = std::shared_lock<WriterPreferringMutex>;

bool isRegularFile(const String &absolute_path, long long *size = nullptr)
{
	struct stat info;
	if (::stat(absolute_path.get(), &info) != 0 || !S_ISREG(info.st_mode))
		return false;
	if (size)
		*size = static_cast<long long>(info.st_size);
	return true;
}

// A relative path that leaves the tree ("../bin/x") names a plain file beside the data folder.
String outsidePath(const FileSystemState &state, const ParsedPath &parsed)
{
	return String::normalizePath(String::joinPaths(state.data_path, parsed.path));
}

// A file of a located path: in a package its entry, else the file on disk. Lock held.
bool fileOf(const FileSystemState &state, const ParsedPath &parsed, long long *size)
{
	if (parsed.kind == ParsedPath::NONE)
		return false;
	if (parsed.kind == ParsedPath::OUTSIDE)
		return state.root && isRegularFile(outsidePath(state, parsed), size);
	if (parsed.kind == ParsedPath::ABSOLUTE)
	{
		MountIndex *mount = state.mountOfAbsolute(parsed.path);
		if (mount && mount->isArchive())
		{
			const String virtual_path = mount->toVirtual(parsed.path);
			if (size)
				*size = mount->getEntrySize(virtual_path);
			return mount->hasEntry(virtual_path);
		}
		return isRegularFile(parsed.path, size);
	}
	if (!state.root)
		return false;
	const LocatedPath located = state.locate(parsed, true);
	if (!located.mount || located.virtual_path.empty())
		return false;
	if (located.mount->isArchive())
	{
		if (size)
			*size = located.mount->getEntrySize(located.virtual_path);
		return located.mount->hasEntry(located.virtual_path);
	}
	return isRegularFile(located.mount->toAbsolute(located.virtual_path), size);
}

ParsedPath guidPath(const OGUID &guid)
{
	ParsedPath parsed;
	if (!guid.isEmpty())
	{
		parsed.kind = ParsedPath::GUID;
		parsed.guid = guid;
	}
	return parsed;
}

String packageAbsolutePath(const FileSystemState &state, const ParsedPath &parsed)
{
	const LocatedPath located = state.locate(parsed, false);
	return located.mount && located.mount->isArchive() ? located.mount->getMount()->getDataPath() : String();
}

String packageVirtualPath(const FileSystemState &state, const ParsedPath &parsed)
{
	const String package = packageAbsolutePath(state, parsed);
	if (package.empty())
		return package;
	MountIndex *holder = state.mountOfAbsolute(package);
	return holder ? holder->toVirtual(package) : String::basename(package);
}

} // namespace

String FileSystem::getDataPath()
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	return state.data_path;
}

bool FileSystem::isInitialized()
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	return state.root != nullptr;
}

Ptr<FileSystemMount> FileSystem::getRootMount()
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	return state.root ? state.root->getMount() : nullptr;
}

void FileSystem::getMounts(Vector<Ptr<FileSystemMount>> &mounts)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	mounts.clear();
	for (const Ptr<MountIndex> &mount : state.extras)
		mounts.append(mount->getMount());
}

Vector<Ptr<FileSystemMount>> FileSystem::getMounts()
{
	Vector<Ptr<FileSystemMount>> mounts;
	getMounts(mounts);
	return mounts;
}

Ptr<FileSystemMount> FileSystem::getMount(const char *path)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	const LocatedPath located = state.locate(ParsedPath::parse(path), true);
	return located.mount ? located.mount->getMount() : nullptr;
}

Ptr<FileSystemMount> FileSystem::getMount(const OGUID &guid)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	MountIndex *mount = state.mountOfGUID(guid);
	return mount ? mount->getMount() : nullptr;
}

void FileSystem::getSupportedPackagesExtensions(Vector<String> &extensions)
{
	extensions.append(String("ovk"));
}

bool FileSystem::isPackageExtension(const char *extension)
{
	if (!extension)
		return false;
	std::string text(extension);
	for (char &c : text)
		c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
	return text == "ovk";
}

OGUID FileSystem::getPlainFileGUID(const char *virtual_path)
{
	const std::string text = std::string("file:") + (virtual_path ? virtual_path : "");
	return OGUID::fromSHA1(text.data(), text.size());
}

int FileSystem::getNumGUIDs()
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	int count = 0;
	for (MountIndex *mount : state.order())
		count += mount->getNumGUIDs();
	return count;
}

void FileSystem::getGUIDsByExtension(const char *extension, Vector<OGUID> &guids)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	const String wanted(extension ? extension : "");
	for (MountIndex *mount : state.order())
		mount->findByExtension(wanted, guids);
}

OGUID FileSystem::getGUID(const char *path)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	const ParsedPath parsed = ParsedPath::parse(path);
	if (parsed.kind == ParsedPath::GUID)
		return state.mountOfGUID(parsed.guid) ? parsed.guid : OGUID();
	const LocatedPath located = state.locate(parsed, false);
	return located.mount ? located.mount->getGUID(located.virtual_path) : OGUID();
}

bool FileSystem::isGUIDPath(const char *path)
{
	return ParsedPath::parse(path).kind == ParsedPath::GUID;
}

String FileSystem::guidToPath(const OGUID &guid)
{
	return guid.isEmpty() ? String() : "guid://" + guid.makeString();
}

String FileSystem::getVirtualPath(const char *path)
{
	const ParsedPath parsed = ParsedPath::parse(path);
	if (parsed.kind == ParsedPath::VIRTUAL)
		return parsed.path;
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	return state.locate(parsed, false).virtual_path;
}

String FileSystem::getVirtualPath(const OGUID &guid)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	return state.locate(guidPath(guid), false).virtual_path;
}

String FileSystem::getAbsolutePath(const char *path)
{
	if (!path)
		return getDataPath();
	const ParsedPath parsed = ParsedPath::parse(path);
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	switch (parsed.kind)
	{
	case ParsedPath::ABSOLUTE:
		return parsed.path;
	case ParsedPath::OUTSIDE:
		return state.root ? outsidePath(state, parsed) : parsed.path;
	case ParsedPath::VIRTUAL:
		// Without a data folder a relative path stays relative: it names nothing yet.
		if (!state.root)
			return parsed.path;
		break;
	case ParsedPath::NONE:
		// "" is the top of the tree.
		if (*path == '\0')
			return state.data_path;
		return String();
	case ParsedPath::GUID:
		break;
	}
	const LocatedPath located = state.locate(parsed, true);
	return located.mount ? located.mount->toAbsolute(located.virtual_path) : String();
}

String FileSystem::getAbsolutePath(const OGUID &guid)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	const LocatedPath located = state.locate(guidPath(guid), false);
	return located.mount ? located.mount->toAbsolute(located.virtual_path) : String();
}

bool FileSystem::isFileExist(const char *path)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	return fileOf(state, ParsedPath::parse(path), nullptr);
}

bool FileSystem::isFileExist(const OGUID &guid)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	return fileOf(state, guidPath(guid), nullptr);
}

bool FileSystem::isVirtualFile(const char *path)
{
	const ParsedPath parsed = ParsedPath::parse(path);
	if (parsed.kind != ParsedPath::VIRTUAL && parsed.kind != ParsedPath::GUID)
		return false;
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	return fileOf(state, parsed, nullptr);
}

long long FileSystem::getFileSize(const char *path)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	long long size = 0;
	return fileOf(state, ParsedPath::parse(path), &size) ? size : 0;
}

long long FileSystem::getFileSize(const OGUID &guid)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	long long size = 0;
	return fileOf(state, guidPath(guid), &size) ? size : 0;
}

String FileSystem::getExtension(const OGUID &guid)
{
	return String::extension(getVirtualPath(guid));
}

String FileSystem::getPackageAbsolutePath(const char *path)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	return packageAbsolutePath(state, ParsedPath::parse(path));
}

String FileSystem::getPackageAbsolutePath(const OGUID &guid)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	return packageAbsolutePath(state, guidPath(guid));
}

String FileSystem::getPackageVirtualPath(const char *path)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	return packageVirtualPath(state, ParsedPath::parse(path));
}

String FileSystem::getPackageVirtualPath(const OGUID &guid)
{
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	return packageVirtualPath(state, guidPath(guid));
}

String FileSystem::resolvePartialVirtualPath(const char *path)
{
	const ParsedPath parsed = ParsedPath::parse(path);
	FileSystemState &state = FileSystemState::instance();
	ReadLock lock(state.mutex);
	if (parsed.kind != ParsedPath::VIRTUAL)
		return state.locate(parsed, false).virtual_path;
	const String &tail = parsed.path;
	if (tail.empty() || tail.endsWith("/") || !state.root)
		return String();
	const LocatedPath located = state.locate(parsed, true);
	const bool on_disk =
		located.mount && !located.mount->isArchive() && isRegularFile(located.mount->toAbsolute(tail));
	if (on_disk || (located.mount && located.mount->knows(tail)))
		return tail;

	Vector<String> found;
	for (MountIndex *mount : state.order())
		mount->findByTail(tail, found);
	String match;
	for (const String &candidate : found)
	{
		// The same path from two mounts is one file (the one in front hides the other).
		if (!match.empty() && candidate != match)
			return String();
		match = candidate;
	}
	return match;
}

bool FileSystem::readFile(const char *path, std::string &bytes, String *error)
{
	bytes.clear();
	const ParsedPath parsed = ParsedPath::parse(path);
	Ptr<Mount> package;
	String file;
	{
		FileSystemState &state = FileSystemState::instance();
		ReadLock lock(state.mutex);
		const LocatedPath located = state.locate(parsed, true);
		if (located.mount && located.mount->isArchive() && located.mount->hasEntry(located.virtual_path))
		{
			package = located.mount->getMount()->getSource();
			file = String(located.virtual_path.str().substr(located.mount->getVirtualFolder().str().size()));
		}
		else if (parsed.kind == ParsedPath::ABSOLUTE)
		{
			file = parsed.path;
		}
		else if (parsed.kind == ParsedPath::OUTSIDE && state.root)
		{
			file = outsidePath(state, parsed);
		}
		else if (located.mount && !located.mount->isArchive() && !located.virtual_path.empty())
		{
			file = located.mount->toAbsolute(located.virtual_path);
		}
	}
	// The reading itself runs unlocked: a large file must not hold up the writers.
	if (package)
		return package->read(file, bytes, error);
	if (!file.empty())
		return readWholeFile(file, bytes, error);
	if (error)
		*error = String::format("\"%s\" is no file of the mounted tree", path ? path : "");
	return false;
}

} // namespace Orvanta
