#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace os
{

// What backHeapWithHugePages() did.
enum class HeapPages
{
	HugePages,   // the heap's next span is backed by huge pages
	Unavailable, // the kernel offers no huge pages to ask for, or the allocator is not glibc's
	Failed       // the kernel refused the request; the heap keeps small pages
};

// The whole pages of page_size that lie within [begin, end), as [first, last); an empty range
// (first == last) when none fits.
std::pair<std::uintptr_t, std::uintptr_t> wholePagesWithin(std::uintptr_t begin, std::uintptr_t end,
	std::uintptr_t page_size);

// The size of the kernel's transparent huge pages when a program may ask for them, 0 otherwise.
std::size_t transparentHugePageSize();

// Asks the kernel to back the whole huge pages within [begin, end) with huge pages on their first
// touch. False when there is no such page or the kernel refused.
bool adviseHugePages(void *begin, void *end, std::size_t huge_page_size);

// Backs the heap the GUI thread allocates from with huge pages, where the kernel offers them. A
// start-up touches tens of megabytes of fresh memory (decoded pictures, backing stores, widget
// trees), and on a machine where each first touch of a small page is costly, such as a virtual
// one, those faults take a large share of it. Call it first thing in main(), before threads start.
HeapPages backHeapWithHugePages();

} // namespace os
