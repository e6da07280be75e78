#include <Orvanta/FileSystem.h>

#include <filesystem>
#include <mutex>
#include <system_error>

#include <sys/stat.h>

namespace Orvanta
{

namespace
{

// A build's worker thread reads paths while the GUI thread starts and stops the engine.
struct FileSystemState
{
	std::mutex mutex;
	String data_path;
};

FileSystemState &state()
{
	static FileSystemState instance;
	return instance;
}

bool isAbsolute(const char *path)
{
	return path[0] == '/' || path[0] == '\\';
}

} // namespace

String FileSystem::getDataPath()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	return state().data_path;
}

void FileSystem::setDataPath(const char *path)
{
	String normalized;
	if (path && *path)
	{
		String absolute(path);
		if (!isAbsolute(path))
		{
			std::error_code error;
			absolute = String::joinPaths(String(std::filesystem::current_path(error).string()), absolute);
		}
		normalized = String::normalizePath(absolute);
		if (!normalized.endsWith("/"))
			normalized += '/';
	}
	std::lock_guard<std::mutex> lock(state().mutex);
	state().data_path = normalized;
}

String FileSystem::getAbsolutePath(const char *path)
{
	if (!path)
		return getDataPath();
	if (isAbsolute(path))
		return String::normalizePath(String(path));
	// Without a data folder a relative path stays relative: it names nothing yet.
	return String::normalizePath(String::joinPaths(getDataPath(), String(path)));
}

bool FileSystem::isFileExist(const char *path)
{
	if (!path || !*path)
		return false;
	const String absolute = getAbsolutePath(path);
	if (!absolute.startsWith("/"))
		return false;
	struct stat info;
	return ::stat(absolute.get(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace Orvanta
