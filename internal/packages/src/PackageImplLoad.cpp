#include <packages/PackageImpl.h>

#include "ArchiveReader.h"
#include "PackageError.h"

#include <Orvanta/Compress.h>
#include <Orvanta/File.h>
#include <Orvanta/Log.h>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace
{

// The bytes in front of a block's payload: two sizes, then a CRC unless the payload is stored raw.
uint64_t block_header_size(int version, bool coded)
{
	return (version == 5 ? 16 : 8) + (coded ? 4 : 0);
}

uint64_t max_plain_size(int compression, uint64_t stored)
{
	if (compression == PackageImpl::COMPRESSION_NONE)
		return stored;
	// Every code but zlib's reads as LZ4.
	return compression == PackageImpl::COMPRESSION_ZLIB ? Orvanta::Compress::zlibMaxPlainSize(stored)
														: Orvanta::Compress::lz4MaxPlainSize(stored);
}

} // namespace

bool PackageImpl::load_04(Orvanta::File &file)
{
	return load_directory(file, 4);
}

bool PackageImpl::load_05(Orvanta::File &file)
{
	return load_directory(file, 5);
}

// Reads a name; the first name of a directory gets one more try without the password, so an
// archive written without one opens with any.
bool PackageImpl::read_first_string(ArchiveReader &reader, uint64_t position, Orvanta::String &name)
{
	if (read_string(reader, name))
		return true;
	if (!files_.empty() || !stream_.hasPassword())
		return false;
	stream_.setPassword(nullptr);
	stream_.reset();
	return reader.seek(position) && read_string(reader, name);
}

bool PackageImpl::load_directory(Orvanta::File &file, int version)
{
	const char *const fn = version == 5 ? "PackageImpl::load_05()" : "PackageImpl::load_04()";
	// A short field reads as zeros, so a bad code is reported even for a file cut inside it.
	unsigned char code_bytes[4] = {0, 0, 0, 0};
	file.read(code_bytes, sizeof(code_bytes));
	const uint32_t code = code_bytes[0] | code_bytes[1] << 8 | code_bytes[2] << 16 | uint32_t(code_bytes[3]) << 24;
	if (code >= 3)
	{
		Orvanta::Log::error("%s: wrong compression type %d\n", fn, static_cast<int>(code));
		return false;
	}
	compression_ = static_cast<int>(code);

	const std::string wrong_header = std::string(fn) + ": wrong header\n";
	try
	{
		const uint64_t size = file.getSize();
		if (size < 16)
			throw PackageError(wrong_header);
		ArchiveReader reader(file, size);
		uint64_t directory = 0;
		if (!reader.seek(size - 8) || !file.readULong(directory))
			throw PackageError(wrong_header);
		if (directory == 0)
			return true;
		// The directory lies between the header and the trailer.
		if (directory < 8 || directory > size - 8)
			throw PackageError(wrong_header);
		reader.setEnd(size - 8);
		if (!reader.seek(directory))
			throw PackageError(wrong_header);

		uint32_t chain = stream_.getState();
		std::vector<std::pair<uint64_t, uint64_t>> extents;
		while (reader.remaining() > 0)
		{
			FileEntry entry;
			const uint64_t position = reader.position();
			if (!(files_.empty() ? read_first_string(reader, position, entry.name) : read_string(reader, entry.name)))
				throw PackageError(std::string(fn) + ": can't read string\n");
			if (version == 5)
			{
				entry.size = read_ullong(reader);
				entry.stored_size = read_ullong(reader);
			}
			else
			{
				const int32_t plain = static_cast<int32_t>(read_int(reader));
				const int32_t stored = static_cast<int32_t>(read_int(reader));
				if (plain < 0 || stored < 0)
					throw PackageError(wrong_header);
				entry.size = static_cast<uint64_t>(plain);
				entry.stored_size = static_cast<uint64_t>(stored);
			}
			entry.offset = read_ullong(reader);

			// Every block lies whole between the header and the directory, without wrapping around.
			const uint64_t header =
				block_header_size(version, compression_ != COMPRESSION_NONE || stream_.hasPassword());
			if (entry.offset < 8 || entry.offset > directory || header > directory - entry.offset ||
				entry.stored_size > directory - entry.offset - header)
				throw PackageError(wrong_header);
			if (entry.size > max_plain_size(compression_, entry.stored_size) ||
				(compression_ == COMPRESSION_NONE && entry.size != entry.stored_size))
				throw PackageError(std::string(fn) + ": wrong file size\n");
			extents.emplace_back(entry.offset, entry.offset + header + entry.stored_size);

			entry.start = chain;
			append_entry(entry);
			chain = stream_.advance(chain);
		}
		std::sort(extents.begin(), extents.end());
		for (size_t i = 1; i < extents.size(); i++)
			if (extents[i].first < extents[i - 1].second)
				throw PackageError(std::string(fn) + ": overlapping blocks\n");
		directory_offset_ = directory;
		stream_.reset();
		return true;
	}
	catch (const std::exception &error)
	{
		Orvanta::Log::error("%s%s: can't load file\n", package_failure_text(error), fn);
	}
	close();
	return false;
}

bool PackageImpl::load_03(Orvanta::File &file)
{
	try
	{
		const uint64_t size = file.getSize();
		ArchiveReader reader(file, size);
		if (!reader.seek(4))
			throw PackageError("PackageImpl::load_03(): can't read string\n");
		while (reader.remaining() > 0)
		{
			FileEntry entry;
			const uint64_t position = reader.position();
			if (!(files_.empty() ? read_first_string(reader, position, entry.name) : read_string(reader, entry.name)))
				throw PackageError("PackageImpl::load_03(): can't read string\n");
			entry.size = read_int(reader);
			// The block is coded from here, and the next record goes on from here too.
			entry.start = stream_.getState();
			entry.offset = reader.position();
			const uint32_t stored = read_int(reader);
			if (read_int(reader) != stored)
				throw PackageError("PackageImpl::load_03(): bad file size\n");
			stream_.setState(entry.start);
			entry.stored_size = stored;
			if (uint64_t(stored) + 4 > reader.remaining() ||
				entry.size > Orvanta::Compress::zlibMaxPlainSize(entry.stored_size))
				throw PackageError("PackageImpl::load_03(): bad file size\n");
			reader.seek(reader.position() + 4 + stored);
			append_entry(entry);
		}
		return true;
	}
	catch (const std::exception &error)
	{
		Orvanta::Log::error("%sPackageImpl::load_03(): can't load file\n", package_failure_text(error));
	}
	close();
	return false;
}
