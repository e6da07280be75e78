#include <Orvanta/ReadLimits.h>

#include <Orvanta/FileSystem.h>

namespace Orvanta
{

bool ReadLimits::fits(uint64_t size, uint64_t limit, String *reason)
{
	if (size <= limit)
		return true;
	if (reason)
		*reason = String::format("the file is %s, larger than the %s allowed", String::memory(size).get(),
			String::memory(limit).get());
	return false;
}

bool ReadLimits::readFile(const char *path, uint64_t limit, std::string &bytes, String *reason)
{
	bytes.clear();
	const long long size = FileSystem::getFileSize(path);
	return fits(uint64_t(size > 0 ? size : 0), limit, reason) && FileSystem::readFile(path, bytes, reason);
}

} // namespace Orvanta
