#include <os/CodePages.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace
{

int writableGlobal = 1;
const char readOnlyText[] = "read-only data of the test program";

int codeOfThisProgram(int value)
{
	return value * 3 + writableGlobal;
}

std::uintptr_t addressOf(const void *p)
{
	return reinterpret_cast<std::uintptr_t>(p);
}

bool anySpanHolds(const std::vector<os::MappedSpan> &spans, std::uintptr_t address)
{
	return std::any_of(spans.begin(), spans.end(),
		[address](const os::MappedSpan &span) { return span.begin <= address && address < span.end; });
}

// Whether the page at address has a page-table entry, from /proc/self/pagemap (bit 63 of the page's
// 64-bit entry, readable without privileges); -1 when the file cannot be read.
int pagePresent(std::uintptr_t address, std::size_t page_size)
{
	const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return -1;
	std::uint64_t entry = 0;
	const ssize_t got = pread(fd, &entry, sizeof(entry), static_cast<off_t>(address / page_size * sizeof(entry)));
	close(fd);
	return got == static_cast<ssize_t>(sizeof(entry)) ? static_cast<int>(entry >> 63) : -1;
}

// A page of the loaded objects' code or read-only data that nothing has run or read yet; an empty
// span when there is none.
os::MappedSpan firstUntouchedPage(std::size_t page)
{
	for (const os::MappedSpan &span : os::readOnlySpansOfLoadedObjects(page, SIZE_MAX))
	{
		for (std::uintptr_t at = span.begin; at < span.end; at += page)
		{
			if (pagePresent(at, page) == 0)
				return {at, at + page};
		}
	}
	return {};
}

} // namespace

TEST(CodePages, SpansHoldCodeAndReadOnlyDataButNoWritableData)
{
	const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
	const auto spans = os::readOnlySpansOfLoadedObjects(page, SIZE_MAX);
	ASSERT_FALSE(spans.empty());
	EXPECT_TRUE(anySpanHolds(spans, addressOf(reinterpret_cast<const void *>(&codeOfThisProgram))));
	EXPECT_TRUE(anySpanHolds(spans, addressOf(readOnlyText)));
	// A library's code, not only the program's own.
	EXPECT_TRUE(anySpanHolds(spans, addressOf(reinterpret_cast<const void *>(&open))));
	EXPECT_FALSE(anySpanHolds(spans, addressOf(&writableGlobal)));
	for (const os::MappedSpan &span : spans)
	{
		EXPECT_LT(span.begin, span.end);
		EXPECT_EQ(span.begin % page, 0u);
		EXPECT_EQ(span.end % page, 0u);
	}
}

TEST(CodePages, SpansLongerThanTheLimitAreLeftOut)
{
	const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
	const auto all = os::readOnlySpansOfLoadedObjects(page, SIZE_MAX);
	const auto small = os::readOnlySpansOfLoadedObjects(page, page);
	EXPECT_LT(small.size(), all.size());
	for (const os::MappedSpan &span : small)
		EXPECT_EQ(span.end - span.begin, page);
}

TEST(CodePages, MappingFillsThePageTableWithoutATouch)
{
	const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
	const os::MappedSpan probe = firstUntouchedPage(page);
	if (probe.begin == 0)
		GTEST_SKIP() << "every page is mapped already, or the page map cannot be read";
	if (madvise(reinterpret_cast<void *>(probe.begin), page, MADV_POPULATE_READ) != 0 && errno == EINVAL)
		GTEST_SKIP() << "this kernel cannot fill page tables on request";
	const os::MappedSpan untouched = firstUntouchedPage(page);
	ASSERT_NE(untouched.begin, 0u);
	// The null page is never mapped: a span that is gone by the time it is mapped does not stop the
	// spans after it.
	EXPECT_TRUE(os::mapSpans({{0, page}, untouched}));
	EXPECT_EQ(pagePresent(untouched.begin, page), 1);
}
