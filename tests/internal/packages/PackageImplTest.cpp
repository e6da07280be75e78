#include <packages/PackageImpl.h>

#include "ArchiveTesting.h"
#include "LogCapture.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Files = std::vector<std::pair<std::string, std::string>>;

const char PASSWORD[] = "p\xe9ss";

std::string golden(const char *name)
{
	return fileBytes(std::string(PACKAGES_TEST_DATA) + "/golden/" + name);
}

bool writeArchive(const std::string &path, const char *password, int compression, const Files &files)
{
	PackageImpl archive(password, compression);
	if (!archive.create(path.c_str()))
		return false;
	for (const auto &file : files)
		if (!archive.writeFile(file.first.c_str(), file.second.data(), file.second.size()))
			return false;
	return archive.close();
}

// Loads the archive and checks that it holds exactly these files, in order.
void expectFiles(const std::string &path, const char *password, const Files &files, const std::string &what)
{
	PackageImpl archive(password, PackageImpl::COMPRESSION_ZLIB);
	ASSERT_TRUE(archive.load(path.c_str())) << what;
	EXPECT_EQ(archive.getMode(), PackageImpl::MODE_LOADED) << what;
	ASSERT_EQ(archive.getNumFiles(), static_cast<int>(files.size())) << what;
	uint32_t chain = ScramblingStream::SEED;
	ScramblingStream stream;
	stream.setPassword(password);
	for (int i = 0; i < archive.getNumFiles(); i++)
	{
		EXPECT_EQ(archive.getFileName(i), files[i].first) << what;
		EXPECT_EQ(archive.getFileSize(i), files[i].second.size()) << what;
		EXPECT_EQ(archive.findFile(files[i].first.c_str()), i) << what;
		EXPECT_EQ(archive.getFiles()[i].start, chain) << what;
		EXPECT_TRUE(entryBytes(archive, i) == files[i].second) << what << ", entry " << i;
		chain = stream.advance(chain);
	}
	EXPECT_EQ(archive.getState(), ScramblingStream::SEED) << what;
}

// Shaped like a package: two assets with their meta files, a plain file, an empty one, the meta.
Files sampleFiles()
{
	return {
		{"_/data/textures/wall.png", mixedBytes(1 << 20, 1)},
		{"_/data/textures/wall.png.meta", "{\"guid\": \"x\"}"},
		{"_/data/\xc3\xa9t\xc3\xa9.mesh", mixedBytes(70000, 2)},
		{"_/data/\xc3\xa9t\xc3\xa9.mesh.meta", "\x80"},
		{"_/notes/readme.txt", "read me"},
		{"_/notes/empty.txt", ""},
		{"meta", "{\"assets\": []}"},
	};
}

TEST(PackageImpl, RoundTripsEveryCompressionWithAndWithoutPassword)
{
	TempFolder folder;
	const Files files = sampleFiles();
	for (int compression : {0, 1, 2})
		for (const char *password : {static_cast<const char *>(nullptr), PASSWORD})
		{
			const std::string what = "compression " + std::to_string(compression) + (password ? ", password" : "");
			const std::string path =
				pathIn(folder, ("a" + std::to_string(compression) + (password ? "p" : "")).c_str());
			ASSERT_TRUE(writeArchive(path, password, compression, files)) << what;
			expectFiles(path, password, files, what);
			std::string bytes = fileBytes(path);
			EXPECT_EQ(bytes.substr(0, 8), std::string("ar05", 4) + char(compression) + std::string(3, '\0')) << what;
		}
}

TEST(PackageImpl, EmptyArchiveIsSixteenBytesWithTheTrailerAtEight)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "empty.opackage");
	ASSERT_TRUE(writeArchive(path, nullptr, PackageImpl::COMPRESSION_ZLIB, {}));
	EXPECT_EQ(fileBytes(path), std::string("ar05\x02\0\0\0\x08\0\0\0\0\0\0\0", 16));
	EXPECT_EQ(fileBytes(path), golden("empty.opackage"));
	expectFiles(path, nullptr, {}, "empty");
}

// Two small archives, laid out by hand once and kept: any change to a coding, the chain or the
// layout shows here first.
TEST(PackageImpl, SmallArchivesMatchTheirGoldenBytes)
{
	TempFolder folder;
	const Files files = {{"hello.txt", "hello"}, {"", ""}, {"b", "\x80\x01"}};
	const std::string stored = pathIn(folder, "stored.opackage");
	ASSERT_TRUE(writeArchive(stored, nullptr, PackageImpl::COMPRESSION_NONE, files));
	EXPECT_TRUE(fileBytes(stored) == golden("stored.opackage"));
	// Stored raw: the plain bytes sit right after the block's two coded sizes.
	EXPECT_EQ(fileBytes(stored).substr(8 + 16, 5), "hello");

	const std::string password = pathIn(folder, "password.opackage");
	ASSERT_TRUE(writeArchive(password, PASSWORD, PackageImpl::COMPRESSION_NONE, files));
	EXPECT_TRUE(fileBytes(password) == golden("password.opackage"));
	EXPECT_EQ(fileBytes(password).find("hello"), std::string::npos);
	expectFiles(password, PASSWORD, files, "password");
}

TEST(PackageImpl, WritingNeverShowsAPartialArchiveUnderItsName)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "p.opackage");
	writeBytes(path, "the user's old file");
	{
		PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
		ASSERT_TRUE(archive.create(path.c_str()));
		ASSERT_TRUE(archive.writeFile("a", "abc", 3));
		EXPECT_EQ(fileBytes(path), "the user's old file");
		const std::string working = archive.getWorkingName();
		EXPECT_TRUE(fileExists(working));
		EXPECT_NE(working.find("/.p.opackage."), std::string::npos) << working;
		// Entries read back from the file being written.
		EXPECT_EQ(entryBytes(archive, 0), "abc");
		ASSERT_TRUE(archive.close());
		EXPECT_FALSE(fileExists(working));
	}
	expectFiles(path, nullptr, {{"a", "abc"}}, "closed");

	const std::string before = fileBytes(path);
	{
		PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
		ASSERT_TRUE(archive.create(path.c_str()));
		ASSERT_TRUE(archive.writeFile("b", "b", 1));
		archive.discard();
	}
	EXPECT_EQ(fileBytes(path), before);

	LogCapture log;
	{
		PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
		ASSERT_TRUE(archive.create(path.c_str()));
		ASSERT_TRUE(archive.writeFile("b", "b", 1));
		QFile::remove(QString::fromUtf8(archive.getWorkingName()));
		EXPECT_FALSE(archive.close());
		EXPECT_EQ(archive.getMode(), PackageImpl::MODE_CLOSED);
	}
	EXPECT_TRUE(
		log.contains(Orvanta::Log::LEVEL_ERROR, "PackageImpl::write_header_05() can't create \"" + path + "\" file\n"));
	EXPECT_EQ(fileBytes(path), before);
	EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.opackage"});
}

TEST(PackageImpl, RefusesNamesTheReaderCouldNotReadAndDuplicates)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "n.opackage");
	const std::string longest(1023, 'n');
	LogCapture log;
	PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
	ASSERT_TRUE(archive.create(path.c_str()));
	ASSERT_TRUE(archive.writeFile(longest.c_str(), "x", 1));
	EXPECT_FALSE(archive.writeFile((longest + "n").c_str(), "y", 1));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR,
		"PackageImpl::writeFile(): the name is longer than 1023 bytes\n"
		"PackageImpl::writeFile(): can't write \"" +
			longest + "n\" file\n"));
	const uint32_t state = archive.getState();
	EXPECT_FALSE(archive.writeFile(longest.c_str(), "z", 1));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR,
		"PackageImpl::writeFile(): file is already defined\n"
		"PackageImpl::writeFile(): can't write \"" +
			longest + "\" file\n"));
	EXPECT_EQ(archive.getState(), state);
	EXPECT_EQ(archive.getNumFiles(), 1);
	ASSERT_TRUE(archive.close());

	const std::string reference = pathIn(folder, "reference.opackage");
	ASSERT_TRUE(writeArchive(reference, nullptr, PackageImpl::COMPRESSION_ZLIB, {{longest, "x"}}));
	EXPECT_TRUE(fileBytes(path) == fileBytes(reference));
	expectFiles(path, nullptr, {{longest, "x"}}, "1023-byte name");
}

TEST(PackageImpl, ReadChecksThePositionAndTheBufferSizeFirst)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "r.opackage");
	ASSERT_TRUE(writeArchive(path, nullptr, PackageImpl::COMPRESSION_ZLIB, {{"a", "abc"}}));
	PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
	ASSERT_TRUE(archive.load(path.c_str()));
	LogCapture log;
	char buffer[4] = {'-', '-', '-', '-'};
	EXPECT_FALSE(archive.readFile(0, buffer, 4));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR,
		"PackageImpl::read_file_05(): bad buffer size\n"
		"PackageImpl::read_file_05(): can't read \"a\" file\n"));
	EXPECT_EQ(std::string(buffer, 4), "----");
	EXPECT_FALSE(archive.readFile(1, buffer, 3));
	EXPECT_FALSE(archive.readFile(-1, buffer, 3));
	EXPECT_EQ(log.count(Orvanta::Log::LEVEL_ERROR, "PackageImpl::readFile(): invalid file num\n"), 2);
	EXPECT_EQ(archive.getFileName(1), nullptr);
	EXPECT_EQ(archive.getFileName(-1), nullptr);
	EXPECT_EQ(archive.getFileSize(7), 0u);
	EXPECT_EQ(archive.getState(), ScramblingStream::SEED);
	EXPECT_EQ(archive.findFile("b"), -1);
}

// Removing a file rewrites every later one a chain position down: the result is the archive that
// never had it.
TEST(PackageImpl, RemoveFileGivesTheArchiveThatNeverHadTheFile)
{
	TempFolder folder;
	const Files files = {{"a", mixedBytes(5000, 3)}, {"b", mixedBytes(7000, 4)}, {"c", "ccc"}, {"d", ""}};
	for (int compression : {0, 2})
		for (const char *password : {static_cast<const char *>(nullptr), PASSWORD})
			for (int removed = 0; removed < static_cast<int>(files.size()); removed++)
			{
				const std::string what = "compression " + std::to_string(compression) + (password ? ", password" : "") +
					", removing " + files[removed].first;
				Files rest = files;
				rest.erase(rest.begin() + removed);
				const std::string reference = pathIn(folder, "reference");
				ASSERT_TRUE(writeArchive(reference, password, compression, rest)) << what;

				// In writing, and after a load.
				const std::string path = pathIn(folder, "r");
				PackageImpl writer(password, compression);
				ASSERT_TRUE(writer.create(path.c_str()));
				for (const auto &file : files)
					ASSERT_TRUE(writer.writeFile(file.first.c_str(), file.second.data(), file.second.size()));
				ASSERT_TRUE(writer.removeFile(removed)) << what;
				EXPECT_EQ(writer.findFile(files[removed].first.c_str()), -1) << what;
				ASSERT_TRUE(writer.close()) << what;
				EXPECT_TRUE(fileBytes(path) == fileBytes(reference)) << what;

				ASSERT_TRUE(writeArchive(path, password, compression, files));
				PackageImpl loaded(password, compression);
				ASSERT_TRUE(loaded.load(path.c_str()));
				ASSERT_TRUE(loaded.removeFile(removed)) << what;
				EXPECT_EQ(loaded.getMode(), PackageImpl::MODE_WRITING);
				ASSERT_TRUE(loaded.close()) << what;
				EXPECT_TRUE(fileBytes(path) == fileBytes(reference)) << what;
				expectFiles(path, password, rest, what);
			}
}

TEST(PackageImpl, FailedRemovalLeavesTheArchiveAsItWas)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "f.opackage");
	const Files files = {{"a", "aaa"}, {"b", "bbb"}, {"c", "ccc"}};
	ASSERT_TRUE(writeArchive(path, nullptr, PackageImpl::COMPRESSION_ZLIB, files));
	const std::string before = fileBytes(path);
	PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
	ASSERT_TRUE(archive.load(path.c_str()));
	// Damage the last block after the load, so its rewrite cannot read it.
	std::string damaged = before;
	damaged[static_cast<size_t>(archive.getFiles()[2].offset) + 21] ^= 0x40;
	writeBytes(path, damaged);
	LogCapture log;
	EXPECT_FALSE(archive.removeFile(0));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR,
		"PackageImpl::removeFile(): can't read data\n"
		"PackageImpl::removeFile(): can't remove file\n"));
	EXPECT_EQ(archive.getMode(), PackageImpl::MODE_LOADED);
	EXPECT_EQ(archive.getNumFiles(), 3);
	EXPECT_EQ(archive.getState(), ScramblingStream::SEED);
	EXPECT_FALSE(archive.removeFile(3));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR,
		"PackageImpl::removeFile(): invalid file num\n"
		"PackageImpl::removeFile(): can't remove file\n"));
	EXPECT_TRUE(archive.close());
	EXPECT_TRUE(fileBytes(path) == damaged);
	EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f.opackage"});
}

// A file added to a loaded archive continues the chain from the last entry, and the old directory
// is dropped: the result is the archive written in one go.
TEST(PackageImpl, WritingIntoALoadedArchiveContinuesTheChain)
{
	TempFolder folder;
	for (const char *password : {static_cast<const char *>(nullptr), PASSWORD})
	{
		const Files first = {{"a", "aaa"}, {"b", mixedBytes(3000, 5)}};
		Files all = first;
		all.push_back({"c", "new"});
		all.push_back({"d", ""});
		const std::string reference = pathIn(folder, "reference");
		ASSERT_TRUE(writeArchive(reference, password, PackageImpl::COMPRESSION_ZLIB, all));

		const std::string path = pathIn(folder, "w");
		ASSERT_TRUE(writeArchive(path, password, PackageImpl::COMPRESSION_ZLIB, first));
		const std::string before = fileBytes(path);
		PackageImpl archive(password, PackageImpl::COMPRESSION_ZLIB);
		ASSERT_TRUE(archive.load(path.c_str()));
		ASSERT_TRUE(archive.writeFile("c", "new", 3));
		EXPECT_EQ(fileBytes(path), before) << "changed before close";
		ASSERT_TRUE(archive.writeFile("d", "", 0));
		EXPECT_EQ(entryBytes(archive, 0), "aaa");
		EXPECT_EQ(entryBytes(archive, 2), "new");
		ASSERT_TRUE(archive.close());
		EXPECT_TRUE(fileBytes(path) == fileBytes(reference));
		expectFiles(path, password, all, password ? "password" : "no password");
	}
}

// A loaded archive reads its entries from the file its directory came from. Another archive put
// under its name afterwards has its entries at the very same places with the same start states: read
// by name, its bytes would come back as this archive's, CRC and all.
TEST(PackageImpl, ReadsTheFileItLoadedWhenAnotherTakesItsName)
{
	TempFolder folder;
	for (int compression : {0, 2})
		for (const char *password : {static_cast<const char *>(nullptr), PASSWORD})
		{
			const std::string what = "compression " + std::to_string(compression) + (password ? ", password" : "");
			const Files mine = {{"a", mixedBytes(5000, 1)}, {"b", "mine"}};
			const Files theirs = {{"a", mixedBytes(5000, 2)}, {"b", "THEM"}};
			const std::string path = pathIn(folder, "p");
			const std::string other = pathIn(folder, "other");
			ASSERT_TRUE(writeArchive(path, password, compression, mine)) << what;
			ASSERT_TRUE(writeArchive(other, password, compression, theirs)) << what;

			PackageImpl archive(password, compression);
			ASSERT_TRUE(archive.load(path.c_str())) << what;
			EXPECT_EQ(entryBytes(archive, 1), "mine") << what;
			ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0) << what;
			for (int i = 0; i < 2; i++)
				EXPECT_TRUE(entryBytes(archive, i) == mine[size_t(i)].second) << what << ", entry " << i;
			ASSERT_TRUE(archive.close()) << what;

			// Loaded again, the archive is the one under the name now.
			ASSERT_TRUE(archive.load(path.c_str())) << what;
			EXPECT_EQ(entryBytes(archive, 1), "THEM") << what;
			archive.close();
		}
}

TEST(PackageImpl, OperationsNeedTheRightMode)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "m.opackage");
	LogCapture log;
	PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
	EXPECT_EQ(archive.getMode(), PackageImpl::MODE_CLOSED);
	EXPECT_FALSE(archive.writeFile("a", "a", 1));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR,
		"PackageImpl::writeFile(): the archive is not open\n"
		"PackageImpl::writeFile(): can't write \"a\" file\n"));
	EXPECT_TRUE(archive.close());
	ASSERT_TRUE(archive.create(path.c_str()));
	EXPECT_EQ(archive.getMode(), PackageImpl::MODE_WRITING);
	EXPECT_FALSE(archive.create(path.c_str()));
	EXPECT_FALSE(archive.load(path.c_str()));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "PackageImpl::load(): the archive is already open\n"));
	ASSERT_TRUE(archive.close());
	EXPECT_EQ(archive.getMode(), PackageImpl::MODE_CLOSED);

	EXPECT_FALSE(archive.create(pathIn(folder, "missing/x.opackage").c_str()));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR,
		"PackageImpl::create() can't create \"" + pathIn(folder, "missing/x.opackage") + "\" file\n"));
	EXPECT_FALSE(archive.load(pathIn(folder, "nothing").c_str()));
	EXPECT_TRUE(log.contains(
		Orvanta::Log::LEVEL_ERROR, "PackageImpl::load() can't open \"" + pathIn(folder, "nothing") + "\" file\n"));
}

TEST(PackageImpl, SafeRelativePaths)
{
	const struct
	{
		const char *path;
		bool safe;
	} cases[] = {
		{"textures/wall.png", true},
		{"a", true},
		{"..a/b..", true},
		{"", false},
		{nullptr, false},
		{"/etc/passwd", false},
		{"../up.txt", false},
		{"a/../../up.txt", false},
		{"a/..", false},
		{"a\\b", false},
		{"C:/x", false},
		{"a//b", false},
		{"./a", false},
		{"a/", false},
	};
	for (const auto &c : cases)
		EXPECT_EQ(PackageImpl::isSafeRelativePath(c.path), c.safe) << (c.path ? c.path : "null");
}

TEST(PackageImpl, DISABLED_WriteGoldenArchives)
{
	const std::string dir = std::string(PACKAGES_TEST_DATA) + "/golden/";
	const Files files = {{"hello.txt", "hello"}, {"", ""}, {"b", "\x80\x01"}};
	ASSERT_TRUE(writeArchive(dir + "empty.opackage", nullptr, PackageImpl::COMPRESSION_ZLIB, {}));
	ASSERT_TRUE(writeArchive(dir + "stored.opackage", nullptr, PackageImpl::COMPRESSION_NONE, files));
	ASSERT_TRUE(writeArchive(dir + "password.opackage", PASSWORD, PackageImpl::COMPRESSION_NONE, files));
}

} // namespace
