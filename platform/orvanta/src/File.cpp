#include <Orvanta/File.h>

#include <Orvanta/RegularFile.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace Orvanta
{

namespace
{

// The open(2) flags of an fopen mode, so the file is opened as fopen would, but never waited on.
int openFlags(const char *mode)
{
	const bool update = std::strchr(mode, '+') != nullptr;
	int flags = update ? O_RDWR : mode[0] == 'r' ? O_RDONLY : O_WRONLY;
	if (mode[0] == 'w')
		flags |= O_CREAT | O_TRUNC;
	else if (mode[0] == 'a')
		flags |= O_CREAT | O_APPEND;
	if (std::strchr(mode, 'x'))
		flags |= O_EXCL;
	return flags;
}

} // namespace

File::~File()
{
	close();
}

bool File::open(const String &path, const char *mode, String *reason)
{
	close();
	if (!mode)
		return false;
	const int fd = openRegularFile(path.get(), openFlags(mode), reason);
	if (fd < 0)
		return false;
	file_ = ::fdopen(fd, mode);
	if (!file_)
	{
		const int code = errno;
		::close(fd);
		if (reason)
			*reason = std::strerror(code);
		errno = code;
		return false;
	}
	path_ = path;
	return true;
}

bool File::close()
{
	if (!file_)
		return true;
	const bool ok = std::fclose(file_) == 0;
	file_ = nullptr;
	path_.clear();
	return ok;
}

size_t File::read(void *data, size_t size)
{
	if (!file_ || size == 0)
		return 0;
	return std::fread(data, 1, size, file_);
}

size_t File::write(const void *data, size_t size)
{
	if (!file_ || size == 0)
		return 0;
	return std::fwrite(data, 1, size, file_);
}

bool File::seekSet(uint64_t offset)
{
	if (!file_ || offset > static_cast<uint64_t>(INT64_MAX))
		return false;
	return ::fseeko(file_, static_cast<off_t>(offset), SEEK_SET) == 0;
}

bool File::seekEnd()
{
	return file_ && ::fseeko(file_, 0, SEEK_END) == 0;
}

uint64_t File::tell() const
{
	if (!file_)
		return 0;
	const off_t position = ::ftello(file_);
	return position < 0 ? 0 : static_cast<uint64_t>(position);
}

uint64_t File::getSize()
{
	if (!file_ || std::fflush(file_) != 0)
		return 0;
	struct stat info;
	if (::fstat(fileno(file_), &info) != 0)
		return 0;
	return static_cast<uint64_t>(info.st_size);
}

bool File::flush()
{
	return file_ && std::fflush(file_) == 0;
}

bool File::sync()
{
	return flush() && ::fsync(fileno(file_)) == 0;
}

bool File::truncate(uint64_t size)
{
	if (!flush() || size > static_cast<uint64_t>(INT64_MAX))
		return false;
	return ::ftruncate(fileno(file_), static_cast<off_t>(size)) == 0;
}

} // namespace Orvanta
