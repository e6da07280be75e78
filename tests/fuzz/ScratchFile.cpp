#include "ScratchFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace
{

// One folder per process, removed with everything left in it when the process ends.
class ScratchFolder
{
public:
	ScratchFolder()
	{
		std::string pattern = (std::filesystem::temp_directory_path() / "fuzz_inputs_XXXXXX").string();
		if (mkdtemp(pattern.data()))
			path_ = pattern;
	}
	~ScratchFolder()
	{
		std::error_code ec;
		if (!path_.empty())
			std::filesystem::remove_all(path_, ec);
	}
	const std::string &path() const { return path_; }

private:
	std::string path_;
};

const std::string &scratch_folder()
{
	static ScratchFolder folder;
	return folder.path();
}

} // namespace

ScratchFile::ScratchFile(const uint8_t *data, size_t size, const char *extension)
{
	static unsigned long long next = 0;
	if (scratch_folder().empty())
		return;
	const std::string path = scratch_folder() + "/" + std::to_string(next++) + extension;
	FILE *file = std::fopen(path.c_str(), "wb");
	if (!file)
		return;
	const bool written = std::fwrite(data, 1, size, file) == size;
	if (std::fclose(file) == 0 && written)
		path_ = path;
	else
		std::remove(path.c_str());
}

ScratchFile::~ScratchFile()
{
	if (path_.empty())
		return;
	std::remove(path_.c_str());
	// A reader may set a damaged file aside under this name.
	std::remove((path_ + ".bak").c_str());
}
