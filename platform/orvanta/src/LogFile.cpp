#include <Orvanta/LogFile.h>

#include <Orvanta/Log.h>

#include <cerrno>
#include <cstdio>

namespace Orvanta
{

std::string LogFile::previousPath(const std::string &path)
{
	const size_t slash = path.rfind('/');
	const size_t name_start = slash == std::string::npos ? 0 : slash + 1;
	const size_t dot = path.rfind('.');
	// A leading dot starts a hidden name, not an extension.
	if (dot == std::string::npos || dot <= name_start)
		return path + ".old";
	return path.substr(0, dot) + ".old" + path.substr(dot);
}

bool LogFile::startNew(const char *path)
{
	if (!path || !*path)
		return false;
	// rename replaces the older generation in one step; a file that is not there needs nothing.
	std::rename(path, previousPath(path).c_str());
	return Log::open(path);
}

} // namespace Orvanta
