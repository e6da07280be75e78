#include "FileReader.h"

#include <Orvanta/RegularFile.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvanta
{

namespace
{

bool fail(const String &path, const String &reason, std::string &bytes, String *error)
{
	bytes.clear();
	if (error)
		*error = String::format("Can't open \"%s\": %s", path.get(), reason.get());
	return false;
}

} // namespace

bool readFileStart(const String &path, size_t most, std::string &bytes, String *error)
{
	bytes.clear();
	String reason;
	const int fd = openRegularFile(path.get(), O_RDONLY, &reason);
	if (fd < 0)
		return fail(path, reason, bytes, error);
	struct stat info;
	FILE *file = ::fstat(fd, &info) == 0 ? ::fdopen(fd, "rb") : nullptr;
	if (!file)
	{
		reason = std::strerror(errno);
		::close(fd);
		return fail(path, reason, bytes, error);
	}
	// Room for what the file holds now: growing by doubling would copy a large file several times.
	if (info.st_size > 0)
		bytes.reserve(std::min(most, static_cast<size_t>(info.st_size)));
	char buffer[65536];
	size_t count;
	while (bytes.size() < most &&
		(count = std::fread(buffer, 1, std::min(sizeof(buffer), most - bytes.size()), file)) > 0)
		bytes.append(buffer, count);
	const bool failed = std::ferror(file) != 0;
	reason = std::strerror(errno);
	std::fclose(file);
	if (failed)
		return fail(path, reason, bytes, error);
	return true;
}

bool readWholeFile(const String &path, std::string &bytes, String *error)
{
	return readFileStart(path, std::numeric_limits<size_t>::max(), bytes, error);
}

} // namespace Orvanta
