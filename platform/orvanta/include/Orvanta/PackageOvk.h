#pragma once

#include <Orvanta/File.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace Orvanta
{

// Writes a packed archive (data.ovk, docs/FORMATS.md): a header, the entries' bytes one after
// another, and a directory at the end. Entries are streamed in (beginFile, appendFile..., endFile),
// so no file is ever held whole. The archive grows under a temporary name beside its path and is
// renamed into place by close() only; a writer that is discarded, destroyed unclosed or hits a
// write error removes it, so no half-written archive is ever seen under the real name.
//
// Two kinds of failure: a refused entry (bad or repeated name, an entry cancelled while its source
// failed) leaves the archive usable; a write error (a full disk) breaks it, isFailed() then says so
// and every later call fails. getError() gives the reason of the last failure.
class PackageOvk
{
public:
	enum COMPRESSION
	{
		COMPRESSION_NONE = 0,
		COMPRESSION_ZLIB = 1,
		COMPRESSION_LZ4 = 2,
	};

	// level is zlib's (1 to 9, 0 for its default of 6); LZ4 has none.
	static Ptr<PackageOvk> create(int compression = COMPRESSION_NONE, int level = 0);

	explicit PackageOvk(int compression = COMPRESSION_NONE, int level = 0);
	~PackageOvk();
	PackageOvk(const PackageOvk &) = delete;
	PackageOvk &operator=(const PackageOvk &) = delete;

	// Starts a new archive that close() will put at path (UTF-8). Fails when something already
	// exists there: an archive never replaces a file.
	bool createPackage(const char *path);
	bool isOpened() const { return file_.isOpened(); }

	// One whole entry; size 0 makes an empty entry.
	bool writeFile(const char *name, const unsigned char *data, size_t size);
	// The streaming form: one entry at a time.
	bool beginFile(const char *name);
	bool appendFile(const void *data, size_t size);
	bool endFile();
	// Drops the entry begun last, bytes and all (its source could not be read to the end).
	void cancelFile();

	// Writes the directory, puts the bytes on the disk (unless told not to) and renames the archive
	// into place. False (and nothing at the path) when any of it fails or an entry is still open.
	bool close();
	// Whether close() waits until the bytes are on the disk (the default). Without it a power cut
	// soon after close() can leave a damaged archive, which the reader refuses by its CRCs.
	void setSyncOnClose(bool sync) { sync_on_close_ = sync; }
	// Abandons the archive and removes its temporary file.
	void discard();

	bool isFailed() const { return failed_; }
	const String &getError() const { return error_; }
	int getNumFiles() const { return static_cast<int>(count_); }
	// The final path, and the temporary file the archive grows in until close().
	const String &getPath() const { return path_; }
	const String &getTemporaryPath() const { return temporary_path_; }

private:
	bool fail(const String &reason);
	bool refuse(const String &reason);
	bool writeBytes(const void *data, size_t size);
	bool flushBlock();

	int method_;
	int level_;
	bool sync_on_close_ = true;
	File file_;
	String path_;
	String temporary_path_;
	uint64_t position_ = 0;
	bool failed_ = false;
	String error_;
	std::string directory_;
	uint32_t count_ = 0;
	std::unordered_set<std::string> names_;

	// The entry being written.
	bool in_entry_ = false;
	std::string entry_name_;
	uint64_t entry_offset_ = 0;
	uint64_t entry_size_ = 0;
	uint32_t entry_crc_ = 0;
	std::vector<unsigned char> block_;
	size_t block_used_ = 0;
	std::vector<unsigned char> packed_;
};

} // namespace Orvanta
