#include "cleaner/model/LostRuntimes.h"

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/deps/NodeDependenciesHierarchy.h>
#include <zedaraveri/engine/EngineFileSystem.h>

#include <Orvanta/Dir.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

#include <QString>

#include <string>
#include <unordered_set>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace cleaner
{

namespace
{

// The asset model's names, as bytes: the scan compares file names without converting each one.
// Made on first use, as the names they come from are globals of another library.
const std::string &runtimesDir()
{
	static const std::string dir = as::RUNTIMES_FOLDER.toStdString() + '/';
	return dir;
}
const std::string &metaSuffix()
{
	static const std::string suffix = as::META_EXTENSION.toStdString();
	return suffix;
}

enum class EntryKind
{
	Missing,
	File,
	Folder,
	Link,
	Other,
};

struct Entry
{
	std::string name;
	EntryKind kind;
};

EntryKind kindOfMode(mode_t mode)
{
	if (S_ISLNK(mode))
		return EntryKind::Link;
	if (S_ISREG(mode))
		return EntryKind::File;
	if (S_ISDIR(mode))
		return EntryKind::Folder;
	return EntryKind::Other;
}

// Never follows a link: the scan must not leave its mount.
EntryKind kindOf(const std::string &path)
{
	struct stat info;
	if (::lstat(path.c_str(), &info) != 0)
		return EntryKind::Missing;
	return kindOfMode(info.st_mode);
}

// The entries of one folder with their kinds, as the folder's listing gives them (the kind comes from
// the listing where the file system provides it: one stat per entry would dominate the scan).
bool listEntries(const std::string &folder, std::vector<Entry> &entries)
{
	DIR *dir = ::opendir(folder.c_str());
	if (!dir)
		return false;
	const int fd = ::dirfd(dir);
	while (const dirent *entry = ::readdir(dir))
	{
		const char *name = entry->d_name;
		if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
			continue;
		EntryKind kind = EntryKind::Other;
		switch (entry->d_type)
		{
		case DT_REG: kind = EntryKind::File; break;
		case DT_DIR: kind = EntryKind::Folder; break;
		case DT_LNK: kind = EntryKind::Link; break;
		case DT_UNKNOWN:
		{
			struct stat info;
			kind = ::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 ? kindOfMode(info.st_mode)
																		 : EntryKind::Missing;
			break;
		}
		default: break;
		}
		entries.push_back({name, kind});
	}
	::closedir(dir);
	return true;
}

bool endsWith(const std::string &text, const std::string &suffix)
{
	return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool isValidSubfolderName(const char *name)
{
	const QString text = QString::fromUtf8(name);
	if (text.size() != 2)
		return false;
	for (const QChar c : text)
	{
		if (!c.isDigit() && !(c >= QLatin1Char('a') && c <= QLatin1Char('z')))
			return false;
	}
	return true;
}

// A runtime file is named by its GUID's 40 digits, with or without one extension; anything else
// is not the asset model's and is never deleted.
bool guidOfName(const std::string &name, Orvanta::OGUID &guid)
{
	const QString text = QString::fromUtf8(name.data(), int(name.size()));
	guid = as::runtimeGuidFromFileName(text);
	return !guid.isEmpty() && text.indexOf(QLatin1Char('.'), text.indexOf(QLatin1Char('.')) + 1) < 0;
}

void logSymlink(const std::string &path)
{
	Orvanta::Log::error("Cleaner: symbolic link %s in a runtimes folder left in place.\n", path.c_str());
}

void logNotRuntimeName(const std::string &path)
{
	Orvanta::Log::error("Cleaner: %s is not named by a runtime GUID, left in place.\n", path.c_str());
}

// The data paths of the mounts the editor may write, in the engine's order (extra mounts, then the
// root mount), each once. Packages are read-only, but a package is never touched whatever it says.
std::vector<std::string> writableMountPaths()
{
	Orvanta::Vector<Orvanta::Ptr<Orvanta::FileSystemMount>> mounts;
	Orvanta::FileSystem::getMounts(mounts);
	mounts.append(Orvanta::FileSystem::getRootMount());
	std::vector<std::string> paths;
	for (const Orvanta::Ptr<Orvanta::FileSystemMount> &mount : mounts)
	{
		if (!mount || mount->getAccess() == Orvanta::FileSystemMount::ACCESS_READONLY || mount->isPackage())
			continue;
		std::string path = mount->getDataPath().str();
		if (path.empty())
			continue;
		if (path.back() != '/')
			path += '/';
		bool seen = false;
		for (const std::string &other : paths)
			seen = seen || other == path;
		if (!seen)
			paths.push_back(std::move(path));
	}
	return paths;
}

// Calls visit(folder path) for every validly named runtime subfolder of the mount. ".runtimes" and
// the subfolders must be real folders: a link is never entered.
template <class Visit>
void forEachRuntimeSubfolder(const std::string &mountPath, bool report, const Visit &visit)
{
	const std::string runtimes = mountPath + runtimesDir();
	const EntryKind kind = kindOf(runtimes.substr(0, runtimes.size() - 1));
	if (kind != EntryKind::Folder)
	{
		if (report && kind == EntryKind::Link)
			logSymlink(runtimes.substr(0, runtimes.size() - 1));
		return;
	}
	std::vector<Entry> entries;
	if (!listEntries(runtimes, entries))
		return;
	for (const Entry &entry : entries)
	{
		if (entry.kind == EntryKind::Link)
		{
			if (report)
				logSymlink(runtimes + entry.name);
			continue;
		}
		if (entry.kind != EntryKind::Folder)
			continue;
		if (!isValidSubfolderName(entry.name.c_str()))
		{
			if (report)
				Orvanta::Log::error("Unexpected directory name %s in %s\n", entry.name.c_str(), mountPath.c_str());
			continue;
		}
		visit(runtimes + entry.name + '/');
	}
}

void scanSubfolder(const std::string &folder, const engine::EngineFileSystem &engineFiles, LostRuntimesScan &scan)
{
	std::vector<Entry> entries;
	if (!listEntries(folder, entries))
		return;
	std::unordered_set<std::string> names;
	names.reserve(entries.size());
	for (const Entry &entry : entries)
		names.insert(entry.name);

	std::string path;
	for (const Entry &entry : entries)
	{
		path.assign(folder).append(entry.name);
		if (entry.kind == EntryKind::Link)
		{
			logSymlink(path);
			continue;
		}
		if (entry.kind != EntryKind::File)
			continue;
		Orvanta::OGUID guid;
		if (endsWith(entry.name, metaSuffix()))
		{
			const std::string runtimeName = entry.name.substr(0, entry.name.size() - metaSuffix().size());
			if (names.count(runtimeName) != 0)
				continue;
			if (!guidOfName(runtimeName, guid))
			{
				logNotRuntimeName(path);
				continue;
			}
			Orvanta::Log::error("Meta file without runtime %s\n", path.c_str());
			if (Orvanta::Dir::remove(path.c_str()))
				++scan.orphan_metas_removed;
			continue;
		}
		if (!guidOfName(entry.name, guid))
		{
			logNotRuntimeName(path);
			continue;
		}
		if (names.count(entry.name + metaSuffix()) == 0)
			Orvanta::Log::error("Runtime file without meta %s\n", path.c_str());
		if (engineFiles.isRuntime(guid))
			continue;
		if (scan.references.contains(guid))
			scan.referenced_lost.append(Orvanta::String(path.c_str()));
		else
			scan.unreferenced_lost.append(Orvanta::String(path.c_str()));
	}
}

void addReferrer(LostRuntimesScan &scan, const Orvanta::OGUID &referenced, const AssetReferrer &referrer)
{
	scan.references[referenced].append(referrer);
}

void collectReferences(const Orvanta::Vector<deps::FileDependencies> &records, LostRuntimesScan &scan)
{
	for (const deps::FileDependencies &record : records)
	{
		if (record.asset_guid.isEmpty())
			continue;
		deps::NodeDependenciesHierarchy hierarchy;
		// A node list that cannot be read falls back to the record's own sets: dropping its
		// references would make the runtimes it names look unreferenced and get them deleted.
		if (!deps::NodeDependenciesHierarchy::fromVariant(record.extra.value(deps::FileDependencies::EXTRA_NODES),
				&hierarchy))
		{
			const AssetReferrer referrer{record.asset_guid, 0, Orvanta::String()};
			for (const Orvanta::OGUID &guid : record.direct_uses)
				addReferrer(scan, guid, referrer);
			for (const Orvanta::OGUID &guid : record.references)
				addReferrer(scan, guid, referrer);
			continue;
		}
		for (const deps::NodeDependencies &node : hierarchy.nodes)
		{
			// The entry for what the file refers to outside its nodes is no node: number 0, no name.
			const bool isNode = node.number != deps::NodeDependencies::NUMBER_NONE;
			const AssetReferrer referrer{record.asset_guid, isNode ? uint32_t(node.number) : 0u,
				isNode ? node.name : Orvanta::String()};
			for (const Orvanta::OGUID &guid : node.resolved)
				addReferrer(scan, guid, referrer);
			for (const Orvanta::OGUID &guid : node.unresolved)
				addReferrer(scan, guid, referrer);
		}
	}
}

Orvanta::OGUID guidOfPath(const Orvanta::String &path)
{
	Orvanta::OGUID guid;
	guidOfName(Orvanta::String::basename(path).str(), guid);
	return guid;
}

// Whether path names a lost runtime file directly inside "<mount>/.runtimes/<xx>/" of a writable
// mount, reached through real folders only.
bool isRemovableRuntimePath(const std::string &path, const std::vector<std::string> &mounts,
	const engine::EngineFileSystem &engineFiles)
{
	for (const std::string &mount : mounts)
	{
		const std::string runtimes = mount + runtimesDir();
		if (path.compare(0, runtimes.size(), runtimes) != 0)
			continue;
		const std::string rest = path.substr(runtimes.size());
		const size_t slash = rest.find('/');
		if (slash != 2 || rest.find('/', slash + 1) != std::string::npos)
			return false;
		const std::string subfolder = rest.substr(0, 2);
		const std::string name = rest.substr(3);
		Orvanta::OGUID guid;
		if (!isValidSubfolderName(subfolder.c_str()) || endsWith(name, metaSuffix()) ||
			!guidOfName(name, guid) || engineFiles.isRuntime(guid))
			return false;
		return kindOf(runtimes.substr(0, runtimes.size() - 1)) == EntryKind::Folder &&
			kindOf(runtimes + subfolder) == EntryKind::Folder;
	}
	return false;
}

bool removeRuntime(const std::string &path, const std::vector<std::string> &mounts)
{
	const engine::EngineFileSystem *engineFiles = engine::EngineFileSystem::instance();
	if (!engineFiles || !isRemovableRuntimePath(path, mounts, *engineFiles))
	{
		Orvanta::Log::error("Cleaner: %s is not a lost runtime of a writable mount, not removed.\n", path.c_str());
		return false;
	}
	const EntryKind kind = kindOf(path);
	if (kind == EntryKind::Link)
	{
		logSymlink(path);
		return false;
	}
	if (kind != EntryKind::File || !Orvanta::Dir::remove(path.c_str()))
	{
		Orvanta::Log::error("Can't remove runtime %s\n", path.c_str());
		return false;
	}
	const std::string meta = path + metaSuffix();
	switch (kindOf(meta))
	{
	case EntryKind::Missing: break;
	case EntryKind::Link: logSymlink(meta); break;
	case EntryKind::File:
		if (Orvanta::Dir::remove(meta.c_str()))
			break;
		[[fallthrough]];
	default: Orvanta::Log::error("Can't remove runtime metafile %s\n", meta.c_str()); break;
	}
	return true;
}

} // namespace

LostRuntimesScan collect_lost_runtimes(const Orvanta::Vector<deps::FileDependencies> &records)
{
	LostRuntimesScan scan;
	collectReferences(records, scan);
	// Without the editor's bridge no runtime can be told from a lost one: every file would look lost.
	const engine::EngineFileSystem *engineFiles = engine::EngineFileSystem::instance();
	if (!engineFiles)
	{
		Orvanta::Log::warning("Cleaner: the runtimes are not known yet, lost runtimes not looked for.\n");
		return scan;
	}
	for (const std::string &mount : writableMountPaths())
		forEachRuntimeSubfolder(mount, true,
			[&](const std::string &folder) { scanSubfolder(folder, *engineFiles, scan); });
	return scan;
}

Orvanta::Vector<NamedReferrers> lost_runtime_rows(const LostRuntimesScan &scan)
{
	Orvanta::Vector<NamedReferrers> rows;
	rows.reserve(scan.referenced_lost.size());
	for (const Orvanta::String &path : scan.referenced_lost)
	{
		const auto it = scan.references.find(guidOfPath(path));
		rows.append({path, it == scan.references.end() ? Orvanta::Vector<AssetReferrer>() : it->second});
	}
	return rows;
}

int remove_lost_runtimes(const LostRuntimesScan &scan)
{
	if (scan.unreferenced_lost.empty())
		return 0;
	const std::vector<std::string> mounts = writableMountPaths();
	int removed = 0;
	for (const Orvanta::String &path : scan.unreferenced_lost)
		removed += removeRuntime(path.str(), mounts) ? 1 : 0;
	Orvanta::Log::message("Cleaner: removed %d lost runtimes.\n", removed);
	return removed;
}

bool remove_runtime(const Orvanta::String &path)
{
	return removeRuntime(path.str(), writableMountPaths());
}

void prune_runtime_dirs()
{
	for (const std::string &mount : writableMountPaths())
		forEachRuntimeSubfolder(mount, false, [](const std::string &folder) {
			Orvanta::Dir dir;
			if (dir.open(folder.c_str()) && dir.getNumDirs() == 0 && dir.getNumFiles() == 0)
				Orvanta::Dir::rmdir(folder.substr(0, folder.size() - 1).c_str());
		});
}

} // namespace cleaner
