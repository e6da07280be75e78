#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace os
{

// A span of a loaded program or library that is mapped from its file and never written: its code
// and read-only data.
struct MappedSpan
{
	std::uintptr_t begin = 0;
	std::uintptr_t end = 0;
};

// The read-only spans of every object loaded now (the executable and its libraries), rounded out to
// whole pages of page_size. Spans longer than largest are left out: a large read-only segment is a
// table the program reads a little of (ICU's data), not code it runs through.
std::vector<MappedSpan> readOnlySpansOfLoadedObjects(std::size_t page_size, std::size_t largest);

// Fills the page tables of the spans from the files they map, without touching a page. False when
// the kernel cannot (before Linux 5.14); spans unmapped meanwhile are skipped.
bool mapSpans(const std::vector<MappedSpan> &spans);

// The start runs through megabytes of the toolkit's and the editor's code for the first time, and
// each first touch of a page of it is a fault; on a machine where faults are costly, such as a
// virtual one, they add up to several milliseconds of the GUI thread's start. This maps those pages
// on a helper thread meanwhile: the files are in the page cache already, so it only fills the page
// tables the GUI thread would otherwise fill one fault at a time. Call it first thing in main(),
// after the libraries it links are loaded and before any is unloaded.
void startMappingCodePages();

} // namespace os
