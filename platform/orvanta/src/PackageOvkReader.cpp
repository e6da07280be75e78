#include "OvkFormat.h"

#include <Orvanta/Compress.h>
#include <Orvanta/PackageOvkReader.h>
#include <Orvanta/RegularFile.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvanta
{

namespace
{

// Collects an entry into memory for Mount::read.
class StringSink : public Stream
{
public:
	explicit StringSink(std::string &bytes) : bytes_(bytes) {}
	size_t read(void *, size_t) override { return 0; }
	size_t write(const void *data, size_t size) override
	{
		bytes_.append(static_cast<const char *>(data), size);
		return size;
	}

private:
	std::string &bytes_;
};

// Discards what it is given: verify() only needs the checks.
class NullSink : public Stream
{
public:
	size_t read(void *, size_t) override { return 0; }
	size_t write(const void *, size_t size) override { return size; }
};

} // namespace

Ptr<PackageOvkReader> PackageOvkReader::open(const char *path, String *error)
{
	String reason;
	const int fd = openRegularFile(path, O_RDONLY, &reason);
	if (fd < 0)
		reason = String::format("Can't open \"%s\": %s", path ? path : "", reason.get());
	Ptr<PackageOvkReader> reader;
	if (fd >= 0)
	{
		reader.reset(new PackageOvkReader(String(path), fd));
		if (!reader->load(reason))
		{
			reason = String::format("\"%s\": %s", path, reason.get());
			reader.reset();
		}
	}
	if (error)
		*error = reader ? String() : reason;
	return reader;
}

PackageOvkReader::PackageOvkReader(String path, int fd) : path_(std::move(path)), fd_(fd)
{
}

PackageOvkReader::~PackageOvkReader()
{
	if (fd_ >= 0)
		::close(fd_);
}

bool PackageOvkReader::load(String &error)
{
	struct stat info;
	if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))
	{
		error = "not a regular file";
		return false;
	}
	file_size_ = static_cast<uint64_t>(info.st_size);
	unsigned char bytes[ovk::HEADER_SIZE];
	if (file_size_ < ovk::HEADER_SIZE || !readAt(0, bytes, sizeof(bytes)))
	{
		error = "truncated (no complete header)";
		return false;
	}
	ovk::Header header;
	if (!ovk::decodeHeader(bytes, header, error))
		return false;
	// The directory ends the file exactly: anything else is a cut or padded file.
	if (header.directory_offset < ovk::HEADER_SIZE || header.directory_offset > file_size_ ||
		header.directory_size > file_size_ - header.directory_offset)
	{
		error = header.directory_offset == 0 ? "unfinished (no directory)" : "truncated (the directory lies past the end)";
		return false;
	}
	if (header.directory_size != file_size_ - header.directory_offset)
	{
		error = "damaged (the directory does not end the file)";
		return false;
	}
	if (header.directory_size > ovk::MAX_DIRECTORY_SIZE ||
		header.count > header.directory_size / (ovk::RECORD_SIZE + 1))
	{
		error = "damaged (directory size and entry count disagree)";
		return false;
	}
	std::string directory(static_cast<size_t>(header.directory_size), '\0');
	if (!readAt(header.directory_offset, &directory[0], directory.size()))
	{
		error = "can't read the directory";
		return false;
	}
	if (Compress::crc32(directory.data(), directory.size()) != header.directory_crc)
	{
		error = "damaged directory (CRC mismatch)";
		return false;
	}
	files_.reserve(header.count);
	size_t pos = 0;
	for (uint32_t i = 0; i < header.count; i++)
	{
		ovk::Record record;
		if (!ovk::decodeRecord(directory, pos, record, error))
			return false;
		const uint64_t data_end = header.directory_offset;
		if (record.offset < ovk::HEADER_SIZE || record.offset > data_end || record.stored_size > data_end - record.offset)
		{
			error = String::format("entry \"%s\" lies outside the data area", record.name.get());
			return false;
		}
		// A compressed block holds at least one plain byte in at least 9 stored bytes (its header and one).
		const uint64_t max_blocks = record.stored_size / (ovk::BLOCK_HEADER_SIZE + 1);
		const bool sizes_fit = record.method == ovk::METHOD_STORED
			? record.size == record.stored_size
			: (record.size == 0) == (record.stored_size == 0) && record.size <= max_blocks * ovk::BLOCK_SIZE;
		if (!sizes_fit)
		{
			error = String::format("entry \"%s\" has inconsistent sizes", record.name.get());
			return false;
		}
		if (!index_.emplace(record.name.str(), static_cast<int>(files_.size())).second)
		{
			error = String::format("entry \"%s\" appears twice", record.name.get());
			return false;
		}
		FileInfo file;
		file.name = record.name;
		file.compression = record.method;
		file.crc = record.crc;
		file.offset = record.offset;
		file.stored_size = record.stored_size;
		file.size = record.size;
		files_.push_back(std::move(file));
	}
	if (pos != directory.size())
	{
		error = "damaged (bytes after the last directory entry)";
		return false;
	}
	return true;
}

Vector<Mount::Entry> PackageOvkReader::getEntries() const
{
	Vector<Entry> entries;
	entries.reserve(static_cast<int>(files_.size()));
	for (const FileInfo &file : files_)
		entries.append(Entry{file.name, OGUID(), static_cast<long long>(file.size)});
	return entries;
}

int PackageOvkReader::findFile(const char *name) const
{
	auto it = index_.find(name ? std::string(name) : std::string());
	return it == index_.end() ? -1 : it->second;
}

bool PackageOvkReader::read(const String &path, std::string &bytes, String *error) const
{
	bytes.clear();
	const int index = findFile(path.get());
	String reason;
	if (index < 0)
		reason = String::format("\"%s\" is not in the archive \"%s\"", path.get(), path_.get());
	else
	{
		const FileInfo &file = files_[static_cast<size_t>(index)];
		// A stored entry's size is real bytes of the file; a compressed one grows as it decodes.
		if (file.compression == ovk::METHOD_STORED)
			bytes.reserve(static_cast<size_t>(file.size));
		StringSink sink(bytes);
		if (extract(file, sink, reason))
			return true;
		bytes.clear();
	}
	if (error)
		*error = reason;
	return false;
}

bool PackageOvkReader::extract(const String &name, Stream &out, String *error) const
{
	const int index = findFile(name.get());
	String reason;
	if (index < 0)
		reason = String::format("\"%s\" is not in the archive \"%s\"", name.get(), path_.get());
	else if (extract(files_[static_cast<size_t>(index)], out, reason))
		return true;
	if (error)
		*error = reason;
	return false;
}

bool PackageOvkReader::verify(String *error) const
{
	NullSink sink;
	for (const FileInfo &file : files_)
	{
		String reason;
		if (!extract(file, sink, reason))
		{
			if (error)
				*error = reason;
			return false;
		}
	}
	return true;
}

bool PackageOvkReader::readAt(uint64_t offset, void *data, size_t size) const
{
	unsigned char *bytes = static_cast<unsigned char *>(data);
	while (size > 0)
	{
		const ssize_t got = ::pread(fd_, bytes, size, static_cast<off_t>(offset));
		if (got < 0 && errno == EINTR)
			continue;
		if (got <= 0)
			return false;
		bytes += got;
		offset += static_cast<uint64_t>(got);
		size -= static_cast<size_t>(got);
	}
	return true;
}

bool PackageOvkReader::extract(const FileInfo &file, Stream &out, String &error) const
{
	std::vector<unsigned char> stored_block;
	std::vector<unsigned char> plain_block;
	uint64_t position = file.offset;
	const uint64_t end = file.offset + file.stored_size;
	uint64_t produced = 0;
	uint32_t crc = 0;
	const auto damaged = [&](const char *what) {
		error = String::format("entry \"%s\" of \"%s\" is damaged (%s)", file.name.get(), path_.get(), what);
		return false;
	};
	while (position < end)
	{
		size_t plain = 0;
		size_t stored = 0;
		if (file.compression == ovk::METHOD_STORED)
		{
			plain = stored = static_cast<size_t>(std::min<uint64_t>(end - position, ovk::BLOCK_SIZE));
		}
		else
		{
			unsigned char header[ovk::BLOCK_HEADER_SIZE];
			if (end - position < sizeof(header) || !readAt(position, header, sizeof(header)))
				return damaged("a block header is cut");
			position += sizeof(header);
			plain = ovk::getU32(header);
			stored = ovk::getU32(header + 4);
			if (plain == 0 || plain > ovk::BLOCK_SIZE || stored == 0 || stored > plain || stored > end - position ||
				plain > file.size - produced)
				return damaged("a block has impossible sizes");
		}
		stored_block.resize(stored);
		if (!readAt(position, stored_block.data(), stored))
			return damaged("the file ends early");
		position += stored;
		const unsigned char *bytes = stored_block.data();
		if (stored < plain)
		{
			plain_block.resize(plain);
			const bool ok = file.compression == ovk::METHOD_ZLIB
				? Compress::zlibDecompress(stored_block.data(), stored, plain_block.data(), plain)
				: Compress::lz4Decompress(stored_block.data(), stored, plain_block.data(), plain);
			if (!ok)
				return damaged("a block does not decode");
			bytes = plain_block.data();
		}
		crc = Compress::crc32(bytes, plain, crc);
		produced += plain;
		if (out.write(bytes, plain) != plain)
		{
			error = String::format("can't write entry \"%s\" out", file.name.get());
			return false;
		}
	}
	if (produced != file.size)
		return damaged("its blocks do not add up to its size");
	if (crc != file.crc)
		return damaged("CRC mismatch");
	return true;
}

} // namespace Orvanta
