#include "FileWriter.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvanta
{

namespace
{

bool writeAll(int fd, const std::string &bytes)
{
	size_t done = 0;
	while (done < bytes.size())
	{
		const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
		if (written < 0)
		{
			if (errno == EINTR)
				continue;
			return false;
		}
		done += static_cast<size_t>(written);
	}
	return true;
}

} // namespace

bool writeFileAtomically(const std::string &path, const std::string &bytes, std::string &reason)
{
	return writeFileAtomically(
		path,
		[&bytes](int fd, std::string &why) {
			if (writeAll(fd, bytes))
				return true;
			why = std::strerror(errno);
			return false;
		},
		reason);
}

bool writeFileAtomically(const std::string &path, const FileFiller &fill, std::string &reason)
{
	std::error_code error;
	const std::filesystem::path folder = std::filesystem::path(path).parent_path();
	if (!folder.empty())
	{
		std::filesystem::create_directories(folder, error);
		if (error)
		{
			reason = error.message();
			return false;
		}
	}
	// A name of its own per save: two writers saving at once must not write into one temporary.
	// The writer's pid in the name tells a later start whether the writer is gone.
	const std::string name = std::filesystem::path(path).filename().string();
	std::string temporary = (folder / ("." + name + "." + std::to_string(::getpid()) + "-XXXXXX.tmp")).string();
	const int fd = ::mkostemps(&temporary[0], 4, O_CLOEXEC);
	if (fd < 0)
	{
		reason = std::strerror(errno);
		return false;
	}
	struct stat existing;
	const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
	std::string why;
	bool written = ::fchmod(fd, mode) == 0;
	if (!written)
		why = std::strerror(errno);
	if (written && !fill(fd, why))
	{
		written = false;
		if (why.empty())
			why = "the content could not be made";
	}
	if (written && ::fsync(fd) != 0)
	{
		written = false;
		why = std::strerror(errno);
	}
	const bool closed = ::close(fd) == 0;
	if (written && !closed)
		why = std::strerror(errno);
	if (!written || !closed)
	{
		reason = why;
		::unlink(temporary.c_str());
		return false;
	}
	if (::rename(temporary.c_str(), path.c_str()) != 0)
	{
		reason = std::strerror(errno);
		::unlink(temporary.c_str());
		return false;
	}
	// Makes the rename itself durable; a failure here does not undo the save.
	const int dir_fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (dir_fd >= 0)
	{
		::fsync(dir_fd);
		::close(dir_fd);
	}
	return true;
}

} // namespace Orvanta
