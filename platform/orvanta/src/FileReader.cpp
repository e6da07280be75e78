#include "FileReader.h"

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

bool fail(const String &path, int code, std::string &bytes, String *error)
{
	bytes.clear();
	if (error)
		*error = String::format("Can't open \"%s\": %s", path.get(), std::strerror(code));
	return false;
}

} // namespace

bool readFileStart(const String &path, size_t most, std::string &bytes, String *error)
{
	bytes.clear();
	// Non-blocking, so that a named pipe in a file's place is refused rather than waited on for ever.
	const int fd = ::open(path.get(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
	if (fd < 0)
		return fail(path, errno, bytes, error);
	struct stat info;
	int code = 0;
	if (::fstat(fd, &info) != 0)
		code = errno;
	else if (!S_ISREG(info.st_mode))
		code = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
	FILE *file = code == 0 ? ::fdopen(fd, "rb") : nullptr;
	if (code == 0 && !file)
		code = errno;
	if (code != 0)
	{
		::close(fd);
		return fail(path, code, bytes, error);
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
	code = errno;
	std::fclose(file);
	if (failed)
		return fail(path, code, bytes, error);
	return true;
}

bool readWholeFile(const String &path, std::string &bytes, String *error)
{
	return readFileStart(path, std::numeric_limits<size_t>::max(), bytes, error);
}

} // namespace Orvanta
