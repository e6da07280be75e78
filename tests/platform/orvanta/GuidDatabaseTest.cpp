#include "FileSystemFixture.h"
#include "MemoryMount.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/PackageOvk.h>
#include <Orvanta/PackageOvkReader.h>

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Orvanta::FileSystem;
using Orvanta::FileSystemMount;
using Orvanta::OGUID;

namespace
{

struct GameFile
{
	std::string path;
	std::string bytes;
};

std::string text(const Orvanta::String &s)
{
	return s.str();
}

} // namespace

// A built game's data as the build lays it out: assets and plain files named in guids.db, a
// texture runtime known by its sidecar only, names outside ASCII written raw and as escapes.
class GuidDatabase : public FileSystemFixture
{
protected:
	const OGUID world = guid(1);
	const OGUID texture = guid(2);
	const OGUID runtime = guid(3);
	const OGUID straße = guid(4);
	const OGUID notes = guid(5);

	std::string runtimePath() const
	{
		const std::string digits = runtime.makeString().str();
		return ".runtimes/" + digits.substr(0, 2) + "/" + digits + ".texture";
	}

	std::string sidecar(const OGUID &of) const
	{
		return "{\"format\": 1, \"guid\": \"" + of.makeString().str() + "\", \"asset\": \"" +
			texture.makeString().str() + "\", \"type\": 3, \"source\": \"textures/grass.png\"}";
	}

	std::string database() const
	{
		return "{\n    \"" + world.makeString().str() + "\": \"worlds/meadow.world\",\n    \"" +
			texture.makeString().str() + "\": \"textures/grass.png\",\n    \"" + straße.makeString().str() +
			"\": \"welten/straße.world\",\n    \"" + notes.makeString().str() +
			"\": \"notes/\\ud83d\\ude00 \\u00fc.txt\"\n}\n";
	}

	std::vector<GameFile> game() const
	{
		return {
			{"guids.db", database()},
			{"worlds/meadow.world", "{\"nodes\": []}"},
			{"textures/grass.png", "png"},
			{runtimePath(), "OTEX"},
			{runtimePath() + ".meta", sidecar(runtime)},
			{"welten/straße.world", "{\"nodes\": []}"},
			{"notes/😀 ü.txt", "notes"},
		};
	}

	void writeFolder(const std::vector<GameFile> &files)
	{
		for (const GameFile &file : files)
			folder.write(QString::fromStdString("project/data/" + file.path), QByteArray::fromStdString(file.bytes));
	}

	// A data folder of its own, holding nothing but data.ovk.
	std::string packedData() const { return folder.file("packed/data").toStdString() + "/"; }
	std::string packagePath() const { return packedData() + "data.ovk"; }

	void writePackage(const std::vector<GameFile> &files)
	{
		folder.write("packed/data/configs/default.boot", "");
		FileSystem::setDataPath(packedData().c_str());
		Orvanta::PackageOvk package;
		ASSERT_TRUE(package.createPackage(packagePath().c_str()));
		for (const GameFile &file : files)
			ASSERT_TRUE(package.writeFile(file.path.c_str(), reinterpret_cast<const unsigned char *>(file.bytes.data()),
				file.bytes.size()))
				<< file.path;
		package.setSyncOnClose(false);
		ASSERT_TRUE(package.close()) << package.getError().get();
		Orvanta::String error;
		ASSERT_NE(FileSystem::addMount(Orvanta::PackageOvkReader::open(packagePath().c_str(), &error), "",
					  FileSystemMount::ACCESS_READONLY),
			nullptr)
			<< error.get();
	}
};

TEST_F(GuidDatabase, RegistersTheGameOnDiskOrPacked)
{
	for (const bool packed : {false, true})
	{
		SCOPED_TRACE(packed ? "data.ovk" : "data folder");
		if (packed)
			writePackage(game());
		else
			writeFolder(game());
		if (HasFatalFailure())
			return;

		Orvanta::String error;
		ASSERT_TRUE(FileSystem::loadGUIDDatabase(&error)) << error.get();
		const struct
		{
			OGUID guid;
			std::string path;
			std::string bytes;
		} files[] = {
			{world, "worlds/meadow.world", "{\"nodes\": []}"},
			{texture, "textures/grass.png", "png"},
			{runtime, runtimePath(), "OTEX"},
			{straße, "welten/straße.world", "{\"nodes\": []}"},
			{notes, "notes/😀 ü.txt", "notes"},
		};
		const auto expectTheGame = [&] {
			for (const auto &file : files)
			{
				EXPECT_EQ(text(FileSystem::getVirtualPath(file.guid)), file.path);
				EXPECT_EQ(FileSystem::getGUID(file.path.c_str()), file.guid) << file.path;
				EXPECT_EQ(text(FileSystem::getPackageAbsolutePath(file.guid)), packed ? packagePath() : "") << file.path;
				std::string bytes;
				EXPECT_TRUE(FileSystem::readFile(FileSystem::guidToPath(file.guid).get(), bytes, &error)) << error.get();
				EXPECT_EQ(bytes, file.bytes) << file.path;
			}
			EXPECT_EQ(FileSystem::getNumGUIDs(), 5);
		};
		expectTheGame();
		// A second load (the player mounts again) changes nothing.
		ASSERT_TRUE(FileSystem::loadGUIDDatabase(&error)) << error.get();
		expectTheGame();
	}
}

TEST_F(GuidDatabase, NoDatabaseIsNoError)
{
	writeFolder({{runtimePath(), "OTEX"}, {runtimePath() + ".meta", sidecar(runtime)}});
	Orvanta::String error("untouched");
	EXPECT_TRUE(FileSystem::loadGUIDDatabase(&error));
	EXPECT_EQ(text(error), "untouched");
	EXPECT_EQ(FileSystem::getNumGUIDs(), 0);
}

TEST_F(GuidDatabase, RefusesADamagedDatabaseAndRegistersNothing)
{
	const std::string g = world.makeString().str();
	const std::string h = texture.makeString().str();
	const std::string db = data() + "guids.db";
	const std::string runtime_sidecar = data() + runtimePath() + ".meta";
	const struct
	{
		const char *what;
		std::string database;
		std::string sidecar;
		std::string reason;
	} cases[] = {
		{"not JSON", "{\"" + g + "\" \"a.txt\"}", sidecar(runtime), "\"" + db + "\" is damaged: line 1, column "},
		{"not an object", "[\"a.txt\"]", sidecar(runtime), "\"" + db + "\" is damaged: line 1, column 1: not an object"},
		{"truncated", "{\n    \"" + g + "\": \"worlds/mea", sidecar(runtime), "unterminated string"},
		{"bad GUID text", "{\"not-a-guid\": \"a.txt\"}", sidecar(runtime), "\"not-a-guid\" is no GUID"},
		{"39 digits", "{\"" + g.substr(1) + "\": \"a.txt\"}", sidecar(runtime), "\"" + g.substr(1) + "\" is no GUID"},
		{"GUID with a NUL and more", "{\"" + g + "\\u0000junk\": \"a.txt\"}", sidecar(runtime), "\"" + g + "\\u0000junk\" is no GUID"},
		{"the empty GUID", "{\"" + std::string(40, '0') + "\": \"a.txt\"}", sidecar(runtime), " is no GUID"},
		{"number value", "{\"" + g + "\": 5}", sidecar(runtime), "line 1, column 46: a value that is not a string"},
		{"object value", "{\"" + g + "\": {\"path\": \"a.txt\"}}", sidecar(runtime), "a value that is not a string"},
		{"path leaving the data", "{\"" + g + "\": \"../bin/game\"}", sidecar(runtime), "\"../bin/game\" of " + g + " is no file path of the data folder"},
		{"absolute path", "{\"" + g + "\": \"/etc/passwd\"}", sidecar(runtime), "\"/etc/passwd\" of " + g + " is no file path"},
		{"folder", "{\"" + g + "\": \"worlds/\"}", sidecar(runtime), "is no file path"},
		{"unclean path", "{\"" + g + "\": \"worlds//meadow.world\"}", sidecar(runtime), "is no file path"},
		{"NUL in the path", "{\"" + g + "\": \"a\\u0000.txt\"}", sidecar(runtime), "\"a\\u0000.txt\" of " + g + " is no file path"},
		{"lone surrogate", "{\"" + g + "\": \"\\ud800.txt\"}", sidecar(runtime), "lone surrogate"},
		{"GUID named twice", "{\"" + g + "\": \"a.txt\", \"" + g + "\": \"b.txt\"}", sidecar(runtime), g + " is named twice"},
		{"path named twice", "{\"" + g + "\": \"a.txt\", \"" + h + "\": \"a.txt\"}", sidecar(runtime), "\"a.txt\" is named by two GUIDs"},
		{"damaged runtime sidecar", database(), "{\"guid\": ", "The runtime sidecar \"" + runtime_sidecar + "\" is damaged: line 1"},
		{"runtime sidecar GUID with a NUL and more", database(), "{\"guid\": \"" + runtime.makeString().str() + "\\u0000junk\"}",
			"The runtime sidecar \"" + runtime_sidecar + "\" is damaged: it names no GUID"},
		{"runtime sidecar without GUID", database(), "{\"format\": 1}", "The runtime sidecar \"" + runtime_sidecar + "\" is damaged: it names no GUID"},
		{"runtime taking a GUID of guids.db", database(), sidecar(world),
			"The runtime sidecar \"" + runtime_sidecar + "\" gives " + g + " to \"" + runtimePath() + "\", which guids.db gives to \"worlds/meadow.world\""},
		{"runtime path with another GUID in guids.db", "{\"" + h + "\": \"" + runtimePath() + "\"}", sidecar(runtime),
			"The runtime sidecar \"" + runtime_sidecar + "\" gives \"" + runtimePath() + "\" the GUID " + runtime.makeString().str() + ", but guids.db gives it " + h},
	};
	for (const auto &c : cases)
	{
		writeFolder({{"guids.db", c.database}, {runtimePath(), "OTEX"}, {runtimePath() + ".meta", c.sidecar}});
		Orvanta::String error;
		EXPECT_FALSE(FileSystem::loadGUIDDatabase(&error)) << c.what;
		EXPECT_NE(text(error).find(c.reason), std::string::npos) << c.what << ": " << error.get();
		EXPECT_EQ(FileSystem::getNumGUIDs(), 0) << c.what;
	}

	// Two runtimes claiming one GUID.
	{
		writeFolder(game());
		writeFolder({{".runtimes/00/other.texture", "OTEX"}, {".runtimes/00/other.texture.meta", sidecar(runtime)}});
		Orvanta::String error;
		EXPECT_FALSE(FileSystem::loadGUIDDatabase(&error));
		EXPECT_NE(text(error).find("which the runtime sidecar \"" + data() + ".runtimes/"), std::string::npos) << error.get();
		EXPECT_EQ(FileSystem::getNumGUIDs(), 0);
		QFile::remove(QString::fromStdString(data() + ".runtimes/00/other.texture.meta"));
	}

	// Refused by its size before a byte is read (sparse: costs no disk).
	writeFolder({{"guids.db", "{}"}});
	QFile huge(QString::fromStdString(db));
	ASSERT_TRUE(huge.resize(qint64(257) << 20));
	Orvanta::String error;
	EXPECT_FALSE(FileSystem::loadGUIDDatabase(&error));
	EXPECT_EQ(text(error), "Cannot read \"" + db + "\": the file is 257.0 MB, larger than the 256.0 MB allowed");
	EXPECT_EQ(FileSystem::getNumGUIDs(), 0);
}

TEST_F(GuidDatabase, AcceptsARuntimeNamedTheSameWayTwice)
{
	std::vector<GameFile> files = game();
	files.front().bytes = "{\"" + runtime.makeString().str() + "\": \"" + runtimePath() + "\"}";
	writeFolder(files);
	Orvanta::String error;
	ASSERT_TRUE(FileSystem::loadGUIDDatabase(&error)) << error.get();
	EXPECT_EQ(FileSystem::getGUID(runtimePath().c_str()), runtime);
	EXPECT_EQ(FileSystem::getNumGUIDs(), 1);
}

// A package entry whose path only becomes clean once normalised is a file at that clean path,
// not a runtime: its sidecar-like ".meta" registers nothing.
TEST_F(GuidDatabase, TakesPackageSidecarsFromTheCheckedEntriesOnly)
{
	writeFolder({{"guids.db", "{}"}});
	auto package = std::make_shared<MemoryMount>(data() + "data.ovk");
	package->add(".runtimes/00/../../loose.texture", OGUID(), "OTEX")
		.add(".runtimes/00/../../loose.texture.meta", OGUID(), sidecar(runtime));
	ASSERT_NE(FileSystem::addMount(package, "", FileSystemMount::ACCESS_READONLY), nullptr);
	Orvanta::String error;
	ASSERT_TRUE(FileSystem::loadGUIDDatabase(&error)) << error.get();
	EXPECT_EQ(text(FileSystem::getVirtualPath(runtime)), "");
	EXPECT_EQ(FileSystem::getNumGUIDs(), 0);
}

TEST_F(GuidDatabase, PassesOverASidecarWhoseRuntimeIsMissing)
{
	std::vector<GameFile> files = game();
	files.erase(files.begin() + 3); // the runtime, its sidecar kept
	ASSERT_EQ(files[3].path, runtimePath() + ".meta");
	writeFolder(files);
	Orvanta::String error;
	ASSERT_TRUE(FileSystem::loadGUIDDatabase(&error)) << error.get();
	EXPECT_EQ(text(FileSystem::getVirtualPath(runtime)), "");
	EXPECT_EQ(text(FileSystem::getVirtualPath(world)), "worlds/meadow.world");
	EXPECT_EQ(FileSystem::getNumGUIDs(), 4);
}

// The data folder and a data.ovk over it: a file the package holds is the package's, one only the
// folder has stays the folder's.
TEST_F(GuidDatabase, RegistersEachFileInTheMountThatHoldsIt)
{
	writeFolder({{"guids.db", database()}, {"worlds/meadow.world", "{\"nodes\": []}"}});
	auto package = std::make_shared<MemoryMount>(data() + "data.ovk");
	package->add("textures/grass.png", OGUID(), "packed png");
	ASSERT_NE(FileSystem::addMount(package, "", FileSystemMount::ACCESS_READONLY), nullptr);
	Orvanta::String error;
	ASSERT_TRUE(FileSystem::loadGUIDDatabase(&error)) << error.get();

	EXPECT_EQ(text(FileSystem::getPackageAbsolutePath(world)), "");
	EXPECT_EQ(text(FileSystem::getAbsolutePath(world)), data() + "worlds/meadow.world");
	EXPECT_EQ(text(FileSystem::getPackageAbsolutePath(texture)), data() + "data.ovk");
	std::string bytes;
	EXPECT_TRUE(FileSystem::readFile(FileSystem::guidToPath(world).get(), bytes, &error)) << error.get();
	EXPECT_EQ(bytes, "{\"nodes\": []}");
	EXPECT_TRUE(FileSystem::readFile(FileSystem::guidToPath(texture).get(), bytes, &error)) << error.get();
	EXPECT_EQ(bytes, "packed png");
}
