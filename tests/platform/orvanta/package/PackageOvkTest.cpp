#include "FileSizeLimit.h"
#include "OvkFixture.h"
#include "TempFolder.h"

#include <Orvanta/PackageOvk.h>
#include <Orvanta/PackageOvkReader.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Orvanta::PackageOvk;
using Orvanta::PackageOvkReader;
using Orvanta::Ptr;
using Orvanta::String;
using namespace ovk_test;

namespace
{

const size_t MIB = 1u << 20;

std::string pathIn(const TempFolder &folder, const char *name)
{
	return folder.file(QString::fromUtf8(name)).toStdString();
}

Ptr<PackageOvkReader> openOrFail(const std::string &path)
{
	String error;
	Ptr<PackageOvkReader> reader = PackageOvkReader::open(path.c_str(), &error);
	EXPECT_NE(reader, nullptr) << error.get();
	return reader;
}

const int COMPRESSIONS[] = {PackageOvk::COMPRESSION_NONE, PackageOvk::COMPRESSION_ZLIB, PackageOvk::COMPRESSION_LZ4};

} // namespace

TEST(PackageOvk, RoundTripsEveryKindOfEntryInEveryCompression)
{
	// Sizes around the 1 MiB block, an empty file, noise that does not compress, and UTF-8 names.
	const Files files = {
		{"configs/default.boot", "boot"},
		{"empty.txt", ""},
		{"meshes/one_block.mesh", bytes(MIB, 1, true)},
		{"meshes/block_and_a_byte.mesh", bytes(MIB + 1, 2, true)},
		{"textures/noise.png", bytes(3 * MIB + 17, 3, false)},
		{"textures/mixed.tga", bytes(MIB / 2, 4, true) + bytes(MIB, 5, false)},
		{"welten/Größe/äöü ß.world", "{\"nodes\": []}"},
		{"\xE4\xB8\x96\xE7\x95\x8C/x", "y"},
	};
	for (int compression : COMPRESSIONS)
	{
		SCOPED_TRACE(compression);
		TempFolder folder;
		const std::string archive = pathIn(folder, "data.ovk");
		std::string error;
		ASSERT_TRUE(writeArchive(archive, files, compression, &error)) << error;

		const Ptr<PackageOvkReader> reader = openOrFail(archive);
		ASSERT_NE(reader, nullptr);
		ASSERT_EQ(reader->getNumFiles(), static_cast<int>(files.size()));
		for (size_t i = 0; i < files.size(); i++)
		{
			const PackageOvkReader::FileInfo &info = reader->getFile(static_cast<int>(i));
			EXPECT_EQ(info.name.str(), files[i].first) << "written order is kept";
			EXPECT_EQ(info.size, files[i].second.size());
			std::string content;
			String reason;
			ASSERT_TRUE(reader->read(info.name, content, &reason)) << reason.get();
			EXPECT_TRUE(content == files[i].second) << files[i].first;
		}
		EXPECT_TRUE(reader->verify());
		// Only the archive is left: no temporary file beside it.
		EXPECT_EQ(listFolder(folder.path().toStdString()), std::vector<std::string>{"data.ovk"});
	}
}

TEST(PackageOvk, CompressionShrinksTextAndKeepsNoiseAtItsSize)
{
	const std::string text = bytes(4 * MIB, 7, true);
	const std::string noise = bytes(2 * MIB, 8, false);
	for (int compression : {PackageOvk::COMPRESSION_ZLIB, PackageOvk::COMPRESSION_LZ4})
	{
		TempFolder folder;
		const std::string archive = pathIn(folder, "a.ovk");
		ASSERT_TRUE(writeArchive(archive, {{"text", text}, {"noise", noise}}, compression));
		const Ptr<PackageOvkReader> reader = openOrFail(archive);
		ASSERT_NE(reader, nullptr);
		EXPECT_LT(reader->getFile(0).stored_size, text.size() / 10) << compression;
		// Blocks that do not shrink are stored as they are: only the 8-byte block headers are added.
		EXPECT_EQ(reader->getFile(1).stored_size, noise.size() + 2 * 8) << compression;
	}
}

TEST(PackageOvk, StreamedEntriesEqualWholeOnesWhateverTheChunks)
{
	const std::string content = bytes(2 * MIB + 333, 9, true);
	for (int compression : COMPRESSIONS)
	{
		for (size_t chunk : {size_t(1), size_t(4096), MIB - 1, MIB, 3 * MIB})
		{
			if (chunk == 1 && compression != PackageOvk::COMPRESSION_NONE)
				continue; // a byte at a time through a compressor only costs time
			TempFolder folder;
			const std::string archive = pathIn(folder, "s.ovk");
			const Ptr<PackageOvk> writer = PackageOvk::create(compression);
			ASSERT_TRUE(writer->createPackage(archive.c_str()));
			ASSERT_TRUE(writer->beginFile("big.bin"));
			for (size_t at = 0; at < content.size(); at += chunk)
				ASSERT_TRUE(writer->appendFile(content.data() + at, std::min(chunk, content.size() - at)));
			ASSERT_TRUE(writer->endFile());
			ASSERT_TRUE(writer->close()) << writer->getError().get();

			const Ptr<PackageOvkReader> reader = openOrFail(archive);
			ASSERT_NE(reader, nullptr);
			std::string back;
			ASSERT_TRUE(reader->read("big.bin", back));
			EXPECT_TRUE(back == content) << "compression " << compression << ", chunk " << chunk;
		}
	}
}

TEST(PackageOvk, NothingAppearsAtThePathBeforeClose)
{
	TempFolder folder;
	const std::string archive = pathIn(folder, "data.ovk");
	{
		const Ptr<PackageOvk> writer = PackageOvk::create();
		ASSERT_TRUE(writer->createPackage(archive.c_str()));
		ASSERT_TRUE(writer->writeFile("a", reinterpret_cast<const unsigned char *>("abc"), 3));
		EXPECT_FALSE(exists(archive));
		const std::string temporary = writer->getTemporaryPath().str();
		EXPECT_EQ(temporary.rfind(folder.path().toStdString() + "/", 0), 0u) << "beside the archive: " << temporary;
		EXPECT_TRUE(exists(temporary));
		// Dropped without close: the temporary file goes with it.
	}
	EXPECT_TRUE(listFolder(folder.path().toStdString()).empty());

	const Ptr<PackageOvk> writer = PackageOvk::create();
	ASSERT_TRUE(writer->createPackage(archive.c_str()));
	ASSERT_TRUE(writer->writeFile("a", reinterpret_cast<const unsigned char *>("abc"), 3));
	writer->discard();
	EXPECT_FALSE(writer->close());
	EXPECT_TRUE(listFolder(folder.path().toStdString()).empty());
}

TEST(PackageOvk, NeverReplacesAnExistingFile)
{
	TempFolder folder;
	const std::string archive = pathIn(folder, "data.ovk");
	writeAll(archive, "the user's file");
	const Ptr<PackageOvk> writer = PackageOvk::create();
	EXPECT_FALSE(writer->createPackage(archive.c_str()));
	EXPECT_NE(writer->getError().str().find("already exists"), std::string::npos) << writer->getError().get();
	EXPECT_EQ(readAll(archive), "the user's file");

	// A file that appears while the archive is written is not replaced at close either.
	const std::string later = pathIn(folder, "later.ovk");
	ASSERT_TRUE(writer->createPackage(later.c_str()));
	ASSERT_TRUE(writer->writeFile("a", reinterpret_cast<const unsigned char *>("abc"), 3));
	writeAll(later, "appeared meanwhile");
	EXPECT_FALSE(writer->close());
	EXPECT_EQ(readAll(later), "appeared meanwhile");
	EXPECT_EQ(listFolder(folder.path().toStdString()), (std::vector<std::string>{"data.ovk", "later.ovk"}));
}

TEST(PackageOvk, RefusedEntriesLeaveTheArchiveUsable)
{
	TempFolder folder;
	const std::string archive = pathIn(folder, "data.ovk");
	const Ptr<PackageOvk> writer = PackageOvk::create(PackageOvk::COMPRESSION_ZLIB);
	ASSERT_TRUE(writer->createPackage(archive.c_str()));
	const unsigned char *data = reinterpret_cast<const unsigned char *>("content");
	ASSERT_TRUE(writer->writeFile("dir/kept.txt", data, 7));
	const char *refused[] = {"", "/abs.txt", "../up.txt", "a/../b", "a//b", "./a", "a/", "a\\b", "dir/kept.txt"};
	for (const char *name : refused)
	{
		EXPECT_FALSE(writer->writeFile(name, data, 7)) << name;
		EXPECT_FALSE(writer->isFailed()) << name;
	}
	EXPECT_FALSE(writer->writeFile(nullptr, data, 7));
	EXPECT_FALSE(writer->writeFile(std::string(5000, 'n').c_str(), data, 7));

	// An entry whose source failed half way is dropped with its bytes.
	ASSERT_TRUE(writer->beginFile("half.bin"));
	const std::string part = bytes(3 * MIB, 11, false);
	ASSERT_TRUE(writer->appendFile(part.data(), part.size()));
	writer->cancelFile();
	ASSERT_TRUE(writer->writeFile("after.txt", data, 3));
	ASSERT_TRUE(writer->close()) << writer->getError().get();

	const Ptr<PackageOvkReader> reader = openOrFail(archive);
	ASSERT_NE(reader, nullptr);
	ASSERT_EQ(reader->getNumFiles(), 2);
	EXPECT_EQ(reader->getFile(1).name.str(), "after.txt");
	EXPECT_EQ(reader->findFile("half.bin"), -1);
	EXPECT_LT(readAll(archive).size(), 1024u) << "the cancelled bytes are cut off";
	std::string back;
	ASSERT_TRUE(reader->read("after.txt", back));
	EXPECT_EQ(back, "con");
}

TEST(PackageOvk, AnEntryLeftOpenFailsCloseAndLeavesNothing)
{
	TempFolder folder;
	const std::string archive = pathIn(folder, "data.ovk");
	const Ptr<PackageOvk> writer = PackageOvk::create();
	ASSERT_TRUE(writer->createPackage(archive.c_str()));
	ASSERT_TRUE(writer->beginFile("open"));
	EXPECT_FALSE(writer->close());
	EXPECT_TRUE(listFolder(folder.path().toStdString()).empty());
}

TEST(PackageOvk, AFullDiskFailsTheArchiveAndLeavesNoFile)
{
	const std::string big = bytes(2 * MIB, 12, false);
	for (int compression : COMPRESSIONS)
	{
		TempFolder folder;
		const std::string archive = pathIn(folder, "data.ovk");
		const Ptr<PackageOvk> writer = PackageOvk::create(compression);
		bool wrote = true;
		{
			FileSizeLimit limit(512 * 1024);
			ASSERT_TRUE(writer->createPackage(archive.c_str()));
			wrote = writer->writeFile("big.bin", reinterpret_cast<const unsigned char *>(big.data()), big.size()) &&
				writer->close();
		}
		EXPECT_FALSE(wrote) << compression;
		EXPECT_TRUE(writer->isFailed());
		EXPECT_NE(writer->getError().str().find("File too large"), std::string::npos) << writer->getError().get();
		EXPECT_FALSE(writer->writeFile("more", reinterpret_cast<const unsigned char *>("x"), 1));
		EXPECT_FALSE(writer->close());
		EXPECT_TRUE(listFolder(folder.path().toStdString()).empty()) << "no partial archive, no temporary file";
	}
}

TEST(PackageOvk, AnArchiveThatCannotBeCreatedSaysWhy)
{
	TempFolder folder;
	const Ptr<PackageOvk> writer = PackageOvk::create();
	EXPECT_FALSE(writer->createPackage(pathIn(folder, "missing/data.ovk").c_str()));
	EXPECT_NE(writer->getError().str().find("No such file or directory"), std::string::npos) << writer->getError().get();
	EXPECT_FALSE(writer->createPackage(""));
	EXPECT_FALSE(writer->createPackage(nullptr));
	EXPECT_FALSE(writer->writeFile("a", reinterpret_cast<const unsigned char *>("a"), 1));
}

TEST(PackageOvk, AnEmptyArchiveIsValid)
{
	TempFolder folder;
	const std::string archive = pathIn(folder, "empty.ovk");
	ASSERT_TRUE(writeArchive(archive, {}, PackageOvk::COMPRESSION_NONE));
	const Ptr<PackageOvkReader> reader = openOrFail(archive);
	ASSERT_NE(reader, nullptr);
	EXPECT_EQ(reader->getNumFiles(), 0);
	EXPECT_EQ(readAll(archive).size(), 48u);
}
