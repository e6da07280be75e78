#include "ArchiveFuzzEntry.h"

#include <packages/Package.h>
#include <packages/PackageImpl.h>

#include <Orvanta/String.h>

#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include <vector>

namespace
{

int read_all(PackageImpl &archive)
{
	int read = 0;
	std::vector<unsigned char> buffer;
	for (int i = 0; i < archive.getNumFiles(); i++)
	{
		buffer.resize(static_cast<size_t>(archive.getFileSize(i)));
		read += archive.readFile(i, buffer.data(), buffer.size()) ? 1 : 0;
		// A wrong size must be refused before anything is read.
		archive.readFile(i, buffer.data(), buffer.size() + 1);
	}
	archive.readFile(archive.getNumFiles(), nullptr, 0);
	return read;
}

} // namespace

int load_and_read_archive(const uint8_t *data, size_t size)
{
	// An in-memory file keeps each run off the disk.
	const int fd = memfd_create("archive", 0);
	if (fd < 0)
		return 0;
	int read = 0;
	if (::write(fd, data, size) == static_cast<ssize_t>(size))
	{
		const Orvanta::String path = Orvanta::String::format("/proc/self/fd/%d", fd);
		for (const char *password : {static_cast<const char *>(nullptr), "p\xe9ss"})
		{
			PackageImpl archive(password, PackageImpl::COMPRESSION_ZLIB);
			if (archive.load(path.get()))
				read += read_all(archive);
			archive.close();
		}
		pkg::Package package;
		if (package.load(QString::fromUtf8(path.get())))
		{
			pkg::Package::Bytes bytes;
			for (int i = 0; i < package.num_assets(); i++)
			{
				read += package.read_asset_data(i, bytes) ? 1 : 0;
				read += package.read_asset_meta(i, bytes) ? 1 : 0;
				package.asset_path_is_safe(i);
			}
			for (int j = 0; j < package.num_files(); j++)
			{
				read += package.read_plain_file(j, bytes) ? 1 : 0;
				package.file_name_is_safe(j);
			}
			package.version();
		}
	}
	::close(fd);
	return read;
}
