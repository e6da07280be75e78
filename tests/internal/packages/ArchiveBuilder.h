#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Lays out package archives field by field, independently of PackageImpl: the older versions no
// writer makes any more ("ar03", "ar04" with its 32-bit sizes) and damaged archives. Blocks are
// compressed with zlib (code 2), LZ4 (code 1) or stored (code 0).
class ArchiveBuilder
{
public:
	struct Entry
	{
		std::string name;
		uint64_t size = 0;        // written to the directory (or the "ar03" record)
		uint64_t stored_size = 0; // written to the directory
		uint64_t offset = 0;      // written to the directory
	};

	// version 3, 4 or 5; "ar03" always holds zlib blocks.
	ArchiveBuilder(int version, int compression, const char *password = nullptr);

	void addFile(const std::string &name, const std::string &plain);
	// A block whose payload is taken as the compressed bytes, whatever they hold.
	void addPayload(const std::string &name, uint64_t size, const std::string &payload);
	// The directory fields, to damage before bytes().
	std::vector<Entry> &entries() { return entries_; }
	// Replaces the trailer's directory offset.
	void setTrailer(uint64_t offset)
	{
		trailer_ = offset;
		has_trailer_ = true;
	}

	std::string bytes() const;

private:
	std::string block(const std::string &payload, uint32_t start, int version) const;

	int version_;
	int compression_;
	std::string password_;
	std::vector<Entry> entries_;
	std::vector<std::string> payloads_;
	std::string blocks_;
	uint32_t chain_;
	uint64_t trailer_ = 0;
	bool has_trailer_ = false;
};
