#include <Orvanta/File.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace Orvanta
{

File::~File()
{
	close();
}

bool File::open(const String &path, const char *mode)
{
	close();
	if (path.empty() || !mode)
		return false;
	file_ = std::fopen(path.get(), mode);
	if (!file_)
		return false;
	struct stat info;
	if (::fstat(fileno(file_), &info) != 0 || !S_ISREG(info.st_mode))
	{
		std::fclose(file_);
		file_ = nullptr;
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
