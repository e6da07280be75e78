#include <packages/PackageImpl.h>

#include "ArchiveReader.h"
#include "PackageError.h"

#include <Orvanta/Compress.h>
#include <Orvanta/Dir.h>
#include <Orvanta/File.h>
#include <Orvanta/Log.h>

#include <cstring>
#include <memory>

PackageImpl::PackageImpl(const char *password, int compression)
	: compression_(compression)
{
	stream_.setPassword(password);
}

PackageImpl::~PackageImpl()
{
	close();
}

bool PackageImpl::create(const char *name)
{
	if (mode_ != MODE_CLOSED || !name || !*name)
	{
		Orvanta::Log::error("PackageImpl::create() can't create \"%s\" file\n", name ? name : "");
		return false;
	}
	name_ = Orvanta::String(name);
	magic_ = MAGIC_05;
	try
	{
		Orvanta::File file;
		working_ = create_working_file(file);
		if (!file.writeUInt(magic_) || !file.writeUInt(static_cast<uint32_t>(compression_)) || !file.close())
		{
			Orvanta::Dir::remove(working_.get());
			throw PackageError("");
		}
	}
	catch (const std::exception &)
	{
		working_.clear();
		Orvanta::Log::error("PackageImpl::create() can't create \"%s\" file\n", name);
		return false;
	}
	mode_ = MODE_WRITING;
	return true;
}

bool PackageImpl::load(const char *name)
{
	if (mode_ != MODE_CLOSED)
	{
		Orvanta::Log::error("PackageImpl::load(): the archive is already open\n");
		return false;
	}
	name_ = Orvanta::String(name ? name : "");
	auto loaded = std::make_unique<Orvanta::File>();
	Orvanta::File &file = *loaded;
	if (!file.open(name_, "rb"))
	{
		Orvanta::Log::error("PackageImpl::load() can't open \"%s\" file\n", name_.get());
		return false;
	}
	uint32_t magic = 0;
	file.readUInt(magic);
	bool ok = false;
	if (magic == MAGIC_03 || magic == MAGIC_04 || magic == MAGIC_05)
	{
		magic_ = magic;
		ok = magic == MAGIC_03 ? load_03(file) : magic == MAGIC_04 ? load_04(file) : load_05(file);
	}
	else
		Orvanta::Log::error("PackageImpl::load(): wrong magic 0x%x in \"%s\" file\n", magic, name_.get());
	if (!ok)
	{
		clear_entries();
		return false;
	}
	loaded_ = std::move(loaded);
	mode_ = MODE_LOADED;
	return true;
}

bool PackageImpl::close()
{
	stream_.reset();
	bool ok = true;
	if (mode_ == MODE_WRITING)
	{
		ok = write_header(magic_ == MAGIC_04 ? 4 : 5);
		if (ok && !Orvanta::Dir::rename(working_.get(), name_.get()))
		{
			Orvanta::Log::error("PackageImpl::close(): can't rename \"%s\" to \"%s\"\n", working_.get(), name_.get());
			ok = false;
		}
		if (!ok)
			Orvanta::Dir::remove(working_.get());
	}
	mode_ = MODE_CLOSED;
	loaded_.reset();
	stream_.reset();
	working_.clear();
	clear_entries();
	return ok;
}

void PackageImpl::discard()
{
	if (mode_ == MODE_WRITING)
		Orvanta::Dir::remove(working_.get());
	mode_ = MODE_CLOSED;
	loaded_.reset();
	stream_.reset();
	working_.clear();
	clear_entries();
}

const char *PackageImpl::getFileName(int num) const
{
	return num >= 0 && num < files_.size() ? files_[num].name.get() : nullptr;
}

uint64_t PackageImpl::getFileSize(int num) const
{
	return num >= 0 && num < files_.size() ? files_[num].size : 0;
}

int PackageImpl::findFile(const char *name) const
{
	return index_.value(Orvanta::String(name ? name : ""), -1);
}

bool PackageImpl::isSafeRelativePath(const char *path)
{
	if (!path || !*path || path[0] == '/' || std::strchr(path, '\\'))
		return false;
	// "C:..." would name a drive on Windows.
	if (((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z')) && path[1] == ':')
		return false;
	for (const char *part = path;;)
	{
		const char *slash = std::strchr(part, '/');
		const size_t length = slash ? static_cast<size_t>(slash - part) : std::strlen(part);
		if (length == 0 || (length == 1 && part[0] == '.') || (length == 2 && part[0] == '.' && part[1] == '.'))
			return false;
		if (!slash)
			return true;
		part = slash + 1;
	}
}

void PackageImpl::clear_entries()
{
	files_.clear();
	index_.clear();
	directory_offset_ = 0;
}

void PackageImpl::append_entry(const FileEntry &entry)
{
	index_.append(entry.name, files_.size());
	files_.append(entry);
}

uint32_t PackageImpl::read_int(ArchiveReader &reader)
{
	return read_int(reader, stream_);
}

uint64_t PackageImpl::read_ullong(ArchiveReader &reader)
{
	return read_ullong(reader, stream_);
}

uint32_t PackageImpl::read_int(ArchiveReader &reader, ScramblingStream &stream)
{
	unsigned char bytes[4];
	if (!reader.read(bytes, sizeof(bytes)))
		throw PackageError("PackageImpl::read_int(): end of file\n");
	return stream.decodeInt(bytes);
}

uint64_t PackageImpl::read_ullong(ArchiveReader &reader, ScramblingStream &stream)
{
	unsigned char bytes[8];
	if (!reader.read(bytes, sizeof(bytes)))
		throw PackageError("PackageImpl::read_ullong(): end of file\n");
	return stream.decodeULong(bytes);
}

bool PackageImpl::read_string(ArchiveReader &reader, Orvanta::String &text)
{
	unsigned char coded[4];
	if (!reader.read(coded, sizeof(coded)))
		return false;
	const uint32_t crc = stream_.decodeInt(coded);
	char buffer[MAX_NAME_LENGTH + 1];
	stream_.beginRun();
	for (int length = 0; length <= MAX_NAME_LENGTH; length++)
	{
		unsigned char byte;
		if (!reader.read(&byte, 1))
			return false;
		buffer[length] = static_cast<char>(stream_.decodeStringByte(byte));
		if (buffer[length] == 0)
		{
			if (Orvanta::Compress::crc32(buffer, static_cast<size_t>(length)) != crc)
				return false;
			text = Orvanta::String(buffer, static_cast<size_t>(length));
			return true;
		}
	}
	return false;
}

void PackageImpl::write_int(std::string &out, uint32_t value)
{
	unsigned char bytes[4];
	stream_.encodeInt(value, bytes);
	out.append(reinterpret_cast<const char *>(bytes), sizeof(bytes));
}

void PackageImpl::write_ullong(std::string &out, uint64_t value)
{
	unsigned char bytes[8];
	stream_.encodeULong(value, bytes);
	out.append(reinterpret_cast<const char *>(bytes), sizeof(bytes));
}
