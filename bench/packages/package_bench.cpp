// The package archive on a generated tree: write and read times, archive size and peak memory, and
// the scrambling stream's own speed. packages.sh runs it beside zip, unzip, tar, lz4 and cat.
//   package_bench generate <folder> [MB (500)] [files (3000)]
//   package_bench write <folder> <archive> <compression 0|1|2>
//   package_bench read <archive>
//   package_bench stream <folder>

#include "TreeGenerator.h"

#include <packages/PackageImpl.h>
#include <packages/ScramblingStream.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace
{

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
	return std::chrono::duration<double>(Clock::now() - since).count();
}

double peakRssMb()
{
	struct rusage usage;
	getrusage(RUSAGE_SELF, &usage);
	return usage.ru_maxrss / 1024.0;
}

void skip(const fs::path &path, const std::error_code &error)
{
	std::fprintf(stderr, "skipped %s: %s\n", path.c_str(), error.message().c_str());
}

// Links are followed and each folder is walked once, so a link loop ends; what cannot be read is
// reported and left out.
void collectFiles(const fs::path &folder, std::set<fs::path> &walked, std::vector<fs::path> &files)
{
	std::error_code error;
	const fs::path real = fs::canonical(folder, error);
	if (error)
		return skip(folder, error);
	if (!walked.insert(real).second)
	{
		std::fprintf(stderr, "skipped %s: reached before through a symbolic link\n", folder.c_str());
		return;
	}
	fs::directory_iterator it(folder, error);
	if (error)
		return skip(folder, error);
	for (const fs::directory_iterator end; it != end;)
	{
		const fs::path path = it->path();
		const fs::file_status status = fs::status(path, error);
		if (error)
			skip(path, error);
		else if (fs::is_directory(status))
			collectFiles(path, walked, files);
		else if (fs::is_regular_file(status))
			files.push_back(path);
		it.increment(error);
		if (error)
			return skip(folder, error);
	}
}

std::vector<fs::path> treeFiles(const std::string &folder)
{
	std::vector<fs::path> files;
	std::set<fs::path> walked;
	collectFiles(folder, walked, files);
	std::sort(files.begin(), files.end());
	return files;
}

bool readWhole(const fs::path &path, std::vector<char> &bytes)
{
	std::error_code error;
	const uintmax_t size = fs::file_size(path, error);
	if (error)
	{
		skip(path, error);
		return false;
	}
	std::ifstream in(path, std::ios::binary);
	bytes.resize(static_cast<size_t>(size));
	if (in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
		return true;
	std::fprintf(stderr, "skipped %s: cannot be read\n", path.c_str());
	return false;
}

int write(const std::string &folder, const std::string &archive_path, int compression)
{
	const std::vector<fs::path> files = treeFiles(folder);
	const auto start = Clock::now();
	PackageImpl archive(nullptr, compression);
	if (!archive.create(archive_path.c_str()))
		return 1;
	std::vector<char> bytes;
	uint64_t total = 0, largest = 0;
	for (const fs::path &path : files)
	{
		if (!readWhole(path, bytes))
			continue;
		const std::string name = "_/" + path.lexically_relative(folder).generic_string();
		if (!archive.writeFile(name.c_str(), bytes.data(), bytes.size()))
			return 1;
		total += bytes.size();
		largest = std::max<uint64_t>(largest, bytes.size());
	}
	if (!archive.close())
		return 1;
	const double took = seconds(start);
	std::printf("write compression %d: %zu files, %.1f MB in %.2f s (%.0f MB/s), archive %.1f MB, peak RSS %.0f MB, "
				"largest file %.1f MB\n",
		compression, files.size(), total / 1e6, took, total / 1e6 / took, fs::file_size(archive_path) / 1e6,
		peakRssMb(), largest / 1e6);
	return 0;
}

int read(const std::string &archive_path)
{
	const auto start = Clock::now();
	PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
	if (!archive.load(archive_path.c_str()))
		return 1;
	std::vector<char> bytes;
	uint64_t total = 0;
	for (int i = 0; i < archive.getNumFiles(); i++)
	{
		bytes.resize(static_cast<size_t>(archive.getFileSize(i)));
		if (!archive.readFile(i, bytes.data(), bytes.size()))
			return 1;
		total += bytes.size();
	}
	const double took = seconds(start);
	std::printf("read compression %d: %d files, %.1f MB in %.2f s (%.0f MB/s), peak RSS %.0f MB\n",
		archive.getCompression(), archive.getNumFiles(), total / 1e6, took, total / 1e6 / took, peakRssMb());
	return 0;
}

// The data coding alone, over the tree's bytes already in memory, one file a run as in an archive.
int stream(const std::string &folder)
{
	std::vector<std::vector<unsigned char>> contents;
	uint64_t total = 0;
	for (const fs::path &path : treeFiles(folder))
	{
		std::vector<char> bytes;
		if (!readWhole(path, bytes))
			continue;
		contents.emplace_back(bytes.begin(), bytes.end());
		total += bytes.size();
	}
	ScramblingStream coder;
	double encode = 0, decode = 0;
	std::vector<unsigned char> coded;
	bool same = true;
	for (const auto &plain : contents)
	{
		coded.resize(plain.size());
		auto start = Clock::now();
		coder.reset();
		coder.beginRun();
		coder.encodeData(plain.data(), coded.data(), plain.size());
		encode += seconds(start);
		start = Clock::now();
		coder.reset();
		coder.beginRun();
		coder.decodeData(coded.data(), coded.size());
		decode += seconds(start);
		same = same && coded == plain;
	}
	std::printf("stream: %.1f MB, encode %.0f MB/s, decode %.0f MB/s%s\n", total / 1e6, total / 1e6 / encode,
		total / 1e6 / decode, same ? "" : " (MISMATCH)");
	return same ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
	const std::string command = argc > 1 ? argv[1] : "";
	if (command == "generate" && argc >= 3)
	{
		std::string error;
		const uint64_t mb = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 500;
		const int files = argc > 4 ? std::atoi(argv[4]) : 3000;
		if (!generateTree(argv[2], mb * 1000000, files, &error))
		{
			std::fprintf(stderr, "%s\n", error.c_str());
			return 1;
		}
		return 0;
	}
	if (command == "write" && argc == 5)
		return write(argv[2], argv[3], std::atoi(argv[4]));
	if (command == "read" && argc == 3)
		return read(argv[2]);
	if (command == "stream" && argc == 3)
		return stream(argv[2]);
	std::fprintf(stderr,
		"usage: package_bench generate <folder> [MB] [files] | write <folder> <archive> <0|1|2> | "
		"read <archive> | stream <folder>\n");
	return 2;
}
