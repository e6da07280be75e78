#include "FileWriter.h"

#include <cerrno>
#include <cstdio>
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

FileFiller bytesFiller(const std::string &bytes)
{
	return [&bytes](int fd, std::string &why) {
		if (writeAll(fd, bytes))
			return true;
		why = std::strerror(errno);
		return false;
	};
}

const char *const FILE_EXISTS = "the file already exists";

bool exists(const std::string &path)
{
	struct stat info;
	return ::lstat(path.c_str(), &info) == 0;
}

bool renameOver(const std::string &temporary, const std::string &path, std::string &reason)
{
	if (::rename(temporary.c_str(), path.c_str()) == 0)
		return true;
	reason = std::strerror(errno);
	return false;
}

// Gives the temporary the path unless something is there; false with the reason otherwise.
bool publishNew(const std::string &temporary, const std::string &path, std::string &reason)
{
	if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
		return true;
	if (errno == EEXIST)
	{
		reason = FILE_EXISTS;
		return false;
	}
	// A kernel or file system without the no-replace rename: a hard link never replaces either.
	if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
	{
		reason = std::strerror(errno);
		return false;
	}
	if (::link(temporary.c_str(), path.c_str()) != 0)
	{
		reason = errno == EEXIST ? FILE_EXISTS : std::strerror(errno);
		return false;
	}
	::unlink(temporary.c_str());
	return true;
}

bool writeBeside(const std::string &path, const FileFiller &fill, bool replace, std::string &reason)
{
	// Not binding (a file may appear before the end, which publishNew then refuses): it spares
	// writing a file that is known to be refused.
	if (!replace && exists(path))
	{
		reason = FILE_EXISTS;
		return false;
	}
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
	const mode_t mode = replace && ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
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
	if (!(replace ? renameOver(temporary, path, reason) : publishNew(temporary, path, reason)))
	{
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

} // namespace

bool writeFileAtomically(const std::string &path, const std::string &bytes, std::string &reason)
{
	return writeBeside(path, bytesFiller(bytes), true, reason);
}

bool writeFileAtomically(const std::string &path, const FileFiller &fill, std::string &reason)
{
	return writeBeside(path, fill, true, reason);
}

bool writeNewFileAtomically(const std::string &path, const std::string &bytes, std::string &reason)
{
	return writeBeside(path, bytesFiller(bytes), false, reason);
}

bool writeNewFileAtomically(const std::string &path, const FileFiller &fill, std::string &reason)
{
	return writeBeside(path, fill, false, reason);
}

} // namespace Orvanta
