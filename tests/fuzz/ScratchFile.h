#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The bytes as a file of their own, for readers that take a path; removed when this goes. Every
// file gets a new name, so no reader's cache of an earlier file can answer for it.
class ScratchFile
{
public:
	ScratchFile(const uint8_t *data, size_t size, const char *extension);
	~ScratchFile();
	ScratchFile(const ScratchFile &) = delete;
	ScratchFile &operator=(const ScratchFile &) = delete;

	// Empty when the file could not be written.
	const std::string &path() const { return path_; }

private:
	std::string path_;
};
