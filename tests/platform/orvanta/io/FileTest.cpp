#include <Orvanta/File.h>

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>

using Orvanta::File;
using Orvanta::String;

namespace
{

String path(const TempFolder &folder, const char *name)
{
	return String(folder.file(QString::fromUtf8(name)).toStdString());
}

TEST(File, WritesReadsSeeksAndTruncates)
{
	TempFolder folder;
	const String name = path(folder, "a.bin");
	File file;
	ASSERT_TRUE(file.open(name, "wb"));
	EXPECT_EQ(file.write("abcdef", 6), 6u);
	EXPECT_EQ(file.getSize(), 6u); // counts bytes still in the buffer
	EXPECT_EQ(file.tell(), 6u);
	ASSERT_TRUE(file.close());

	ASSERT_TRUE(file.open(name, "rb+"));
	ASSERT_TRUE(file.seekSet(2));
	char bytes[4] = {};
	EXPECT_EQ(file.read(bytes, 4), 4u);
	EXPECT_EQ(std::string(bytes, 4), "cdef");
	EXPECT_EQ(file.read(bytes, 4), 0u);
	ASSERT_TRUE(file.truncate(3));
	EXPECT_EQ(file.getSize(), 3u);
	ASSERT_TRUE(file.seekEnd());
	EXPECT_EQ(file.tell(), 3u);
	EXPECT_EQ(file.write("Z", 1), 1u);
	ASSERT_TRUE(file.sync());
	ASSERT_TRUE(file.close());
	EXPECT_EQ(folder.read("a.bin"), QByteArray("abcZ"));
}

TEST(File, RefusesWhatIsNotARegularFileAndExclusiveCreateOfAnExistingOne)
{
	TempFolder folder;
	File file;
	EXPECT_FALSE(file.open(path(folder, "missing"), "rb"));
	EXPECT_FALSE(file.open(String(folder.path().toStdString()), "rb"));
	EXPECT_FALSE(file.open(String(), "rb"));
	EXPECT_FALSE(file.isOpened());
	folder.write("there", "x");
	EXPECT_FALSE(file.open(path(folder, "there"), "wbx"));
	EXPECT_EQ(folder.read("there"), QByteArray("x"));
	EXPECT_TRUE(file.open(path(folder, "new"), "wbx"));
}

TEST(Stream, IntegersAreLittleEndianAndShortReadsFail)
{
	TempFolder folder;
	const String name = path(folder, "ints");
	File file;
	ASSERT_TRUE(file.open(name, "wb"));
	ASSERT_TRUE(file.writeUInt(0x35307261u));
	ASSERT_TRUE(file.writeULong(0x0102030405060708ull));
	ASSERT_TRUE(file.write("\x01\x02", 2) == 2);
	ASSERT_TRUE(file.close());
	EXPECT_EQ(folder.read("ints"), QByteArray("ar05\x08\x07\x06\x05\x04\x03\x02\x01\x01\x02", 14));

	ASSERT_TRUE(file.open(name, "rb"));
	uint32_t u = 0;
	uint64_t l = 0;
	EXPECT_TRUE(file.readUInt(u));
	EXPECT_EQ(u, 0x35307261u);
	EXPECT_TRUE(file.readULong(l));
	EXPECT_EQ(l, 0x0102030405060708ull);
	EXPECT_FALSE(file.readUInt(u));
	EXPECT_EQ(u, 0u);
}

} // namespace
