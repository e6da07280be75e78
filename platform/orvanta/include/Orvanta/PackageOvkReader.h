#pragma once

#include <Orvanta/Mount.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Stream.h>
#include <Orvanta/String.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Orvanta
{

// Reads a packed archive written by PackageOvk (data.ovk, docs/FORMATS.md). It is a Mount, so a
// build's archive mounts read-only in the file system:
//   FileSystem::addMount(PackageOvkReader::open(path), "", FileSystemMount::ACCESS_READONLY)
//
// Everything the file states is checked against the file before it is used: open() refuses a
// wrong magic, version or CRC, a truncated file, and entries that lie outside the data area or
// have bad names; reading an entry checks every block and the entry's CRC. Memory stays bounded
// by the real bytes: one block (1 MiB) at a time while streaming, never a size the file only claims.
// Reads may come from several threads at once.
class PackageOvkReader : public Mount
{
public:
	struct FileInfo
	{
		String name;
		// PackageOvk::COMPRESSION of the entry.
		int compression = 0;
		uint32_t crc = 0;
		uint64_t offset = 0;
		// Bytes in the archive, and bytes of the file.
		uint64_t stored_size = 0;
		uint64_t size = 0;
	};

	// Null, with the reason, when the file is missing or no sound archive.
	static Ptr<PackageOvkReader> open(const char *path, String *error = nullptr);
	~PackageOvkReader() override;
	PackageOvkReader(const PackageOvkReader &) = delete;
	PackageOvkReader &operator=(const PackageOvkReader &) = delete;

	String getDataPath() const override { return path_; }
	bool isArchive() const override { return true; }
	// In the order they were written.
	Vector<Entry> getEntries() const override;
	bool read(const String &path, std::string &bytes, String *error = nullptr) const override;

	int getNumFiles() const { return static_cast<int>(files_.size()); }
	const FileInfo &getFile(int index) const { return files_[static_cast<size_t>(index)]; }
	// -1 for a name the archive does not hold.
	int findFile(const char *name) const;
	// Streams one entry into out, checked; false with the reason (out may have got part of it).
	bool extract(const String &name, Stream &out, String *error = nullptr) const;
	// Reads every entry through and checks it.
	bool verify(String *error = nullptr) const;

private:
	PackageOvkReader(String path, int fd);
	bool load(String &error);
	bool readAt(uint64_t offset, void *data, size_t size) const;
	bool extract(const FileInfo &file, Stream &out, String &error) const;

	String path_;
	int fd_ = -1;
	uint64_t file_size_ = 0;
	std::vector<FileInfo> files_;
	std::unordered_map<std::string, int> index_;
};

} // namespace Orvanta
