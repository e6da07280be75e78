#include "os/CodePages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <system_error>

namespace os
{

namespace
{

struct Collecting
{
	std::size_t page_size;
	std::size_t largest;
	std::vector<MappedSpan> spans;
};

int collectObject(dl_phdr_info *info, size_t, void *data)
{
	auto *collecting = static_cast<Collecting *>(data);
	const std::uintptr_t page = collecting->page_size;
	for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i)
	{
		const ElfW(Phdr) &header = info->dlpi_phdr[i];
		if (header.p_type != PT_LOAD || (header.p_flags & PF_W) != 0 || header.p_memsz == 0)
			continue;
		const std::uintptr_t begin = (info->dlpi_addr + header.p_vaddr) / page * page;
		const std::uintptr_t end = (info->dlpi_addr + header.p_vaddr + header.p_memsz + page - 1) / page * page;
		if (end - begin <= collecting->largest)
			collecting->spans.push_back({begin, end});
	}
	return 0;
}

// Only main() starts it. The future's destructor waits for a run nobody waited for, so the helper
// never outlives the process's static objects.
std::future<void> &mapping()
{
	static std::future<void> run;
	return run;
}

} // namespace

std::vector<MappedSpan> readOnlySpansOfLoadedObjects(std::size_t page_size, std::size_t largest)
{
	Collecting collecting{page_size == 0 ? 4096 : page_size, largest, {}};
	dl_iterate_phdr(collectObject, &collecting);
	return std::move(collecting.spans);
}

bool mapSpans(const std::vector<MappedSpan> &spans)
{
#if defined(MADV_POPULATE_READ)
	for (const MappedSpan &span : spans)
	{
		// A library unloaded meanwhile leaves an unmapped span (ENOMEM): it is skipped. An older
		// kernel knows no such advice (EINVAL): the pages are then mapped as they are touched.
		if (madvise(reinterpret_cast<void *>(span.begin), span.end - span.begin, MADV_POPULATE_READ) != 0
			&& errno == EINVAL)
			return false;
	}
	return true;
#else
	(void)spans;
	return false;
#endif
}

void startMappingCodePages()
{
	if (mapping().valid())
		return;
	// ICU's data is 30 MB of which the editor reads a few pages; a code segment is a few MB at most.
	constexpr std::size_t largest = 16 * 1024 * 1024;
	std::vector<MappedSpan> spans =
		readOnlySpansOfLoadedObjects(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), largest);
	try
	{
		mapping() = std::async(std::launch::async, [spans = std::move(spans)] { mapSpans(spans); });
	}
	catch (const std::system_error &)
	{
		// No thread to spare: the pages are mapped as they are touched.
	}
}

} // namespace os
