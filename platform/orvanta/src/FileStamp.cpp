#include "FileStamp.h"

#include "WorldContent.h"

#include <Orvanta/FileSystem.h>

#include <chrono>
#include <filesystem>
#include <system_error>

namespace Orvanta
{

FileStamp FileStamp::of(const char *path)
{
	FileStamp stamp;
	const char *given = path ? path : "";
	// The same identity the world's content loader keys its files by.
	stamp.identity = WorldContent::fileIdentity(String(given));
	const String absolute = FileSystem::getAbsolutePath(given);
	std::error_code error;
	const std::filesystem::path file(absolute.get());
	if (absolute.empty() || !std::filesystem::is_regular_file(file, error))
		return stamp;
	const uintmax_t size = std::filesystem::file_size(file, error);
	if (error)
		return stamp;
	const auto modified = std::filesystem::last_write_time(file, error);
	if (error)
		return stamp;
	stamp.exists = true;
	stamp.size = static_cast<uint64_t>(size);
	stamp.modified = std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count();
	return stamp;
}

} // namespace Orvanta
