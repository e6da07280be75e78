#include <packages/PackageImpl.h>

#include "ArchiveBuilder.h"
#include "ArchiveTesting.h"
#include "LogCapture.h"
#include "TempFolder.h"

#include <Orvanta/Compress.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

// An archive of two zlib files, damaged by a change to its directory fields.
std::string twoFiles(const std::function<void(ArchiveBuilder &)> &damage)
{
	ArchiveBuilder builder(5, 2);
	builder.addFile("a", mixedBytes(3000, 1));
	builder.addFile("b", "bbbb");
	damage(builder);
	return builder.bytes();
}

std::string zlib(const std::string &plain)
{
	std::string out(Orvanta::Compress::zlibSize(plain.size()), '\0');
	out.resize(Orvanta::Compress::zlibCompress(plain.data(), plain.size(), &out[0], out.size()));
	return out;
}

// Every damaged archive fails to load with its message, and the object stays closed and empty.
TEST(PackageImplDamage, LoadRefusesWithItsMessage)
{
	const char *const cant_load = "PackageImpl::load_05(): can't load file\n";
	const std::string wrong_header = std::string("PackageImpl::load_05(): wrong header\n") + cant_load;
	const std::string valid = twoFiles([](ArchiveBuilder &) {});
	const struct
	{
		const char *what;
		std::string bytes;
		std::string message;
	} cases[] = {
		{"bad magic", "zip!" + valid.substr(4), "PackageImpl::load(): wrong magic 0x2170697a in \"%s\" file\n"},
		{"empty file", "", "PackageImpl::load(): wrong magic 0x0 in \"%s\" file\n"},
		{"shorter than 8 bytes", std::string("ar05\x02\0\0", 7), wrong_header},
		{"compression 3 in a 6-byte file", std::string("ar05\x03\0", 6),
			"PackageImpl::load_05(): wrong compression type 3\n"},
		{"compression -1", std::string("ar05\xff\xff\xff\xff", 8) + le64(0),
			"PackageImpl::load_05(): wrong compression type -1\n"},
		{"trailer at the file size", valid.substr(0, valid.size() - 8) + le64(valid.size()), wrong_header},
		{"trailer past the file", valid.substr(0, valid.size() - 8) + le64(UINT64_MAX), wrong_header},
		{"trailer inside the header", valid.substr(0, valid.size() - 8) + le64(4), wrong_header},
		{"block past the directory", twoFiles([](ArchiveBuilder &b) { b.entries()[1].stored_size += 100; }),
			wrong_header},
		{"offset wrapping around", twoFiles([](ArchiveBuilder &b) { b.entries()[0].offset = UINT64_MAX - 4; }),
			wrong_header},
		{"stored size wrapping around",
			twoFiles([](ArchiveBuilder &b) { b.entries()[0].stored_size = UINT64_MAX - 10; }), wrong_header},
		{"offset inside the header", twoFiles([](ArchiveBuilder &b) { b.entries()[0].offset = 4; }), wrong_header},
		{"overlapping blocks", twoFiles([](ArchiveBuilder &b) { b.entries()[1].offset = b.entries()[0].offset; }),
			std::string("PackageImpl::load_05(): overlapping blocks\n") + cant_load},
		{"plain size beyond any compression",
			twoFiles([](ArchiveBuilder &b) { b.entries()[1].size = uint64_t(1) << 40; }),
			std::string("PackageImpl::load_05(): wrong file size\n") + cant_load},
		{"name of 1024 bytes", twoFiles([](ArchiveBuilder &b) { b.entries()[1].name.assign(1024, 'n'); }),
			std::string("PackageImpl::load_05(): can't read string\n") + cant_load},
		{"directory cut inside a name",
			[] {
				ArchiveBuilder b(5, 2);
				b.addFile(std::string(200, 'n'), "x");
				std::string bytes = b.bytes();
				const uint64_t directory = bytes.size() - 8 - (4 + 201 + 24);
				return bytes.substr(0, static_cast<size_t>(directory) + 50) + le64(directory);
			}(),
			std::string("PackageImpl::load_05(): can't read string\n") + cant_load},
	};
	TempFolder folder;
	const std::string path = pathIn(folder, "damaged");
	for (const auto &c : cases)
	{
		writeBytes(path, c.bytes);
		LogCapture log;
		PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
		EXPECT_FALSE(archive.load(path.c_str())) << c.what;
		std::string message = c.message;
		const size_t slot = message.find("%s");
		if (slot != std::string::npos)
			message.replace(slot, 2, path);
		EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, message)) << c.what << ": " << log.lines().size();
		EXPECT_EQ(archive.getMode(), PackageImpl::MODE_CLOSED) << c.what;
		EXPECT_EQ(archive.getNumFiles(), 0) << c.what;
	}
}

TEST(PackageImplDamage, StoredSizesMustMatchWithoutCompression)
{
	ArchiveBuilder builder(5, 0);
	builder.addFile("a", "abcde");
	builder.entries()[0].stored_size = 4;
	TempFolder folder;
	const std::string path = pathIn(folder, "stored");
	writeBytes(path, builder.bytes());
	LogCapture log;
	PackageImpl archive(nullptr, PackageImpl::COMPRESSION_NONE);
	EXPECT_FALSE(archive.load(path.c_str()));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR,
		"PackageImpl::load_05(): wrong file size\nPackageImpl::load_05(): can't load file\n"));
}

TEST(PackageImplDamage, TrailerOfZeroIsAnEmptyArchive)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "zero");
	writeBytes(path, std::string("ar05\x01\0\0\0", 8) + le64(0));
	PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
	ASSERT_TRUE(archive.load(path.c_str()));
	EXPECT_EQ(archive.getNumFiles(), 0);
	EXPECT_EQ(archive.getCompression(), PackageImpl::COMPRESSION_LZ4);
	// Adding to it keeps the header and replaces the trailer.
	ASSERT_TRUE(archive.writeFile("a", "abc", 3));
	ASSERT_TRUE(archive.close());
	ASSERT_TRUE(archive.load(path.c_str()));
	EXPECT_EQ(entryBytes(archive, 0), "abc");
}

// A block that loads but cannot be read: the read fails with its message and leaves the state.
TEST(PackageImplDamage, ReadRefusesWithItsMessage)
{
	const std::string payload = zlib("0123456789");
	const struct
	{
		const char *what;
		std::string bytes;
		const char *password;
		std::string message;
	} cases[] = {
		{"flipped payload byte",
			[] {
				ArchiveBuilder b(5, 2);
				b.addFile("a", "some text to pack");
				std::string bytes = b.bytes();
				bytes[8 + 20 + 3] ^= 0x01;
				return bytes;
			}(),
			nullptr,
			"PackageImpl::read_compressed_data_05(): CRC error\nPackageImpl::read_file_05(): can't read \"a\" file\n"},
		{"flipped byte with a password",
			[] {
				ArchiveBuilder b(5, 0, "pw");
				b.addFile("a", "plain text");
				std::string bytes = b.bytes();
				bytes[8 + 20 + 3] ^= 0x01;
				return bytes;
			}(),
			"pw", "PackageImpl::read_data_05(): CRC error\nPackageImpl::read_file_05(): can't read \"a\" file\n"},
		{"payload that is not zlib",
			[] {
				ArchiveBuilder b(5, 2);
				b.addPayload("a", 10, "not zlib at all");
				return b.bytes();
			}(),
			nullptr,
			"PackageImpl::read_file_05(): can't decompress file\nPackageImpl::read_file_05(): can't read \"a\" file\n"},
		{"decompresses to fewer bytes than stated",
			[&payload] {
				ArchiveBuilder b(5, 2);
				b.addPayload("a", 11, payload);
				return b.bytes();
			}(),
			nullptr,
			"PackageImpl::read_file_05(): can't decompress file\nPackageImpl::read_file_05(): can't read \"a\" file\n"},
		{"decompresses to more bytes than stated",
			[&payload] {
				ArchiveBuilder b(5, 2);
				b.addPayload("a", 9, payload);
				return b.bytes();
			}(),
			nullptr,
			"PackageImpl::read_file_05(): can't decompress file\nPackageImpl::read_file_05(): can't read \"a\" file\n"},
		{"directory's stored size differs from the block's",
			[] {
				ArchiveBuilder b(5, 2);
				b.addFile("a", "some text to pack");
				b.entries()[0].stored_size -= 1;
				return b.bytes();
			}(),
			nullptr,
			"PackageImpl::read_file_05(): bad data size\nPackageImpl::read_file_05(): can't read \"a\" file\n"},
		{"raw block with other sizes than the directory",
			[] {
				ArchiveBuilder b(5, 0);
				b.addFile("a", "abcd");
				b.addFile("b", "x");
				b.entries()[0].size = b.entries()[0].stored_size = 3;
				return b.bytes();
			}(),
			nullptr,
			"PackageImpl::read_data_no_xor_05(): bad data size\nPackageImpl::read_file_05(): can't read \"a\" file\n"},
		{"version 4 block with a flipped byte",
			[] {
				ArchiveBuilder b(4, 2);
				b.addFile("a", "some text to pack");
				std::string bytes = b.bytes();
				bytes[8 + 12 + 3] ^= 0x01;
				return bytes;
			}(),
			nullptr,
			"PackageImpl::read_compressed_data(): CRC error\nPackageImpl::read_file_04(): can't read \"a\" file\n"},
		{"version 3 block with a flipped byte",
			[] {
				ArchiveBuilder b(3, 2);
				b.addFile("a", "some text to pack");
				std::string bytes = b.bytes();
				bytes[bytes.size() - 2] ^= 0x01;
				return bytes;
			}(),
			nullptr,
			"PackageImpl::read_compressed_data(): CRC error\nPackageImpl::read_file_03(): can't read \"a\" file\n"},
	};
	TempFolder folder;
	const std::string path = pathIn(folder, "damaged");
	for (const auto &c : cases)
	{
		writeBytes(path, c.bytes);
		PackageImpl archive(c.password, PackageImpl::COMPRESSION_ZLIB);
		ASSERT_TRUE(archive.load(path.c_str())) << c.what;
		LogCapture log;
		const uint32_t state = archive.getState();
		EXPECT_EQ(entryBytes(archive, 0), "<unreadable>") << c.what;
		EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, c.message)) << c.what;
		EXPECT_EQ(archive.getState(), state) << c.what;
	}
}

TEST(PackageImplDamage, NegativeVersionFourSizesAreRefused)
{
	ArchiveBuilder builder(4, 2);
	builder.addFile("a", "abc");
	builder.entries()[0].size = 0x80000000u;
	TempFolder folder;
	const std::string path = pathIn(folder, "four");
	writeBytes(path, builder.bytes());
	LogCapture log;
	PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
	EXPECT_FALSE(archive.load(path.c_str()));
	EXPECT_TRUE(log.contains(
		Orvanta::Log::LEVEL_ERROR, "PackageImpl::load_04(): wrong header\nPackageImpl::load_04(): can't load file\n"));
}

// Every cut of a valid archive is refused or loads nothing; a version-3 archive, which has no
// trailer, loads only the records it holds whole.
TEST(PackageImplDamage, TruncatedArchivesNeverLoadEntries)
{
	const std::string valid = twoFiles([](ArchiveBuilder &) {});
	TempFolder folder;
	const std::string path = pathIn(folder, "cut");
	for (size_t size = 0; size < valid.size(); size++)
	{
		writeBytes(path, valid.substr(0, size));
		PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
		if (archive.load(path.c_str()))
		{
			EXPECT_EQ(archive.getNumFiles(), 0) << size;
		}
	}
	// A version-3 archive has no trailer: a cut inside a record is refused.
	ArchiveBuilder three(3, 2);
	three.addFile("a", "abc");
	three.addFile("b", mixedBytes(500, 2));
	const std::string records = three.bytes();
	for (size_t size = 5; size < records.size(); size++)
	{
		writeBytes(path, records.substr(0, size));
		PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
		if (!archive.load(path.c_str()))
			continue;
		for (int i = 0; i < archive.getNumFiles(); i++)
			EXPECT_NE(entryBytes(archive, i), "<unreadable>") << size;
	}
}

} // namespace
