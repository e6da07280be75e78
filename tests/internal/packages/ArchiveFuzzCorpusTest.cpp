#include "ArchiveBuilder.h"
#include "ArchiveFuzzEntry.h"
#include "ArchiveTesting.h"
#include "TempFolder.h"

#include <packages/Package.h>
#include <packages/PackageImpl.h>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

const QString CORPUS = QStringLiteral(PACKAGES_TEST_DATA "/fuzz_corpus");

std::string withTrailer(const std::string &archive, uint64_t trailer)
{
	return archive.substr(0, archive.size() - 8) + le64(trailer);
}

// The seed inputs: each version, each compression, and the damage the loader must refuse.
std::map<std::string, std::string> seedInputs()
{
	std::map<std::string, std::string> seeds;
	auto build = [](int version, int compression, const char *password, const std::vector<std::string> &names) {
		ArchiveBuilder builder(version, compression, password);
		for (size_t i = 0; i < names.size(); i++)
			builder.addFile(names[i], mixedBytes(40 + 90 * i, static_cast<unsigned>(i)));
		return builder.bytes();
	};
	const std::string v05 = build(5, 2, nullptr, {"_/data/a.png", "_/data/a.png.meta", "meta"});
	seeds["v03_zlib"] = build(3, 2, nullptr, {"a", "b"});
	seeds["v04_zlib"] = build(4, 2, nullptr, {"a", "b"});
	seeds["v04_stored_password"] = build(4, 0, "p\xe9ss", {"a", ""});
	seeds["v05_zlib"] = v05;
	seeds["v05_lz4"] = build(5, 1, nullptr, {"a", "b"});
	seeds["v05_stored"] = build(5, 0, nullptr, {"a", "b"});
	seeds["v05_password"] = build(5, 2, "p\xe9ss", {"a", "b"});
	seeds["empty"] = std::string("ar05\x02\0\0\0\x08\0\0\0\0\0\0\0", 16);
	seeds["bad_magic"] = "PK\x03\x04" + v05.substr(4);
	seeds["six_bytes_compression_3"] = std::string("ar05\x03\0", 6);
	seeds["compression_7"] = std::string("ar05\x07", 5) + v05.substr(5);
	seeds["trailer_zero"] = withTrailer(v05, 0);
	seeds["trailer_huge"] = withTrailer(v05, uint64_t(1) << 62);
	seeds["trailer_at_size"] = withTrailer(v05, v05.size());
	seeds["cut_in_block"] = v05.substr(0, 40);
	seeds["cut_in_directory"] = v05.substr(0, v05.size() - 20);
	seeds["cut_in_trailer"] = v05.substr(0, v05.size() - 3);
	std::string crc = v05;
	crc[8 + 20 + 2] ^= 0x10;
	seeds["crc_mismatch"] = crc;
	for (size_t length : {1023, 1024})
	{
		ArchiveBuilder builder(5, 2);
		builder.addFile(std::string(length, 'n'), "x");
		seeds["name_" + std::to_string(length)] = builder.bytes();
	}
	ArchiveBuilder overlap(5, 0);
	overlap.addFile("a", "aaaa");
	overlap.addFile("b", "bbbb");
	overlap.entries()[1].offset = overlap.entries()[0].offset + 2;
	seeds["overlapping_blocks"] = overlap.bytes();
	ArchiveBuilder huge(5, 2);
	huge.addFile("a", "abc");
	huge.entries()[0].size = uint64_t(1) << 50;
	seeds["huge_plain_size"] = huge.bytes();

	// A whole package, so the meta reader gets its share.
	TempFolder folder;
	const std::string path = pathIn(folder, "p.opackage");
	{
		pkg::Package package;
		package.create(QString::fromStdString(path));
		pkg::Package::Bytes data, meta;
		data.append('d');
		meta.append('m');
		package.add_asset(QStringLiteral("/data/a.png"), Orvanta::OGUID(1, 2, 3, 4, 5), Orvanta::OGUID(1, 2, 3, 4, 6),
			Orvanta::OGUID(7, 8, 9, 10, 11), {Orvanta::OGUID(1, 1, 1, 1, 1)}, {Orvanta::OGUID(2, 2, 2, 2, 2)}, data,
			meta);
		package.add_file(QStringLiteral("docs/a.txt"), data);
	}
	seeds["package"] = fileBytes(path);
	return seeds;
}

TEST(ArchiveFuzzCorpus, EverySeedEndsCleanly)
{
	const QFileInfoList files = QDir(CORPUS).entryInfoList(QDir::Files);
	ASSERT_FALSE(files.isEmpty()) << CORPUS.toStdString();
	int readable = 0;
	for (const QFileInfo &info : files)
	{
		const std::string bytes = fileBytes(info.filePath().toStdString());
		readable += load_and_read_archive(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
	}
	// The valid seeds are read back whole.
	EXPECT_GT(readable, 20);
}

TEST(ArchiveFuzzCorpus, ValidSeedsReadAndDamagedOnesDoNot)
{
	const std::map<std::string, int> expected = {
		{"v03_zlib", 2 * 2},
		{"v05_zlib", 3 * 2},
		{"package", 2 * 4 + 3},
		{"bad_magic", 0},
		{"crc_mismatch", 2 * 2},
		{"name_1023", 2},
		{"name_1024", 0},
		{"overlapping_blocks", 0},
		{"huge_plain_size", 0},
	};
	for (const auto &seed : seedInputs())
	{
		const auto it = expected.find(seed.first);
		if (it == expected.end())
			continue;
		EXPECT_EQ(load_and_read_archive(reinterpret_cast<const uint8_t *>(seed.second.data()), seed.second.size()),
			it->second)
			<< seed.first;
	}
}

// Writes the seed corpus into the source tree: --gtest_also_run_disabled_tests
// --gtest_filter=*WriteSeedCorpus.
TEST(ArchiveFuzzCorpus, DISABLED_WriteSeedCorpus)
{
	QDir().mkpath(CORPUS);
	for (const auto &seed : seedInputs())
		writeBytes((CORPUS + QLatin1Char('/') + QString::fromStdString(seed.first)).toStdString(), seed.second);
}

} // namespace
