#pragma once

#include <packages/ScramblingStream.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Orvanta
{
class File;
}
class ArchiveReader;

// Reader and writer of package archives (.opackage): a header, one data block per file, a directory
// and a 64-bit trailer, every field but the header, the trailer and unprotected raw data passed
// through the scrambling stream. "ar03" archives are read only; new archives are "ar05".
//
// Writing goes to a hidden file beside the archive; close() writes the directory there and renames
// it over the archive, so the archive's name never holds a half-written file. Changing a loaded
// archive works on such a copy as well.
//
// Not thread-safe: the stream state is part of the object. Failures are logged and return false.
class PackageImpl
{
public:
	static constexpr uint32_t MAGIC_03 = 0x33307261u; // "ar03"
	static constexpr uint32_t MAGIC_04 = 0x34307261u; // "ar04"
	static constexpr uint32_t MAGIC_05 = 0x35307261u; // "ar05"

	enum Mode
	{
		MODE_CLOSED = 0,
		MODE_LOADED = 1,
		MODE_WRITING = 2,
	};
	enum Compression
	{
		COMPRESSION_NONE = 0,
		COMPRESSION_LZ4 = 1,
		COMPRESSION_ZLIB = 2,
	};
	// Longest entry name the reader accepts (its buffer holds the NUL too).
	static constexpr int MAX_NAME_LENGTH = 1023;

	struct FileEntry
	{
		Orvanta::String name;
		uint32_t start = 0;       // the stream state its data block is coded from
		uint64_t offset = 0;      // file position of the data block
		uint64_t size = 0;        // plain size
		uint64_t stored_size = 0; // payload bytes as stored (compressed size when compressed)
	};

	// password may be null (none).
	PackageImpl(const char *password, int compression);
	~PackageImpl();
	PackageImpl(const PackageImpl &) = delete;
	PackageImpl &operator=(const PackageImpl &) = delete;

	// Only on a closed object.
	bool create(const char *name);
	bool load(const char *name);
	// In writing, writes the directory and puts the archive in place; false when that failed, and then
	// the file under the archive's name is left as it was. Closed afterwards either way.
	bool close();
	// Gives up what was written since create() or the first change of a loaded archive: the archive's
	// name is left as it was. Closed afterwards.
	void discard();

	int getNumFiles() const { return files_.size(); }
	// Null out of range.
	const char *getFileName(int num) const;
	// Plain size; 0 out of range.
	uint64_t getFileSize(int num) const;
	// -1 when absent; a repeated name finds the later entry.
	int findFile(const char *name) const;
	const Orvanta::Vector<FileEntry> &getFiles() const { return files_; }

	// size must be the entry's plain size.
	bool readFile(int num, void *data, uint64_t size);
	// As readFile, through a file and a coding stream of the caller's own (copies of the archive's,
	// from openFile() and codingStream()): another thread may read entries so while the archive's
	// own reads go on. Only on a loaded archive that nothing changes meanwhile. Logs nothing: a
	// failed entry is read again by readFile, which reports it.
	bool readFileWith(Orvanta::File &file, ScramblingStream &stream, int num, void *data, uint64_t size);
	bool openFile(Orvanta::File &file) const;
	ScramblingStream codingStream() const { return stream_; }
	bool writeFile(const char *name, const void *data, uint64_t size);
	bool removeFile(int num);

	uint32_t getMagic() const { return magic_; }
	int getMode() const { return mode_; }
	int getCompression() const { return compression_; }
	uint32_t getState() const { return stream_.getState(); }
	const char *getName() const { return name_.get(); }
	// The file being written, "" unless in writing.
	const char *getWorkingName() const { return working_.get(); }

	// Names are stored as given. An unpacker asks this of the path it will join under its folder: true
	// for a relative path without "..", "." or empty parts, backslashes or a drive.
	static bool isSafeRelativePath(const char *path);

private:
	const Orvanta::String &current_path() const { return mode_ == MODE_WRITING ? working_ : name_; }
	void clear_entries();
	void append_entry(const FileEntry &entry);

	bool load_03(Orvanta::File &file);
	bool load_04(Orvanta::File &file);
	bool load_05(Orvanta::File &file);
	bool load_directory(Orvanta::File &file, int version);
	bool read_first_string(ArchiveReader &reader, uint64_t position, Orvanta::String &name);

	// Entry num from open, or from the file under current_path() when open is null.
	bool read_entry(int num, void *data, uint64_t size, Orvanta::File *open);
	// The stream is the archive's own or a reader's copy; a block's read leaves its state as it was.
	// report: a failure goes to the log.
	bool read_entry_from(
		Orvanta::File &file, ScramblingStream &stream, int num, void *data, uint64_t size, bool report);
	bool read_file_03(
		Orvanta::File &file, ScramblingStream &stream, int num, void *data, uint64_t size, bool report);
	bool read_file_block(Orvanta::File &file, ScramblingStream &stream, int num, void *data, uint64_t size,
		int version, bool report);

	// A new hidden file beside the archive, opened for writing; throws when none can be made.
	Orvanta::String create_working_file(Orvanta::File &file) const;
	// A new working file holding the first keep bytes of source.
	Orvanta::String copy_to_working_file(const Orvanta::String &source, uint64_t keep) const;
	bool write_header(int version);
	// Writes a block at the file's position, coded from the current state, which it leaves as it
	// was; gives the payload size. Throws on failure.
	uint64_t write_file_data(Orvanta::File &file, const void *data, uint64_t size);

	uint32_t read_int(ArchiveReader &reader);
	uint64_t read_ullong(ArchiveReader &reader);
	static uint32_t read_int(ArchiveReader &reader, ScramblingStream &stream);
	static uint64_t read_ullong(ArchiveReader &reader, ScramblingStream &stream);
	bool read_string(ArchiveReader &reader, Orvanta::String &text);
	void write_int(std::string &out, uint32_t value);
	void write_ullong(std::string &out, uint64_t value);

	uint32_t magic_ = MAGIC_05;
	int mode_ = MODE_CLOSED;
	int compression_ = COMPRESSION_NONE;
	ScramblingStream stream_;
	Orvanta::String name_;
	Orvanta::String working_;
	Orvanta::Vector<FileEntry> files_;
	Orvanta::HashMap<Orvanta::String, int> index_;
	// The file a loaded archive's directory was read from, kept open until close(): every entry is read
	// from it, so a file put under the archive's name meanwhile is never mixed in, and an import of
	// thousands of entries opens it once instead of once an entry.
	std::unique_ptr<Orvanta::File> loaded_;
	// Where a loaded archive's directory starts (0: none); a change keeps the bytes before it.
	uint64_t directory_offset_ = 0;
};
