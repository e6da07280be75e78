#include <build_tool_core/copier/FileCopy.h>

#include <Orvanta/RegularFile.h>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace build
{

namespace
{

// Large enough that the kernel copies at full speed, small enough that a cancel is seen soon.
const size_t CHUNK = 64u << 20;
const size_t BUFFER = 1u << 20;

bool set_error(QString *error, int code)
{
	if (error)
		*error = QString::fromLocal8Bit(std::strerror(code));
	return false;
}

// 0 when done, else the errno; ECANCELED when cancelled.
int copy_bytes(int in, int out, const std::function<bool()> &cancelled)
{
	bool kernel_copy = true;
	std::vector<char> buffer;
	for (;;)
	{
		if (cancelled && cancelled())
			return ECANCELED;
		if (kernel_copy)
		{
			const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, CHUNK, 0);
			if (n > 0)
				continue;
			if (n == 0)
				return 0;
			if (errno == EINTR)
				continue;
			// Not offered between these file systems: copy through a buffer instead.
			if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP && errno != EPERM)
				return errno;
			kernel_copy = false;
			buffer.resize(BUFFER);
		}
		for (size_t moved = 0; moved < CHUNK;)
		{
			const ssize_t got = ::read(in, buffer.data(), buffer.size());
			if (got < 0 && errno == EINTR)
				continue;
			if (got < 0)
				return errno;
			if (got == 0)
				return 0;
			for (ssize_t put = 0; put < got;)
			{
				const ssize_t n = ::write(out, buffer.data() + put, static_cast<size_t>(got - put));
				if (n < 0 && errno == EINTR)
					continue;
				if (n < 0)
					return errno;
				put += n;
			}
			moved += static_cast<size_t>(got);
		}
	}
}

} // namespace

bool copy_new_file(const QString &source, const QString &target, QString *error, const std::function<bool()> &cancelled)
{
	const QByteArray from = QFile::encodeName(source);
	const QByteArray to = QFile::encodeName(target);
	Orvanta::String refusal;
	const int in = Orvanta::openRegularFile(from.constData(), O_RDONLY, &refusal);
	if (in < 0)
	{
		if (error)
			*error = QString::fromLocal8Bit(refusal.get());
		return false;
	}
	struct stat info = {};
	int code = 0;
	if (::fstat(in, &info) != 0)
	{
		code = errno;
		::close(in);
		return set_error(error, code);
	}
	const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 0777);
	if (out < 0)
	{
		code = errno;
		::close(in);
		return set_error(error, code);
	}
	code = copy_bytes(in, out, cancelled);
	if (::close(out) != 0 && code == 0)
		code = errno;
	::close(in);
	if (code == 0)
		return true;
	// Only the file this call created is removed.
	::unlink(to.constData());
	return set_error(error, code);
}

} // namespace build
