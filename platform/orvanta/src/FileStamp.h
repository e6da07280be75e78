#pragma once

#include <Orvanta/String.h>

#include <cstdint>

namespace Orvanta
{

// Who a file is and which version of it lies on disk: caches of parsed files compare stamps, so a
// file saved again since is read again.
struct FileStamp
{
	// The file's GUID path when the file system knows one, else its absolute path.
	String identity;
	bool exists = false;
	uint64_t size = 0;
	int64_t modified = 0; // nanoseconds of the file clock

	// Any path the file system accepts (virtual, absolute, GUID).
	static FileStamp of(const char *path);

	friend bool operator==(const FileStamp &a, const FileStamp &b)
	{
		return a.identity == b.identity && a.exists == b.exists && a.size == b.size && a.modified == b.modified;
	}
	friend bool operator!=(const FileStamp &a, const FileStamp &b) { return !(a == b); }
};

} // namespace Orvanta
