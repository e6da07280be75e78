#include "FileReader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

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

bool readWholeFile(const String &path, std::string &bytes, String *error)
{
	bytes.clear();
	FILE *file = std::fopen(path.get(), "rb");
	if (!file)
		return fail(path, errno, bytes, error);
	struct stat info;
	int code = 0;
	if (::fstat(fileno(file), &info) != 0)
		code = errno;
	else if (!S_ISREG(info.st_mode))
		code = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
	if (code != 0)
	{
		std::fclose(file);
		return fail(path, code, bytes, error);
	}
	char buffer[65536];
	size_t count;
	while ((count = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
		bytes.append(buffer, count);
	const bool failed = std::ferror(file) != 0;
	code = errno;
	std::fclose(file);
	if (failed)
		return fail(path, code, bytes, error);
	return true;
}

} // namespace Orvanta
