#include "OvkFixture.h"
#include "TempFolder.h"

#include <Orvanta/PackageOvk.h>
#include <Orvanta/PackageOvkReader.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using Orvanta::PackageOvk;
using Orvanta::PackageOvkReader;
using Orvanta::Ptr;
using Orvanta::String;
using namespace ovk_test;
namespace L = ovk_test::layout;

namespace
{

// Two entries: a stored-size one (or a block run when compressed) and a small text.
std::string sampleArchive(const TempFolder &folder, int compression)
{
	const std::string path = folder.file("sample.ovk").toStdString();
	const Files files = {{"meshes/rock.mesh", bytes(3000, 1, compression != PackageOvk::COMPRESSION_NONE)},
		{"a.txt", "hello"}};
	EXPECT_TRUE(writeArchive(path, files, compression));
	return readAll(path);
}

size_t firstRecord(const std::string &archive)
{
	return static_cast<size_t>(getU64(archive, L::DIRECTORY_OFFSET));
}

// Opens the bytes as an archive and reads every entry; the reason of the first refusal.
std::string firstRefusal(const TempFolder &folder, const std::string &archive)
{
	const std::string path = folder.file("damaged.ovk").toStdString();
	writeAll(path, archive);
	String error;
	const Ptr<PackageOvkReader> reader = PackageOvkReader::open(path.c_str(), &error);
	if (!reader)
		return error.empty() ? "refused without a reason" : error.str();
	for (int i = 0; i < reader->getNumFiles(); i++)
	{
		std::string bytes;
		if (!reader->read(reader->getFile(i).name, bytes, &error))
			return error.empty() ? "refused without a reason" : error.str();
		if (bytes.size() != reader->getFile(i).size)
			return "read a size other than the stated one";
	}
	return std::string();
}

} // namespace

TEST(PackageOvkDamage, EveryTruncationIsRefused)
{
	for (int compression : {PackageOvk::COMPRESSION_NONE, PackageOvk::COMPRESSION_ZLIB})
	{
		TempFolder folder;
		const std::string archive = sampleArchive(folder, compression);
		ASSERT_EQ(firstRefusal(folder, archive), "");
		for (size_t size = 0; size < archive.size(); size++)
			EXPECT_NE(firstRefusal(folder, archive.substr(0, size)), "") << "cut to " << size << " bytes";
		EXPECT_NE(firstRefusal(folder, archive + std::string(1, '\0')), "") << "a byte appended";
	}
}

TEST(PackageOvkDamage, DamagedFactsAreRefusedWithTheirReason)
{
	const struct
	{
		const char *what;
		int compression;
		std::function<void(std::string &)> damage;
		bool reseal;
		const char *reason;
	} cases[] = {
		{"magic", 0, [](std::string &a) { a[1] = 'X'; }, true, "wrong magic"},
		{"header bit flip", 0, [](std::string &a) { a[L::COUNT] ^= 1; }, false, "header (CRC mismatch)"},
		{"version", 0, [](std::string &a) { putU32(a, L::VERSION, 2); }, true, "unsupported version 2"},
		{"directory bit flip", 0, [](std::string &a) { a[a.size() - 1] ^= 0x20; }, false, "directory (CRC mismatch)"},
		{"directory offset past the end", 0,
			[](std::string &a) { putU64(a, L::DIRECTORY_OFFSET, a.size() + 1); }, true, "truncated"},
		{"directory offset inside the header", 0, [](std::string &a) { putU64(a, L::DIRECTORY_OFFSET, 8); }, true,
			"truncated"},
		{"directory size huge", 0, [](std::string &a) { putU64(a, L::DIRECTORY_SIZE, ~0ull); }, true, "truncated"},
		{"count larger than the directory holds", 0, [](std::string &a) { putU32(a, L::COUNT, 0x7fffffff); }, true,
			"disagree"},
		{"count one more", 0, [](std::string &a) { putU32(a, L::COUNT, 3); }, true, "disagree"},
		{"count one less", 0, [](std::string &a) { putU32(a, L::COUNT, 1); }, true, "bytes after"},
		{"entry offset past the data", 0,
			[](std::string &a) { putU64(a, firstRecord(a) + L::RECORD_OFFSET, firstRecord(a)); }, true,
			"outside the data area"},
		{"entry size wraps around", 0,
			[](std::string &a) {
				putU64(a, firstRecord(a) + L::RECORD_STORED, ~0ull - 10);
				putU64(a, firstRecord(a) + L::RECORD_SIZE, ~0ull - 10);
			},
			true, "outside the data area"},
		{"stored entry claims more than it stores", 0,
			[](std::string &a) { putU64(a, firstRecord(a) + L::RECORD_SIZE, 1ull << 40); }, true, "inconsistent sizes"},
		{"compressed entry claims a huge size", 1,
			[](std::string &a) { putU64(a, firstRecord(a) + L::RECORD_SIZE, 1ull << 50); }, true, "inconsistent sizes"},
		{"compressed entry claims one byte more", 1,
			[](std::string &a) { putU64(a, firstRecord(a) + L::RECORD_SIZE, 3001); }, true, "do not add up"},
		{"unknown method", 0, [](std::string &a) { a[firstRecord(a) + L::RECORD_METHOD] = 7; }, true, "unknown method"},
		{"name that leaves the archive", 0,
			[](std::string &a) { a.replace(firstRecord(a) + 32, 6, "../../"); }, true, "invalid name"},
		{"name longer than the directory", 0,
			[](std::string &a) { putU32(a, firstRecord(a) + L::RECORD_NAME_SIZE, 0xffff); }, true, "inside a name"},
		{"two entries with one name", 0,
			[](std::string &a) {
				const size_t second = firstRecord(a) + 32 + 16;
				a.replace(second + 32, 5, "meshe");
				a.replace(second, 2, std::string("\x10\x00", 2));
				a.insert(second + 32 + 5, "s/rock.mesh");
				putU64(a, L::DIRECTORY_SIZE, a.size() - firstRecord(a));
			},
			true, "appears twice"},
		{"entry bytes changed", 0, [](std::string &a) { a[L::HEADER_SIZE + 5] ^= 1; }, true, "CRC mismatch"},
		{"entry CRC changed", 1, [](std::string &a) { a[firstRecord(a) + L::RECORD_CRC] ^= 1; }, true, "CRC mismatch"},
		{"compressed bytes changed", 1, [](std::string &a) { a[L::HEADER_SIZE + 8 + 10] ^= 0x55; }, true, ""},
		{"block claims more than 1 MiB", 1, [](std::string &a) { putU32(a, L::HEADER_SIZE, (1u << 20) + 1); }, true,
			"impossible sizes"},
		{"block stores more than the entry", 1, [](std::string &a) { putU32(a, L::HEADER_SIZE + 4, 1u << 19); },
			true, "impossible sizes"},
		{"block claims more than the entry", 1, [](std::string &a) { putU32(a, L::HEADER_SIZE, 3001); }, true,
			"impossible sizes"},
	};
	for (const auto &c : cases)
	{
		TempFolder folder;
		std::string archive = sampleArchive(folder, c.compression);
		c.damage(archive);
		if (c.reseal)
			reseal(archive);
		const std::string reason = firstRefusal(folder, archive);
		EXPECT_NE(reason, "") << c.what;
		EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
	}
}

TEST(PackageOvkDamage, WhatIsNoArchiveIsRefused)
{
	TempFolder folder;
	String error;
	EXPECT_EQ(PackageOvkReader::open(folder.file("missing.ovk").toStdString().c_str(), &error), nullptr);
	EXPECT_NE(error.str().find("No such file"), std::string::npos) << error.get();
	EXPECT_EQ(PackageOvkReader::open(folder.path().toStdString().c_str(), &error), nullptr);
	EXPECT_NE(error.str().find("Is a directory"), std::string::npos) << error.get();
	EXPECT_EQ(PackageOvkReader::open(nullptr, &error), nullptr);
	EXPECT_NE(firstRefusal(folder, std::string(4096, '\0')), "");
	EXPECT_NE(firstRefusal(folder, "PK\x03\x04 a zip file, not ours"), "");
}

TEST(PackageOvkDamage, AnUnfinishedArchiveCannotBeOpened)
{
	TempFolder folder;
	const Ptr<PackageOvk> writer = PackageOvk::create();
	ASSERT_TRUE(writer->createPackage(folder.file("data.ovk").toStdString().c_str()));
	ASSERT_TRUE(writer->writeFile("a", reinterpret_cast<const unsigned char *>("abc"), 3));
	ASSERT_TRUE(exists(writer->getTemporaryPath().str()));
	// Flushed or not, the header is still zeros: nobody can take the temporary file for an archive.
	String error;
	EXPECT_EQ(PackageOvkReader::open(writer->getTemporaryPath().get(), &error), nullptr);
}
