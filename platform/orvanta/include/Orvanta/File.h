#pragma once

#include <Orvanta/Stream.h>
#include <Orvanta/String.h>

#include <cstdint>
#include <cstdio>

namespace Orvanta
{

// A file on disk, opened with an fopen mode ("rb", "wb", "rb+", "wbx", ...). Positions and sizes are
// 64-bit, so archives past 4 GB work. Closed by the destructor. Only a regular file opens: a named pipe
// or device in its place is refused at once (openRegularFile).
class File : public Stream
{
public:
	File() = default;
	~File() override;
	File(const File &) = delete;
	File &operator=(const File &) = delete;

	// False when it cannot be opened, with *reason (when given) saying why.
	bool open(const String &path, const char *mode, String *reason = nullptr);
	// False when buffered writes could not be written out.
	bool close();
	bool isOpened() const { return file_ != nullptr; }
	const char *getName() const { return path_.get(); }

	size_t read(void *data, size_t size) override;
	size_t write(const void *data, size_t size) override;

	bool seekSet(uint64_t offset);
	bool seekEnd();
	uint64_t tell() const;
	// Includes bytes written but not yet flushed.
	uint64_t getSize();
	bool flush();
	// Flushes and asks the system to put the bytes on the disk, so a rename after it never exposes an
	// empty file after a crash.
	bool sync();
	// Cuts (or extends with zeros) the file to the size; the position is left as it was.
	bool truncate(uint64_t size);

private:
	FILE *file_ = nullptr;
	String path_;
};

} // namespace Orvanta
