// os_heap_helper
// Backs its heap with huge pages first thing, as the editor does, then allocates 8 MB in 64 KB
// blocks and writes the first byte of each. Prints one line:
//   "<result> <regions> <whole> <fallbacks>"
// result: huge, unavailable or failed; regions: the huge-page-sized regions the blocks cover
// whole; whole: how many of those have every small page mapped (a huge page maps them all at
// once, small pages map only the written ones); fallbacks: the kernel's count of huge-page faults
// that fell back to small pages meanwhile. Built without sanitizers, whose allocator replaces the
// one this is about.
#include <os/HugePageHeap.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{

long long thpFallbacks()
{
	FILE *vmstat = std::fopen("/proc/vmstat", "r");
	if (vmstat == nullptr)
		return -1;
	char name[128];
	long long value = 0, total = 0;
	while (std::fscanf(vmstat, "%127s %lld", name, &value) == 2)
		if (std::strcmp(name, "thp_fault_fallback") == 0)
			total = value;
	std::fclose(vmstat);
	return total;
}

// How many of the small pages in [begin, begin + length) are mapped, from /proc/self/pagemap.
std::size_t mappedPages(std::uintptr_t begin, std::size_t length)
{
	const long page = sysconf(_SC_PAGESIZE);
	const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return 0;
	std::vector<std::uint64_t> entries(length / page);
	const off_t offset = static_cast<off_t>(begin / page * sizeof(std::uint64_t));
	const ssize_t read = pread(fd, entries.data(), entries.size() * sizeof(std::uint64_t), offset);
	close(fd);
	std::size_t mapped = 0;
	for (std::size_t i = 0; read > 0 && i < static_cast<std::size_t>(read) / sizeof(std::uint64_t); ++i)
		mapped += (entries[i] >> 63) & 1;
	return mapped;
}

} // namespace

int main()
{
	const os::HeapPages result = os::backHeapWithHugePages();
	const long long fallbacks_before = thpFallbacks();

	constexpr std::size_t block_size = 64 * 1024;
	constexpr std::size_t total = 8 * 1024 * 1024;
	std::vector<char *> blocks;
	blocks.reserve(total / block_size);
	for (std::size_t i = 0; i < total / block_size; ++i)
	{
		char *block = static_cast<char *>(std::malloc(block_size));
		if (block == nullptr)
			return 1;
		*static_cast<volatile char *>(block) = 1;
		blocks.push_back(block);
	}
	const long long fallbacks = thpFallbacks() - fallbacks_before;

	const std::size_t huge = os::transparentHugePageSize();
	std::size_t regions = 0, whole = 0;
	if (huge != 0)
	{
		std::uintptr_t low = UINTPTR_MAX, high = 0;
		for (char *block : blocks)
		{
			low = std::min(low, reinterpret_cast<std::uintptr_t>(block));
			high = std::max(high, reinterpret_cast<std::uintptr_t>(block) + block_size);
		}
		const auto pages = os::wholePagesWithin(low, high, huge);
		for (std::uintptr_t region = pages.first; region < pages.second; region += huge)
		{
			++regions;
			whole += mappedPages(region, huge) == huge / static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
		}
	}
	const char *name = "failed";
	if (result == os::HeapPages::HugePages)
		name = "huge";
	else if (result == os::HeapPages::Unavailable)
		name = "unavailable";
	std::printf("%s %zu %zu %lld\n", name, regions, whole, fallbacks);
	for (char *block : blocks)
		std::free(block);
	return 0;
}
