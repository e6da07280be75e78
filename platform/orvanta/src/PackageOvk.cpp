#include "OvkFormat.h"

#include <Orvanta/Compress.h>
#include <Orvanta/PackageOvk.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace Orvanta
{

namespace
{

String systemError(const char *what, int code)
{
	return String::format("%s: %s", what, std::strerror(code));
}

// rename() would silently replace a file that appeared at the path meanwhile.
int renameNoReplace(const char *from, const char *to)
{
	if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
		return 0;
	if (errno != EINVAL && errno != ENOSYS)
		return errno;
	// File systems without RENAME_NOREPLACE: link() refuses an existing target just the same.
	if (::link(from, to) != 0)
		return errno;
	::unlink(from);
	return 0;
}

} // namespace

Ptr<PackageOvk> PackageOvk::create(int compression, int level)
{
	return std::make_shared<PackageOvk>(compression, level);
}

PackageOvk::PackageOvk(int compression, int level)
	: method_(compression == COMPRESSION_ZLIB ? ovk::METHOD_ZLIB
			: compression == COMPRESSION_LZ4 ? ovk::METHOD_LZ4
											 : ovk::METHOD_STORED),
	  level_(level >= 1 && level <= 9 ? level : 6)
{
}

PackageOvk::~PackageOvk()
{
	discard();
}

bool PackageOvk::createPackage(const char *path)
{
	discard();
	failed_ = false;
	error_.clear();
	if (!path || !*path)
		return fail("no archive path");
	path_ = String(path);
	if (::access(path, F_OK) == 0)
		return fail(String::format("\"%s\" already exists", path));

	// Beside the archive, so the final rename stays on one file system and cannot be half done.
	const String folder = String::pathname(path_);
	const String name = String::basename(path_);
	std::random_device seed;
	std::mt19937 random(seed());
	for (int attempt = 0; attempt < 100 && !file_.isOpened(); attempt++)
	{
		temporary_path_ = folder + String::format(".%s.%08x.tmp", name.get(), static_cast<unsigned>(random()));
		errno = 0;
		if (!file_.open(temporary_path_, "wbx") && errno != EEXIST)
			break;
	}
	if (!file_.isOpened())
	{
		const int code = errno;
		temporary_path_.clear();
		return fail(systemError(String::format("Can't create \"%s\"", path).get(), code));
	}
	// The header is written last; zeros until then make an unfinished archive unreadable.
	unsigned char zeros[ovk::HEADER_SIZE] = {};
	position_ = 0;
	return writeBytes(zeros, sizeof(zeros));
}

bool PackageOvk::writeFile(const char *name, const unsigned char *data, size_t size)
{
	if (!beginFile(name))
		return false;
	if (size > 0 && !appendFile(data, size))
	{
		cancelFile();
		return false;
	}
	return endFile();
}

bool PackageOvk::beginFile(const char *name)
{
	if (failed_ || !file_.isOpened())
		return fail(error_.empty() ? String("the archive is not open") : error_);
	if (in_entry_)
		return refuse("an entry is still open");
	const size_t size = name ? std::strlen(name) : 0;
	if (!ovk::isValidName(name, size))
		return refuse(String::format("invalid entry name \"%s\"", name ? name : ""));
	if (count_ == UINT32_MAX)
		return refuse("the archive is full");
	if (names_.count(std::string(name, size)) != 0)
		return refuse(String::format("entry \"%s\" is already in the archive", name));
	in_entry_ = true;
	entry_name_.assign(name, size);
	entry_offset_ = position_;
	entry_size_ = 0;
	entry_crc_ = 0;
	block_used_ = 0;
	return true;
}

bool PackageOvk::appendFile(const void *data, size_t size)
{
	if (failed_ || !in_entry_)
		return failed_ ? false : refuse("no entry is open");
	if (size == 0)
		return true;
	if (!data)
		return refuse("no data");
	entry_crc_ = Compress::crc32(data, size, entry_crc_);
	entry_size_ += size;
	if (method_ == ovk::METHOD_STORED)
		return writeBytes(data, size);

	const unsigned char *bytes = static_cast<const unsigned char *>(data);
	if (block_.size() < ovk::BLOCK_SIZE)
		block_.resize(ovk::BLOCK_SIZE);
	while (size > 0)
	{
		const size_t take = std::min(size, static_cast<size_t>(ovk::BLOCK_SIZE) - block_used_);
		std::memcpy(block_.data() + block_used_, bytes, take);
		block_used_ += take;
		bytes += take;
		size -= take;
		if (block_used_ == ovk::BLOCK_SIZE && !flushBlock())
			return false;
	}
	return true;
}

bool PackageOvk::flushBlock()
{
	if (block_used_ == 0)
		return true;
	const size_t bound = method_ == ovk::METHOD_ZLIB ? Compress::zlibSize(block_used_) : Compress::lz4Size(block_used_);
	if (packed_.size() < bound + ovk::BLOCK_HEADER_SIZE)
		packed_.resize(bound + ovk::BLOCK_HEADER_SIZE);
	unsigned char *out = packed_.data() + ovk::BLOCK_HEADER_SIZE;
	size_t stored = method_ == ovk::METHOD_ZLIB ? Compress::zlibCompress(block_.data(), block_used_, out, bound, level_)
												: Compress::lz4Compress(block_.data(), block_used_, out, bound);
	// A block that does not shrink is kept as it is; the reader knows it by its equal sizes.
	if (stored == 0 || stored >= block_used_)
	{
		std::memcpy(out, block_.data(), block_used_);
		stored = block_used_;
	}
	ovk::putU32(packed_.data(), static_cast<uint32_t>(block_used_));
	ovk::putU32(packed_.data() + 4, static_cast<uint32_t>(stored));
	block_used_ = 0;
	return writeBytes(packed_.data(), ovk::BLOCK_HEADER_SIZE + stored);
}

bool PackageOvk::endFile()
{
	if (failed_ || !in_entry_)
		return failed_ ? false : refuse("no entry is open");
	if (method_ != ovk::METHOD_STORED && !flushBlock())
		return false;
	ovk::Record record;
	record.name = String(entry_name_);
	record.method = static_cast<uint8_t>(method_);
	record.crc = entry_crc_;
	record.offset = entry_offset_;
	record.stored_size = position_ - entry_offset_;
	record.size = entry_size_;
	ovk::appendRecord(record, directory_);
	names_.insert(entry_name_);
	count_++;
	in_entry_ = false;
	return true;
}

void PackageOvk::cancelFile()
{
	if (!in_entry_)
		return;
	in_entry_ = false;
	block_used_ = 0;
	if (failed_ || position_ == entry_offset_)
		return;
	if (!file_.flush() || !file_.truncate(entry_offset_) || !file_.seekSet(entry_offset_))
	{
		fail(systemError("Can't drop a cancelled entry", errno));
		return;
	}
	position_ = entry_offset_;
}

bool PackageOvk::close()
{
	if (!file_.isOpened())
		return fail(error_.empty() ? String("the archive is not open") : error_);
	if (failed_)
		return false;
	if (in_entry_)
	{
		discard();
		return fail("an entry was still open");
	}
	ovk::Header header;
	header.directory_offset = position_;
	header.directory_size = directory_.size();
	header.count = count_;
	header.directory_crc = Compress::crc32(directory_.data(), directory_.size());
	unsigned char bytes[ovk::HEADER_SIZE];
	ovk::encodeHeader(header, bytes);
	if (!writeBytes(directory_.data(), directory_.size()))
		return false;
	errno = 0;
	if (!file_.seekSet(0) || file_.write(bytes, sizeof(bytes)) != sizeof(bytes) ||
		!(sync_on_close_ ? file_.sync() : file_.flush()))
		return fail(systemError("Can't finish the archive", errno != 0 ? errno : EIO));
	errno = 0;
	if (!file_.close())
		return fail(systemError("Can't finish the archive", errno != 0 ? errno : EIO));
	const int code = renameNoReplace(temporary_path_.get(), path_.get());
	if (code != 0)
		return fail(systemError(String::format("Can't put the archive at \"%s\"", path_.get()).get(), code));
	temporary_path_.clear();
	directory_.clear();
	names_.clear();
	return true;
}

void PackageOvk::discard()
{
	file_.close();
	if (!temporary_path_.empty())
		::unlink(temporary_path_.get());
	temporary_path_.clear();
	in_entry_ = false;
	block_used_ = 0;
	directory_.clear();
	names_.clear();
	count_ = 0;
	position_ = 0;
}

bool PackageOvk::fail(const String &reason)
{
	error_ = reason;
	if (!failed_)
	{
		failed_ = true;
		discard();
	}
	return false;
}

bool PackageOvk::refuse(const String &reason)
{
	error_ = reason;
	return false;
}

bool PackageOvk::writeBytes(const void *data, size_t size)
{
	errno = 0;
	if (file_.write(data, size) != size)
		return fail(systemError(String::format("Can't write \"%s\"", path_.get()).get(), errno != 0 ? errno : EIO));
	position_ += size;
	return true;
}

} // namespace Orvanta
