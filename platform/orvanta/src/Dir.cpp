#include <Orvanta/Dir.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvanta
{

namespace fs = std::filesystem;

bool Dir::create(const char *path)
{
	close();
	if (!path || !*path)
		return false;
	std::error_code error;
	if (!fs::is_directory(path, error))
		return false;

	std::vector<std::string> files;
	std::vector<std::string> dirs;
	fs::directory_iterator it(path, error);
	if (error)
		return false;
	for (; it != fs::directory_iterator(); it.increment(error))
	{
		if (error)
			break;
		const std::string name = it->path().filename().string();
		std::error_code type_error;
		if (it->is_directory(type_error))
			dirs.push_back(name);
		else if (it->is_regular_file(type_error))
			files.push_back(name);
	}
	if (error)
		return false;
	std::sort(files.begin(), files.end());
	std::sort(dirs.begin(), dirs.end());

	path_ = String(path);
	opened_ = true;
	for (const std::string &name : files)
		files_.append(String::joinPaths(path_, String(name)));
	for (const std::string &name : dirs)
		dirs_.append(String::joinPaths(path_, String(name)) + "/");
	return true;
}

void Dir::close()
{
	path_.clear();
	opened_ = false;
	files_.clear();
	dirs_.clear();
}

int Dir::getNumFiles() const
{
	return files_.size();
}

const char *Dir::getFileName(int index) const
{
	return index >= 0 && index < files_.size() ? files_[index].get() : nullptr;
}

int Dir::getNumDirs() const
{
	return dirs_.size();
}

const char *Dir::getDirName(int index) const
{
	return index >= 0 && index < dirs_.size() ? dirs_[index].get() : nullptr;
}

bool Dir::isDir(const char *path)
{
	std::error_code error;
	return path && *path && fs::is_directory(path, error);
}

bool Dir::isFile(const char *path)
{
	std::error_code error;
	return path && *path && fs::is_regular_file(path, error);
}

bool Dir::mkdir(const char *path, bool recursive)
{
	if (!path || !*path)
		return false;
	std::error_code error;
	if (recursive)
		fs::create_directories(path, error);
	else
		fs::create_directory(path, error);
	// An existing folder counts as success: the caller wants the folder to be there.
	return fs::is_directory(path, error);
}

bool Dir::remove(const char *path)
{
	return path && *path && std::remove(path) == 0;
}

bool Dir::rename(const char *from, const char *to)
{
	return from && to && *from && *to && std::rename(from, to) == 0;
}

namespace
{

// Empties the folder open as `fd` (which it closes). Works relative to folder descriptors and
// never follows a link, so a link swapped in during the walk cannot redirect it.
bool removeContents(int fd)
{
	DIR *dir = ::fdopendir(fd);
	if (!dir)
	{
		::close(fd);
		return false;
	}
	bool ok = true;
	while (dirent *entry = ::readdir(dir))
	{
		const char *name = entry->d_name;
		if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
			continue;
		struct stat info;
		if (::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
		{
			ok = false;
			continue;
		}
		if (S_ISDIR(info.st_mode))
		{
			const int child = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
			if (child < 0 || !removeContents(child) || ::unlinkat(fd, name, AT_REMOVEDIR) != 0)
				ok = false;
		}
		else if (::unlinkat(fd, name, 0) != 0)
		{
			ok = false;
		}
	}
	::closedir(dir);
	return ok;
}

} // namespace

bool Dir::rmdir(const char *path, bool recursive)
{
	if (!path || !*path)
		return false;
	// A trailing '/' would make the system follow a link named by the path.
	std::string target(path);
	while (target.size() > 1 && target.back() == '/')
		target.pop_back();
	if (target == "/")
		return false;

	struct stat info;
	if (::lstat(target.c_str(), &info) != 0)
		return false;
	if (S_ISLNK(info.st_mode))
		return recursive && ::unlink(target.c_str()) == 0;
	if (!S_ISDIR(info.st_mode))
		return false;
	if (recursive)
	{
		const int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
		if (fd < 0)
			return false;
		// Whatever could not be removed keeps the folder; the rmdir below then reports it.
		removeContents(fd);
	}
	return ::rmdir(target.c_str()) == 0;
}

} // namespace Orvanta
