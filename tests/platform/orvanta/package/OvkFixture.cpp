#include "OvkFixture.h"

#include <Orvanta/Compress.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace ovk_test
{

std::string bytes(size_t size, uint32_t seed, bool compressible)
{
	std::mt19937 random(seed);
	std::string out(size, '\0');
	static const char words[] = "the quick brown fox jumps over the lazy dog ";
	for (size_t i = 0; i < size; i++)
		out[i] = compressible ? words[(i + seed) % (sizeof(words) - 1)] : static_cast<char>(random());
	return out;
}

bool writeArchive(const std::string &path, const Files &files, int compression, std::string *error)
{
	Orvanta::Ptr<Orvanta::PackageOvk> writer = Orvanta::PackageOvk::create(compression);
	bool ok = writer->createPackage(path.c_str());
	for (size_t i = 0; ok && i < files.size(); i++)
		ok = writer->writeFile(files[i].first.c_str(), reinterpret_cast<const unsigned char *>(files[i].second.data()),
			files[i].second.size());
	ok = ok && writer->close();
	if (!ok && error)
		*error = writer->getError().str();
	return ok;
}

std::string readAll(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const std::string &path, const std::string &content)
{
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

bool exists(const std::string &path)
{
	std::error_code error;
	return std::filesystem::exists(path, error);
}

std::vector<std::string> listFolder(const std::string &folder)
{
	std::vector<std::string> names;
	for (const auto &entry : std::filesystem::directory_iterator(folder))
		names.push_back(entry.path().filename().string());
	std::sort(names.begin(), names.end());
	return names;
}

uint32_t getU32(const std::string &archive, size_t at)
{
	uint32_t value = 0;
	for (int i = 3; i >= 0; i--)
		value = (value << 8) | static_cast<unsigned char>(archive[at + static_cast<size_t>(i)]);
	return value;
}

uint64_t getU64(const std::string &archive, size_t at)
{
	return getU32(archive, at) | (static_cast<uint64_t>(getU32(archive, at + 4)) << 32);
}

void putU32(std::string &archive, size_t at, uint32_t value)
{
	for (size_t i = 0; i < 4; i++, value >>= 8)
		archive[at + i] = static_cast<char>(value & 0xff);
}

void putU64(std::string &archive, size_t at, uint64_t value)
{
	putU32(archive, at, static_cast<uint32_t>(value));
	putU32(archive, at + 4, static_cast<uint32_t>(value >> 32));
}

void reseal(std::string &archive)
{
	const uint64_t offset = getU64(archive, layout::DIRECTORY_OFFSET);
	if (offset <= archive.size())
		putU32(archive, layout::DIRECTORY_CRC,
			Orvanta::Compress::crc32(archive.data() + offset, archive.size() - static_cast<size_t>(offset)));
	putU32(archive, layout::HEADER_CRC, Orvanta::Compress::crc32(archive.data(), layout::HEADER_CRC));
}

} // namespace ovk_test
