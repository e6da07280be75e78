#include <packages/PackageImpl.h>

#include "ArchiveReader.h"
#include "PackageError.h"
#include "StreamStateGuard.h"

#include <Orvanta/Compress.h>
#include <Orvanta/File.h>
#include <Orvanta/Log.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

bool PackageImpl::readFile(int num, void *data, uint64_t size)
{
	return read_entry(num, data, size, mode_ == MODE_LOADED ? loaded_.get() : nullptr);
}

bool PackageImpl::read_entry(int num, void *data, uint64_t size, Orvanta::File *open)
{
	if (num < 0 || num >= files_.size() || mode_ == MODE_CLOSED)
	{
		Orvanta::Log::error("PackageImpl::readFile(): invalid file num\n");
		return false;
	}
	Orvanta::File reopened;
	const bool given = open && open->isOpened();
	if (!given && !reopened.open(current_path(), "rb"))
	{
		Orvanta::Log::error("PackageImpl::readFile() can't open \"%s\" file\n", current_path().get());
		return false;
	}
	Orvanta::File &file = given ? *open : reopened;
	return read_entry_from(file, stream_, num, data, size, true);
}

bool PackageImpl::openFile(Orvanta::File &file) const
{
	return file.open(current_path(), "rb");
}

bool PackageImpl::readFileWith(Orvanta::File &file, ScramblingStream &stream, int num, void *data, uint64_t size)
{
	if (num < 0 || num >= files_.size() || mode_ != MODE_LOADED || !file.isOpened())
		return false;
	return read_entry_from(file, stream, num, data, size, false);
}

bool PackageImpl::read_entry_from(
	Orvanta::File &file, ScramblingStream &stream, int num, void *data, uint64_t size, bool report)
{
	if (magic_ == MAGIC_03)
		return read_file_03(file, stream, num, data, size, report);
	return read_file_block(file, stream, num, data, size, magic_ == MAGIC_04 ? 4 : 5, report);
}

bool PackageImpl::read_file_block(
	Orvanta::File &file, ScramblingStream &stream, int num, void *data, uint64_t size, int version, bool report)
{
	const FileEntry &entry = files_[num];
	const char *const fn = version == 5 ? "PackageImpl::read_file_05()" : "PackageImpl::read_file_04()";
	const char *const suffix = version == 5 ? "_05()" : "()";
	StreamStateGuard guard(stream);
	try
	{
		if (size != entry.size)
			throw PackageError(std::string(fn) + ": bad buffer size\n");
		const bool coded = compression_ != COMPRESSION_NONE || stream.hasPassword();
		const uint64_t header = (version == 5 ? 16 : 8) + (coded ? 4 : 0);
		// The window ends where load found the block to end.
		ArchiveReader reader(file, entry.offset + header + entry.stored_size);
		const std::string reader_name = compression_ != COMPRESSION_NONE ? "PackageImpl::read_compressed_data"
			: stream.hasPassword()                                      ? "PackageImpl::read_data"
																		 : "PackageImpl::read_data_no_xor";
		const std::string eof = reader_name + suffix + ": end of file\n";
		if (!reader.seek(entry.offset))
			throw PackageError(eof);
		stream.setState(entry.start);
		const uint64_t first = version == 5 ? read_ullong(reader, stream) : read_int(reader, stream);
		const uint64_t second = version == 5 ? read_ullong(reader, stream) : read_int(reader, stream);
		if (first != second)
			throw PackageError(reader_name + suffix + ": bad data size\n");

		if (compression_ != COMPRESSION_NONE)
		{
			if (first != entry.stored_size)
				throw PackageError(std::string(fn) + ": bad data size\n");
			const uint32_t crc = read_int(reader, stream);
			// Filled whole by the read: not zeroed first.
			const size_t packed_size = static_cast<size_t>(first);
			const std::unique_ptr<unsigned char[]> packed(new unsigned char[packed_size]);
			if (!reader.read(packed.get(), packed_size))
				throw PackageError(eof);
			stream.beginRun();
			stream.decodeData(packed.get(), packed_size);
			if (Orvanta::Compress::crc32(packed.get(), packed_size) != crc)
				throw PackageError(reader_name + suffix + ": CRC error\n");
			const bool ok = compression_ == COMPRESSION_ZLIB
				? Orvanta::Compress::zlibDecompress(packed.get(), packed_size, data, size)
				: Orvanta::Compress::lz4Decompress(packed.get(), packed_size, data, size);
			if (!ok)
				throw PackageError(std::string(fn) + ": can't decompress file\n");
		}
		else
		{
			if (first != size)
				throw PackageError(reader_name + suffix + ": bad data size\n");
			const uint32_t crc = stream.hasPassword() ? read_int(reader, stream) : 0;
			if (!reader.read(data, static_cast<size_t>(size)))
				throw PackageError(eof);
			if (stream.hasPassword())
			{
				unsigned char *bytes = static_cast<unsigned char *>(data);
				stream.beginRun();
				stream.decodeData(bytes, static_cast<size_t>(size));
				if (Orvanta::Compress::crc32(bytes, static_cast<size_t>(size)) != crc)
					throw PackageError(reader_name + suffix + ": CRC error\n");
			}
		}
		return true;
	}
	catch (const std::exception &error)
	{
		if (report)
			Orvanta::Log::error("%s%s: can't read \"%s\" file\n", package_failure_text(error), fn, entry.name.get());
	}
	return false;
}

bool PackageImpl::read_file_03(
	Orvanta::File &file, ScramblingStream &stream, int num, void *data, uint64_t size, bool report)
{
	const FileEntry &entry = files_[num];
	StreamStateGuard guard(stream);
	try
	{
		if (size != entry.size)
			throw PackageError("PackageImpl::read_file_03(): bad buffer size\n");
		ArchiveReader reader(file, entry.offset + 12 + entry.stored_size);
		if (!reader.seek(entry.offset))
			throw PackageError("PackageImpl::read_compressed_data(): end of file\n");
		stream.setState(entry.start);
		const uint32_t first = read_int(reader, stream);
		if (read_int(reader, stream) != first || first != entry.stored_size)
			throw PackageError("PackageImpl::read_compressed_data(): bad data size\n");
		const uint32_t crc = read_int(reader, stream);
		std::vector<unsigned char> packed(first);
		if (!reader.read(packed.data(), packed.size()))
			throw PackageError("PackageImpl::read_compressed_data(): end of file\n");
		stream.beginRun();
		stream.decodeData(packed.data(), packed.size());
		if (Orvanta::Compress::crc32(packed.data(), packed.size()) != crc)
			throw PackageError("PackageImpl::read_compressed_data(): CRC error\n");
		if (!Orvanta::Compress::zlibDecompress(packed.data(), packed.size(), data, size))
			throw PackageError("PackageImpl::read_file_03(): can't decompress file\n");
		return true;
	}
	catch (const std::exception &error)
	{
		if (report)
			Orvanta::Log::error("%sPackageImpl::read_file_03(): can't read \"%s\" file\n", package_failure_text(error),
				entry.name.get());
	}
	return false;
}
