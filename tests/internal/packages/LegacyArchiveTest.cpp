#include <packages/PackageImpl.h>

#include "ArchiveBuilder.h"
#include "ArchiveTesting.h"
#include "LogCapture.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

const std::vector<std::pair<std::string, std::string>> FILES = {
	{"_/data/a.png", mixedBytes(40000, 9)},
	{"_/data/a.png.meta", "{}"},
	{"", ""},
	{"meta", "{\"assets\": []}"},
};

TEST(LegacyArchive, VersionsThreeAndFourLoadAndRead)
{
	TempFolder folder;
	const struct
	{
		int version;
		int compression;
		const char *password;
	} cases[] = {
		{3, 2, nullptr},
		{3, 2, "p\xe9ss"},
		{4, 0, nullptr},
		{4, 0, "p\xe9ss"},
		{4, 1, nullptr},
		{4, 2, nullptr},
		{4, 2, "p\xe9ss"},
		{5, 1, "p\xe9ss"},
	};
	for (const auto &c : cases)
	{
		const std::string what = "ar0" + std::to_string(c.version) + ", compression " + std::to_string(c.compression) +
			(c.password ? ", password" : "");
		ArchiveBuilder builder(c.version, c.compression, c.password);
		for (const auto &file : FILES)
			builder.addFile(file.first, file.second);
		const std::string path = pathIn(folder, "legacy");
		writeBytes(path, builder.bytes());

		PackageImpl archive(c.password, PackageImpl::COMPRESSION_NONE);
		ASSERT_TRUE(archive.load(path.c_str())) << what;
		EXPECT_EQ(archive.getMagic(),
			c.version == 3       ? PackageImpl::MAGIC_03
				: c.version == 4 ? PackageImpl::MAGIC_04
								 : PackageImpl::MAGIC_05)
			<< what;
		EXPECT_EQ(archive.getCompression(), c.version == 3 ? PackageImpl::COMPRESSION_NONE : c.compression) << what;
		ASSERT_EQ(archive.getNumFiles(), static_cast<int>(FILES.size())) << what;
		for (int i = 0; i < archive.getNumFiles(); i++)
		{
			EXPECT_EQ(archive.getFileName(i), FILES[i].first) << what;
			EXPECT_TRUE(entryBytes(archive, i) == FILES[i].second) << what << ", entry " << i;
		}
		// Reading again gives the same: a read leaves the stream where it was.
		EXPECT_TRUE(entryBytes(archive, 3) == FILES[3].second) << what;
	}
}

// An archive written without a password opens with one: the first name is read again without it.
TEST(LegacyArchive, ArchiveWithoutPasswordOpensWithOne)
{
	TempFolder folder;
	for (int version : {3, 4, 5})
	{
		ArchiveBuilder builder(version, 2);
		builder.addFile("a", "abc");
		builder.addFile("b", "defg");
		const std::string path = pathIn(folder, "open");
		writeBytes(path, builder.bytes());
		PackageImpl archive("secret", PackageImpl::COMPRESSION_ZLIB);
		ASSERT_TRUE(archive.load(path.c_str())) << version;
		ASSERT_EQ(archive.getNumFiles(), 2) << version;
		EXPECT_EQ(entryBytes(archive, 1), "defg") << version;
	}
}

TEST(LegacyArchive, VersionFourStaysVersionFourWhenWrittenInto)
{
	TempFolder folder;
	ArchiveBuilder builder(4, 2);
	builder.addFile("a", "abc");
	const std::string path = pathIn(folder, "four");
	writeBytes(path, builder.bytes());

	PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
	ASSERT_TRUE(archive.load(path.c_str()));
	ASSERT_TRUE(archive.writeFile("b", "defg", 4));
	ASSERT_TRUE(archive.close());

	ArchiveBuilder expected(4, 2);
	expected.addFile("a", "abc");
	expected.addFile("b", "defg");
	EXPECT_TRUE(fileBytes(path) == expected.bytes());

	// 32-bit sizes: a larger file is refused before any byte of it is touched.
	ASSERT_TRUE(archive.load(path.c_str()));
	LogCapture log;
	const char small = 'x';
	PackageImpl stored(nullptr, PackageImpl::COMPRESSION_NONE);
	ArchiveBuilder plain(4, 0);
	plain.addFile("a", "abc");
	const std::string plain_path = pathIn(folder, "plain");
	writeBytes(plain_path, plain.bytes());
	ASSERT_TRUE(stored.load(plain_path.c_str()));
	EXPECT_FALSE(stored.writeFile("huge", &small, uint64_t(1) << 31));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR,
		"PackageImpl::write_data_04(): the file is too large for \"ar04\"\n"
		"PackageImpl::writeFile(): can't write \"huge\" file\n"));
	EXPECT_EQ(stored.getNumFiles(), 1);
	EXPECT_TRUE(stored.close());
	EXPECT_TRUE(fileBytes(plain_path) == plain.bytes());
}

TEST(LegacyArchive, VersionThreeIsReadOnly)
{
	TempFolder folder;
	ArchiveBuilder builder(3, 2);
	builder.addFile("a", "abc");
	const std::string path = pathIn(folder, "three");
	writeBytes(path, builder.bytes());
	LogCapture log;
	PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
	ASSERT_TRUE(archive.load(path.c_str()));
	EXPECT_FALSE(archive.writeFile("b", "b", 1));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR,
		"PackageImpl::writeFile(): \"ar03\" archives are read only\n"
		"PackageImpl::writeFile(): can't write \"b\" file\n"));
	EXPECT_FALSE(archive.removeFile(0));
	EXPECT_TRUE(archive.close());
	EXPECT_TRUE(fileBytes(path) == builder.bytes());
}

} // namespace
