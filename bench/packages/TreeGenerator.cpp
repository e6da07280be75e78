#include "TreeGenerator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace
{

class Random
{
public:
	explicit Random(uint64_t seed)
		: state_(seed * 0x9e3779b97f4a7c15ull + 1)
	{
	}
	uint64_t next()
	{
		state_ ^= state_ << 13;
		state_ ^= state_ >> 7;
		state_ ^= state_ << 17;
		return state_;
	}

private:
	uint64_t state_;
};

const char *const WORDS[] = {"mesh", "material", "texture", "node", "world", "light", "shadow", "render", "vertex",
	"index", "surface", "property", "asset", "runtime", "guid", "package", "import", "export", "\n", "{", "}",
	"\"name\":", "0.5,", "1.0,", "[", "],"};

void appendText(std::string &out, size_t size, Random &random)
{
	while (out.size() < size)
	{
		out += WORDS[random.next() % (sizeof(WORDS) / sizeof(WORDS[0]))];
		out += ' ';
	}
	out.resize(size);
}

void appendNoise(std::string &out, size_t size, Random &random)
{
	const size_t end = out.size() + size;
	while (out.size() + 8 <= end)
	{
		const uint64_t value = random.next();
		out.append(reinterpret_cast<const char *>(&value), 8);
	}
	while (out.size() < end)
		out += static_cast<char>(random.next());
}

} // namespace

bool generateTree(const std::string &folder, uint64_t total_bytes, int files, std::string *error)
{
	std::error_code code;
	if (fs::exists(folder, code))
	{
		*error = folder + " exists already";
		return false;
	}
	Random random(7);
	// Relative weights of the sizes: the few large files hold about half the bytes.
	std::vector<uint64_t> sizes(static_cast<size_t>(files));
	uint64_t sum = 0;
	for (int i = 0; i < files; i++)
	{
		const uint64_t kind = random.next() % 1000;
		const uint64_t size = kind < 5 ? 20000000 + random.next() % 30000000
			: kind < 60                ? 500000 + random.next() % 3500000
									   : 100 + random.next() % 60000;
		sizes[static_cast<size_t>(i)] = size;
		sum += size;
	}
	std::string bytes;
	for (int i = 0; i < files; i++)
	{
		const uint64_t size = std::max<uint64_t>(1, sizes[static_cast<size_t>(i)] * total_bytes / sum);
		const fs::path path = fs::path(folder) / ("dir" + std::to_string(i / 100)) /
			("file" + std::to_string(i) +
				(i % 3 == 0          ? ".txt"
						: i % 3 == 1 ? ".bin"
									 : ".dat"));
		fs::create_directories(path.parent_path(), code);
		bytes.clear();
		while (bytes.size() < size)
		{
			const size_t run =
				static_cast<size_t>(std::min<uint64_t>(size - bytes.size(), 4096 + random.next() % 65536));
			if (i % 3 == 0 || (i % 3 == 2 && random.next() % 2 == 0))
				appendText(bytes, bytes.size() + run, random);
			else
				appendNoise(bytes, run, random);
		}
		std::ofstream out(path, std::ios::binary);
		out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
		if (!out)
		{
			*error = "can't write " + path.string();
			return false;
		}
	}
	return true;
}
