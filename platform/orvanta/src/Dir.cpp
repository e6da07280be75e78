#include <Orvanta/Dir.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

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
	for (const std::string &name : files)
		files_.append(String::joinPaths(path_, String(name)));
	for (const std::string &name : dirs)
		dirs_.append(String::joinPaths(path_, String(name)) + "/");
	return true;
}

void Dir::close()
{
	path_.clear();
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

} // namespace Orvanta
