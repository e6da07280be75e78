#include <packages/PackageImpl.h>

#include "PackageError.h"
#include "StreamStateGuard.h"

#include <Orvanta/Compress.h>
#include <Orvanta/Dir.h>
#include <Orvanta/File.h>
#include <Orvanta/Log.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{

const size_t COPY_CHUNK = 1 << 20;

} // namespace

Orvanta::String PackageImpl::create_working_file(Orvanta::File &file) const
{
	static std::atomic<unsigned> counter{0};
	// Hidden, so that a scan of the folder never takes it for an asset while it grows.
	const Orvanta::String prefix = Orvanta::String::pathname(name_) + "." + Orvanta::String::basename(name_);
	for (int attempt = 0; attempt < 100; attempt++)
	{
		const Orvanta::String candidate =
			Orvanta::String::format("%s.%d.%u.part", prefix.get(), static_cast<int>(::getpid()), counter++);
		if (file.open(candidate, "wbx"))
			return candidate;
		if (errno != EEXIST)
			break;
	}
	throw PackageError(Orvanta::String::format("PackageImpl: can't create a file beside \"%s\"\n", name_.get()).str());
}

Orvanta::String PackageImpl::copy_to_working_file(const Orvanta::String &source, uint64_t keep) const
{
	Orvanta::File in;
	if (!in.open(source, "rb"))
		throw PackageError(Orvanta::String::format("PackageImpl: can't open \"%s\" file\n", source.get()).str());
	Orvanta::File out;
	const Orvanta::String copy = create_working_file(out);
	std::vector<unsigned char> buffer(static_cast<size_t>(std::min<uint64_t>(keep, COPY_CHUNK)));
	bool ok = true;
	for (uint64_t left = keep; ok && left > 0;)
	{
		const size_t chunk = static_cast<size_t>(std::min<uint64_t>(left, buffer.size()));
		ok = in.read(buffer.data(), chunk) == chunk && out.write(buffer.data(), chunk) == chunk;
		left -= chunk;
	}
	if (!ok || !out.close())
	{
		out.close();
		Orvanta::Dir::remove(copy.get());
		throw PackageError(Orvanta::String::format("PackageImpl: can't copy \"%s\" file\n", source.get()).str());
	}
	return copy;
}

bool PackageImpl::writeFile(const char *name, const void *data, uint64_t size)
{
	const Orvanta::String entry_name(name ? name : "");
	try
	{
		if (mode_ == MODE_CLOSED)
			throw PackageError("PackageImpl::writeFile(): the archive is not open\n");
		if (magic_ == MAGIC_03)
			throw PackageError("PackageImpl::writeFile(): \"ar03\" archives are read only\n");
		// A longer name would make the whole archive unreadable.
		if (entry_name.size() > MAX_NAME_LENGTH)
			throw PackageError("PackageImpl::writeFile(): the name is longer than 1023 bytes\n");
		if (index_.contains(entry_name))
			throw PackageError("PackageImpl::writeFile(): file is already defined\n");
		if (mode_ == MODE_LOADED)
		{
			working_ = copy_to_working_file(name_, directory_offset_ != 0 ? directory_offset_ : 8);
			mode_ = MODE_WRITING;
			// The next block takes the chain value after the last entry, as the next load recomputes it.
			stream_.setState(files_.empty() ? ScramblingStream::SEED : stream_.advance(files_.last().start));
		}
	}
	catch (const std::exception &error)
	{
		Orvanta::Log::error(
			"%sPackageImpl::writeFile(): can't write \"%s\" file\n", package_failure_text(error), entry_name.get());
		return false;
	}

	Orvanta::File file;
	if (!file.open(working_, "rb+"))
	{
		Orvanta::Log::error("PackageImpl::writeFile() can't open \"%s\" file\n", name_.get());
		return false;
	}
	const uint64_t position = file.getSize();
	FileEntry entry;
	try
	{
		if (!file.seekSet(position))
			throw PackageError("PackageImpl::writeFile(): can't seek\n");
		entry.stored_size = write_file_data(file, data, size);
		if (!file.flush())
			throw PackageError("PackageImpl::writeFile(): can't write data\n");
	}
	catch (const std::exception &error)
	{
		// Leaves no partial block behind for the next block to follow.
		file.truncate(position);
		Orvanta::Log::error(
			"%sPackageImpl::writeFile(): can't write \"%s\" file\n", package_failure_text(error), entry_name.get());
		return false;
	}
	entry.name = entry_name;
	entry.start = stream_.getState();
	entry.offset = position;
	entry.size = size;
	append_entry(entry);
	stream_.advance();
	return true;
}

uint64_t PackageImpl::write_file_data(Orvanta::File &file, const void *data, uint64_t size)
{
	StreamStateGuard guard(stream_);
	const bool v05 = magic_ == MAGIC_05;
	const unsigned char *plain = static_cast<const unsigned char *>(data);
	if (size > SIZE_MAX)
		throw PackageError("PackageImpl::writeFile(): can't compress file\n");
	const size_t n = static_cast<size_t>(size);
	std::string header;
	auto write_sizes = [&](uint64_t value) {
		if (!v05 && value > static_cast<uint64_t>(INT32_MAX))
			throw PackageError("PackageImpl::write_data_04(): the file is too large for \"ar04\"\n");
		for (int i = 0; i < 2; i++)
			v05 ? write_ullong(header, value) : write_int(header, static_cast<uint32_t>(value));
	};
	const std::string cant_write =
		v05 ? "PackageImpl::write_data(): can't write data\n" : "PackageImpl::write_data_04(): can't write data\n";

	if (compression_ != COMPRESSION_NONE)
	{
		const bool zlib = compression_ == COMPRESSION_ZLIB;
		const size_t bound = zlib ? Orvanta::Compress::zlibSize(n) : Orvanta::Compress::lz4Size(n);
		if (bound == 0)
			throw PackageError("PackageImpl::writeFile(): can't compress file\n");
		std::vector<unsigned char> packed(bound);
		const size_t length = zlib ? Orvanta::Compress::zlibCompress(plain, n, packed.data(), bound)
								   : Orvanta::Compress::lz4Compress(plain, n, packed.data(), bound);
		if (length == 0)
			throw PackageError("PackageImpl::writeFile(): can't compress file\n");
		write_sizes(length);
		write_int(header, Orvanta::Compress::crc32(packed.data(), length));
		stream_.beginRun();
		stream_.encodeData(packed.data(), packed.data(), length);
		if (file.write(header.data(), header.size()) != header.size() || file.write(packed.data(), length) != length)
			throw PackageError(cant_write);
		return length;
	}

	write_sizes(size);
	if (!stream_.hasPassword())
	{
		if (file.write(header.data(), header.size()) != header.size() || file.write(plain, n) != n)
			throw PackageError(v05 ? "PackageImpl::write_data_no_xor(): can't write data\n"
								   : "PackageImpl::write_data_no_xor_04(): can't write data\n");
		return size;
	}
	write_int(header, Orvanta::Compress::crc32(plain, n));
	if (file.write(header.data(), header.size()) != header.size())
		throw PackageError(cant_write);
	// The caller's bytes stay untouched: they are coded a piece at a time.
	std::vector<unsigned char> coded(std::min(n, COPY_CHUNK));
	stream_.beginRun();
	for (size_t done = 0; done < n;)
	{
		const size_t chunk = std::min(n - done, coded.size());
		stream_.encodeData(plain + done, coded.data(), chunk);
		if (file.write(coded.data(), chunk) != chunk)
			throw PackageError(cant_write);
		done += chunk;
	}
	return size;
}

bool PackageImpl::removeFile(int num)
{
	const uint32_t saved = stream_.getState();
	Orvanta::String copy;
	try
	{
		if (mode_ == MODE_CLOSED || num < 0 || num >= files_.size())
			throw PackageError("PackageImpl::removeFile(): invalid file num\n");
		if (magic_ == MAGIC_03)
			throw PackageError("PackageImpl::removeFile(): \"ar03\" archives are read only\n");
		// The later files are rewritten into a fresh copy, so a failure half-way leaves the archive as it was.
		copy = copy_to_working_file(current_path(), files_[num].offset);
		Orvanta::File out;
		if (!out.open(copy, "rb+") || !out.seekEnd())
			throw PackageError(
				Orvanta::String::format("PackageImpl::removeFile() can't open \"%s\" file\n", copy.get()).str());
		stream_.setState(files_[num].start);
		Orvanta::Vector<FileEntry> moved;
		std::vector<unsigned char> buffer;
		for (int j = num + 1; j < files_.size(); j++)
		{
			FileEntry entry = files_[j];
			buffer.resize(static_cast<size_t>(entry.size));
			// From the file the head was copied from.
			if (!read_entry(j, buffer.data(), entry.size, nullptr))
				throw PackageError("PackageImpl::removeFile(): can't read data\n");
			entry.offset = out.tell();
			entry.start = stream_.getState();
			entry.stored_size = write_file_data(out, buffer.data(), entry.size);
			moved.append(entry);
			stream_.advance();
		}
		if (!out.close())
			throw PackageError("PackageImpl::removeFile(): can't write data\n");

		if (mode_ == MODE_WRITING)
			Orvanta::Dir::remove(working_.get());
		working_ = copy;
		mode_ = MODE_WRITING;
		Orvanta::Vector<FileEntry> kept;
		for (int j = 0; j < num; j++)
			kept.append(files_[j]);
		kept.append(moved);
		const uint64_t directory = directory_offset_;
		clear_entries();
		directory_offset_ = directory;
		for (const FileEntry &entry : kept)
			append_entry(entry);
		return true;
	}
	catch (const std::exception &error)
	{
		if (!copy.empty())
			Orvanta::Dir::remove(copy.get());
		stream_.setState(saved);
		Orvanta::Log::error("%sPackageImpl::removeFile(): can't remove file\n", package_failure_text(error));
		return false;
	}
}

bool PackageImpl::write_header(int version)
{
	const char *const fn = version == 5 ? "PackageImpl::write_header_05()" : "PackageImpl::write_header_04()";
	Orvanta::File file;
	if (!file.open(working_, "rb+"))
	{
		Orvanta::Log::error("%s can't create \"%s\" file\n", fn, name_.get());
		return false;
	}
	try
	{
		if (!file.seekEnd())
			throw PackageError("PackageImpl::close(): can't seek\n");
		const uint64_t directory = file.tell();
		std::string out;
		for (const FileEntry &entry : files_)
		{
			stream_.encodeString(entry.name.get(), static_cast<size_t>(entry.name.size()), out);
			if (version == 5)
			{
				write_ullong(out, entry.size);
				write_ullong(out, entry.stored_size);
			}
			else
			{
				write_int(out, static_cast<uint32_t>(entry.size));
				write_int(out, static_cast<uint32_t>(entry.stored_size));
			}
			write_ullong(out, entry.offset);
		}
		if (file.write(out.data(), out.size()) != out.size() || !file.writeULong(directory) || !file.sync() ||
			!file.close())
			throw PackageError("PackageImpl::write_int(): can't write int\n");
		return true;
	}
	catch (const std::exception &error)
	{
		Orvanta::Log::error("%s%s: can't write header\n", package_failure_text(error), fn);
		return false;
	}
}
