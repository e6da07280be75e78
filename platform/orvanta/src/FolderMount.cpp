#include "FileReader.h"

#include <Orvanta/FolderMount.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Orvanta
{

namespace fs = std::filesystem;

FolderMount::FolderMount(const char *folder)
{
	String absolute(folder ? folder : "");
	if (!absolute.startsWith("/"))
	{
		std::error_code error;
		absolute = String::joinPaths(String(fs::current_path(error).string()), absolute);
	}
	folder_ = String::normalizeDirPath(absolute);
}

Vector<Mount::Entry> FolderMount::getEntries() const
{
	std::vector<Entry> found;
	std::error_code error;
	// Links are not followed: a link to a folder above would make the walk endless.
	fs::recursive_directory_iterator it(folder_.get(), fs::directory_options::skip_permission_denied, error);
	for (; !error && it != fs::recursive_directory_iterator(); it.increment(error))
	{
		std::error_code type_error;
		const fs::file_status status = it->symlink_status(type_error);
		if (type_error || !fs::is_regular_file(status))
			continue;
		Entry entry;
		entry.path = String(fs::relative(it->path(), folder_.get(), type_error).generic_string());
		entry.size = static_cast<long long>(it->file_size(type_error));
		if (!type_error)
			found.push_back(entry);
	}
	std::sort(found.begin(), found.end(), [](const Entry &a, const Entry &b) { return a.path < b.path; });
	Vector<Entry> entries;
	entries.reserve(static_cast<int>(found.size()));
	for (Entry &entry : found)
		entries.append(std::move(entry));
	return entries;
}

bool FolderMount::read(const String &path, std::string &bytes, String *error) const
{
	const String relative = String::normalizePath(path);
	if (relative.empty() || relative.startsWith("/") || relative.startsWith("../") || relative == "..")
	{
		bytes.clear();
		if (error)
			*error = String::format("\"%s\" is not a file of the folder \"%s\"", path.get(), folder_.get());
		return false;
	}
	return readWholeFile(folder_ + relative, bytes, error);
}

} // namespace Orvanta
