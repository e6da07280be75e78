#include <Orvanta/RegularFile.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvanta
{

namespace
{

// errno is left at the cause, as after a failed open(2): callers tell EEXIST from the rest.
int refuse(int fd, int code, String *reason)
{
	if (fd >= 0)
		::close(fd);
	if (reason)
		*reason = code == 0 ? "not a regular file" : std::strerror(code);
	errno = code == 0 ? EINVAL : code;
	return -1;
}

} // namespace

int openRegularFile(const char *path, int flags, String *reason)
{
	if (!path || !*path)
		return refuse(-1, ENOENT, reason);
	const int fd = ::open(path, flags | O_CLOEXEC | O_NONBLOCK, 0666);
	if (fd < 0)
		return refuse(fd, errno, reason);
	struct stat info;
	if (::fstat(fd, &info) != 0)
		return refuse(fd, errno, reason);
	if (S_ISDIR(info.st_mode))
		return refuse(fd, EISDIR, reason);
	if (!S_ISREG(info.st_mode))
		return refuse(fd, 0, reason);
	const int status = ::fcntl(fd, F_GETFL);
	if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
		return refuse(fd, errno, reason);
	return fd;
}

} // namespace Orvanta
