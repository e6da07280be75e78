#include "MountIndex.h"

#include <algorithm>

namespace Orvanta
{

MountIndex::MountIndex(Ptr<FileSystemMount> mount)
	: mount_(std::move(mount)), archive_(mount_->isPackage())
{
	absolute_folder_ = mount_->getDataPath();
	if (!absolute_folder_.endsWith("/"))
		absolute_folder_ += '/';
}

bool MountIndex::coversVirtual(const String &virtual_path) const
{
	const String &folder = getVirtualFolder();
	return virtual_path.startsWith(folder.get()) || virtual_path + "/" == folder;
}

bool MountIndex::coversAbsolute(const String &absolute_path) const
{
	if (absolute_path.startsWith(absolute_folder_.get()))
		return true;
	// A folder given without its '/' is the folder; a package's own file belongs to the mount holding it.
	return !archive_ && absolute_path + "/" == absolute_folder_;
}

String MountIndex::toAbsolute(const String &virtual_path) const
{
	const size_t skip = std::min(getVirtualFolder().str().size(), virtual_path.str().size());
	return absolute_folder_ + String(virtual_path.str().substr(skip));
}

String MountIndex::toVirtual(const String &absolute_path) const
{
	const size_t skip = std::min(absolute_folder_.str().size(), absolute_path.str().size());
	return getVirtualFolder() + String(absolute_path.str().substr(skip));
}

void MountIndex::add(const String &virtual_path, const OGUID &guid)
{
	auto old_path = path_by_guid_.find(guid);
	if (old_path != path_by_guid_.end())
	{
		if (*old_path->second == virtual_path)
			return;
		removePath(*old_path->second);
	}
	auto entry = guid_by_path_.find(virtual_path);
	if (entry != guid_by_path_.end())
	{
		removeFromExtension(entry->first, entry->second);
		path_by_guid_.remove(entry->second);
		entry->second = guid;
	}
	else
	{
		if (!hasEntry(virtual_path))
			addName(virtual_path);
		guid_by_path_[virtual_path] = guid;
		entry = guid_by_path_.find(virtual_path);
	}
	path_by_guid_[guid] = &entry->first;
	addToExtension(entry->first, guid);
}

bool MountIndex::remove(const OGUID &guid)
{
	auto it = path_by_guid_.find(guid);
	if (it == path_by_guid_.end())
		return false;
	const String path = *it->second;
	return removePath(path);
}

bool MountIndex::removePath(const String &path)
{
	// A copy: the caller's path may live inside one of the maps changed below.
	const String virtual_path = path;
	auto it = guid_by_path_.find(virtual_path);
	if (it == guid_by_path_.end())
		return false;
	removeFromExtension(virtual_path, it->second);
	path_by_guid_.remove(it->second);
	guid_by_path_.remove(virtual_path);
	// A package entry stays a file of the package without its GUID.
	if (!hasEntry(virtual_path))
		removeName(virtual_path);
	return true;
}

int MountIndex::renamePath(const String &from, const String &to, Vector<std::pair<String, OGUID>> &moved)
{
	moved.clear();
	auto file = guid_by_path_.find(from);
	if (file != guid_by_path_.end())
	{
		moved.append({to, file->second});
	}
	else
	{
		const String folder = String::normalizeDirPath(from);
		const String target = String::normalizeDirPath(to);
		for (const auto &entry : guid_by_path_)
			if (!folder.empty() && entry.first.startsWith(folder.get()))
				moved.append({target + String(entry.first.str().substr(folder.str().size())), entry.second});
	}
	for (const auto &item : moved)
		remove(item.second);
	return moved.size();
}

OGUID MountIndex::getGUID(const String &virtual_path) const
{
	return guid_by_path_.value(virtual_path);
}

namespace
{

// The extensions the index holds: every path's String::extension but the empty one, which has no
// dot or separator. For such an extension a path has it exactly when it ends with '.' and the
// extension. Other queries walk: only the empty one can find anything.
bool isIndexed(const String &extension)
{
	return !extension.empty() && extension.str().find_first_of("./\\") == std::string::npos;
}

// Takes value out of the set kept under key, and drops a set left empty.
template <typename Key, typename Value>
void removeFromSet(HashMap<Key, HashSet<Value>> &sets, const Key &key, const Value &value)
{
	auto set = sets.find(key);
	if (set == sets.end())
		return;
	set->second.remove(value);
	if (set->second.empty())
		sets.remove(key);
}

} // namespace

void MountIndex::addToExtension(const String &virtual_path, const OGUID &guid)
{
	const String extension = String::extension(virtual_path);
	if (isIndexed(extension))
		guids_by_extension_[extension].append(guid);
}

void MountIndex::removeFromExtension(const String &virtual_path, const OGUID &guid)
{
	const String extension = String::extension(virtual_path);
	removeFromSet(guids_by_extension_, extension, guid);
}

void MountIndex::findByExtension(const String &extension, Vector<OGUID> &guids) const
{
	if (!isIndexed(extension))
	{
		for (const auto &entry : path_by_guid_)
			if (String::extension(*entry.second) == extension)
				guids.append(entry.first);
		return;
	}
	auto found = guids_by_extension_.find(extension);
	if (found == guids_by_extension_.end())
		return;
	guids.reserve(guids.size() + found->second.size());
	for (const OGUID &guid : found->second)
		guids.append(guid);
}

const String *MountIndex::getPath(const OGUID &guid) const
{
	auto it = path_by_guid_.find(guid);
	return it == path_by_guid_.end() ? nullptr : it->second;
}

void MountIndex::addEntry(const String &virtual_path, long long size)
{
	if (!entries_.contains(virtual_path) && !guid_by_path_.contains(virtual_path))
		addName(virtual_path);
	entries_[virtual_path] = size;
	// Every folder on the way, "a/" and "a/b/" for "a/b/c.mesh".
	const std::string &text = virtual_path.str();
	for (size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', slash + 1))
		folders_.append(String(text.substr(0, slash + 1)));
}

bool MountIndex::hasFolder(const String &virtual_path) const
{
	return folders_.contains(String::normalizeDirPath(virtual_path));
}

void MountIndex::findByTail(const String &tail, Vector<String> &paths) const
{
	// Readers share the file system's lock; writers, who keep the names up to date, hold it alone.
	std::lock_guard<std::mutex> lock(names_mutex_);
	if (!names_listed_)
	{
		names_listed_ = true;
		for (const auto &entry : guid_by_path_)
			addName(entry.first);
		for (const auto &entry : entries_)
			addName(entry.first);
	}
	const String name = String::basename(tail);
	const String suffix = "/" + tail;
	const auto matches = [&](const String &path) { return path == tail || path.endsWith(suffix.get()); };
	auto unique = path_by_unique_name_.find(name);
	if (unique != path_by_unique_name_.end())
	{
		if (matches(unique->second))
			paths.append(unique->second);
		return;
	}
	auto shared = paths_by_shared_name_.find(name);
	if (shared == paths_by_shared_name_.end())
		return;
	for (const String &path : shared->second)
		if (matches(path))
			paths.append(path);
}

void MountIndex::addName(const String &virtual_path) const
{
	if (!names_listed_)
		return;
	const String name = String::basename(virtual_path);
	auto shared = paths_by_shared_name_.find(name);
	if (shared != paths_by_shared_name_.end())
	{
		shared->second.append(virtual_path);
		return;
	}
	auto unique = path_by_unique_name_.find(name);
	if (unique == path_by_unique_name_.end())
	{
		path_by_unique_name_[name] = virtual_path;
		return;
	}
	if (unique->second == virtual_path)
		return;
	HashSet<String> &paths = paths_by_shared_name_[name];
	paths.append(unique->second);
	paths.append(virtual_path);
	path_by_unique_name_.remove(name);
}

void MountIndex::removeName(const String &virtual_path) const
{
	if (!names_listed_)
		return;
	const String name = String::basename(virtual_path);
	auto unique = path_by_unique_name_.find(name);
	if (unique != path_by_unique_name_.end())
	{
		if (unique->second == virtual_path)
			path_by_unique_name_.remove(name);
		return;
	}
	removeFromSet(paths_by_shared_name_, name, virtual_path);
}

} // namespace Orvanta
