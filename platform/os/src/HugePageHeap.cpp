#include "os/HugePageHeap.h"

#include <QByteArray>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define OS_ALLOCATOR_REPLACED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define OS_ALLOCATOR_REPLACED 1
#endif
#endif

namespace os
{

namespace
{

// A few bytes of a kernel file, read before anything else of the process needs Qt's file layer.
QByteArray readSmallFile(const char *path)
{
	const int fd = open(path, O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return QByteArray();
	char buffer[256];
	const ssize_t length = read(fd, buffer, sizeof(buffer));
	close(fd);
	return length > 0 ? QByteArray(buffer, static_cast<int>(length)) : QByteArray();
}

} // namespace

std::pair<std::uintptr_t, std::uintptr_t> wholePagesWithin(std::uintptr_t begin, std::uintptr_t end,
	std::uintptr_t page_size)
{
	if (page_size == 0 || end <= begin || begin > UINTPTR_MAX - (page_size - 1))
		return {begin, begin};
	const std::uintptr_t first = (begin + page_size - 1) / page_size * page_size;
	const std::uintptr_t last = end / page_size * page_size;
	if (last <= first)
		return {first, first};
	return {first, last};
}

std::size_t transparentHugePageSize()
{
	// "always [madvise] never": the bracketed word is the mode in force.
	if (readSmallFile("/sys/kernel/mm/transparent_hugepage/enabled").contains("[never]"))
		return 0;
	bool ok = false;
	const qulonglong size =
		readSmallFile("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size").trimmed().toULongLong(&ok);
	return ok ? static_cast<std::size_t>(size) : 0;
}

bool adviseHugePages(void *begin, void *end, std::size_t huge_page_size)
{
	const auto pages = wholePagesWithin(reinterpret_cast<std::uintptr_t>(begin),
		reinterpret_cast<std::uintptr_t>(end), huge_page_size);
	if (pages.first == pages.second)
		return false;
	return madvise(reinterpret_cast<void *>(pages.first), pages.second - pages.first, MADV_HUGEPAGE) == 0;
}

#if defined(__GLIBC__) && !defined(OS_ALLOCATOR_REPLACED)
namespace
{

// glibc's own ceiling for its sliding mmap threshold: once a block of this size has been freed,
// glibc serves smaller ones from the heap anyway. Fixing it there from the start keeps the first
// pictures and backing stores in the heap, where freed memory is reused instead of unmapped.
constexpr int heap_block_limit = 32 * 1024 * 1024;
// How far the heap grows at once, and so the span that gets huge pages.
constexpr int heap_growth = 64 * 1024 * 1024;
// Free memory at the heap's top is handed back to the system beyond this, as glibc's sliding
// threshold would at its ceiling.
constexpr int heap_trim = 2 * heap_block_limit;

// Kept for the process's life; a store the compiler cannot drop keeps the allocation.
void *volatile untouched_heap_span = nullptr;

} // namespace
#endif

HeapPages backHeapWithHugePages()
{
#if defined(__GLIBC__) && !defined(OS_ALLOCATOR_REPLACED)
	const std::size_t huge_page_size = transparentHugePageSize();
	if (huge_page_size == 0)
		return HeapPages::Unavailable;
	if (mallopt(M_MMAP_THRESHOLD, heap_block_limit) != 1 || mallopt(M_TOP_PAD, heap_growth) != 1
		|| mallopt(M_TRIM_THRESHOLD, heap_trim) != 1)
		return HeapPages::Failed;
	// A block larger than what is left at the heap's top makes it grow by the block and the pad
	// now, so that the span to advise exists; freed, the block rejoins the top.
	const std::size_t block_size = 2 * huge_page_size;
	void *block = malloc(block_size);
	if (block == nullptr)
		return HeapPages::Failed;
	const auto block_begin = reinterpret_cast<std::uintptr_t>(block);
	void *const top = sbrk(0);
	const bool advised = top != reinterpret_cast<void *>(-1) && adviseHugePages(block, top, huge_page_size);
	free(block);
	if (!advised)
		return HeapPages::Failed;
	// Below the first huge page's edge the heap has small pages, and the allocator wrote the top's
	// header at the block's end before the advice: that huge page already holds a small one, so the
	// kernel would fill the rest of it one small page at a time. Both stay behind a block that is
	// never touched (address space only), and the next blocks start on a fresh huge page.
	const std::uintptr_t fresh = wholePagesWithin(block_begin + block_size + 1, reinterpret_cast<std::uintptr_t>(top),
		huge_page_size).first;
	if (fresh < reinterpret_cast<std::uintptr_t>(top))
		untouched_heap_span = malloc(fresh - block_begin);
	return HeapPages::HugePages;
#else
	return HeapPages::Unavailable;
#endif
}

} // namespace os
