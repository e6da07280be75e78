#include <os/HugePageHeap.h>

#include <QFile>
#include <QList>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sys/mman.h>

namespace
{

// The "VmFlags" line of the mapping that holds address, from /proc/self/smaps; "" when none does.
QByteArray mappingFlags(const void *address)
{
	QFile smaps(QStringLiteral("/proc/self/smaps"));
	if (!smaps.open(QIODevice::ReadOnly))
		return QByteArray();
	const auto wanted = reinterpret_cast<std::uintptr_t>(address);
	bool inside = false;
	for (const QByteArray &line : smaps.readAll().split('\n'))
	{
		const int dash = line.indexOf('-');
		const int space = line.indexOf(' ');
		// A mapping's own line starts "begin-end perms"; its fields start "Name:".
		if (dash > 0 && space > dash && line.at(space - 1) != ':')
		{
			bool ok_begin = false, ok_end = false;
			const auto begin = line.left(dash).toULongLong(&ok_begin, 16);
			const auto end = line.mid(dash + 1, space - dash - 1).toULongLong(&ok_end, 16);
			inside = ok_begin && ok_end && begin <= wanted && wanted < end;
		}
		else if (inside && line.startsWith("VmFlags:"))
			return line;
	}
	return QByteArray();
}

bool hasHugePageAdvice(const QByteArray &flags)
{
	return flags.split(' ').contains("hg");
}

} // namespace

TEST(HugePageHeap, WholePagesWithinARange)
{
	struct Case
	{
		std::uintptr_t begin, end, page, first, last;
	};
	const Case cases[] = {
		{0x200000, 0x600000, 0x200000, 0x200000, 0x600000},  // already whole pages
		{0x200001, 0x7fffff, 0x200000, 0x400000, 0x600000},  // both ends cut inward
		{0x200001, 0x3fffff, 0x200000, 0x400000, 0x400000},  // less than a page: empty
		{0x400000, 0x200000, 0x200000, 0x400000, 0x400000},  // reversed: empty
		{0x400000, 0x600000, 0, 0x400000, 0x400000},         // no page size: empty
		{UINTPTR_MAX - 5, UINTPTR_MAX, 0x200000, UINTPTR_MAX - 5, UINTPTR_MAX - 5}, // would wrap: empty
	};
	for (const Case &c : cases)
	{
		const auto pages = os::wholePagesWithin(c.begin, c.end, c.page);
		EXPECT_EQ(pages.first, c.first) << std::hex << c.begin << ".." << c.end;
		EXPECT_EQ(pages.second, c.last) << std::hex << c.begin << ".." << c.end;
	}
}

TEST(HugePageHeap, AdviceMarksOnlyTheWholeHugePagesOfAMapping)
{
	const std::size_t huge = os::transparentHugePageSize();
	if (huge == 0)
		GTEST_SKIP() << "this kernel offers no transparent huge pages";
	// Four huge pages' worth, from an address that is not on a huge page's edge.
	const std::size_t length = 4 * huge;
	void *mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	ASSERT_NE(mapping, MAP_FAILED);
	const std::unique_ptr<void, std::function<void(void *)>> unmap(mapping, [length](void *p) { munmap(p, length); });
	char *const begin = static_cast<char *>(mapping);
	const auto pages = os::wholePagesWithin(reinterpret_cast<std::uintptr_t>(begin),
		reinterpret_cast<std::uintptr_t>(begin + length), huge);
	ASSERT_LT(pages.first, pages.second);

	ASSERT_TRUE(os::adviseHugePages(begin, begin + length, huge));
	EXPECT_TRUE(hasHugePageAdvice(mappingFlags(reinterpret_cast<void *>(pages.first))));
	EXPECT_TRUE(hasHugePageAdvice(mappingFlags(reinterpret_cast<void *>(pages.second - 1))));
	if (pages.first > reinterpret_cast<std::uintptr_t>(begin))
		EXPECT_FALSE(hasHugePageAdvice(mappingFlags(begin)));

	// A span holding no whole huge page is refused, not rounded outward.
	EXPECT_FALSE(os::adviseHugePages(begin + 1, begin + huge, huge));
}

TEST(HugePageHeap, TheHeapsNextBlocksLieInHugePages)
{
	const os::HeapPages result = os::backHeapWithHugePages();
	if (result == os::HeapPages::Unavailable)
		GTEST_SKIP() << "no huge pages to ask for here (kernel, or a sanitizer's allocator)";
	ASSERT_EQ(result, os::HeapPages::HugePages);
	// Blocks of a picture's size stay in the heap instead of getting mappings of their own. The span
	// starts at the first huge page's edge after the heap's top, so a block's end is what must lie in it.
	for (const std::size_t size : {std::size_t(3) << 20, std::size_t(8) << 20, std::size_t(24) << 20})
	{
		const std::unique_ptr<char, decltype(&std::free)> block(static_cast<char *>(std::malloc(size)), &std::free);
		ASSERT_NE(block, nullptr);
		EXPECT_TRUE(hasHugePageAdvice(mappingFlags(block.get() + size - 1))) << size << " bytes";
	}
}

// In a fresh process, as in the editor: the blocks that follow the call fill whole huge pages. Small
// pages in their span (the heap's start below the first huge page's edge, or one the allocator
// touched before the advice) would leave the kernel filling that span one small page at a time.
TEST(HugePageHeap, AFreshProcesssNextBlocksFillWholeHugePages)
{
	QProcess helper;
	helper.start(QStringLiteral(OS_HEAP_HELPER_PATH), QStringList());
	ASSERT_TRUE(helper.waitForFinished(30000));
	ASSERT_EQ(helper.exitCode(), 0);
	const QList<QByteArray> fields = helper.readAllStandardOutput().trimmed().split(' ');
	ASSERT_EQ(fields.size(), 4);
	if (fields[0] == "unavailable")
		GTEST_SKIP() << "no huge pages to ask for here";
	ASSERT_EQ(fields[0], QByteArray("huge"));
	if (fields[3] != "0")
		GTEST_SKIP() << "the kernel had no huge page free meanwhile";
	const int regions = fields[1].toInt();
	EXPECT_GE(regions, 3);
	EXPECT_EQ(fields[2].toInt(), regions) << "huge pages wholly mapped, of those the blocks cover";
}
