#include "FileSystemFixture.h"
#include "TempFolder.h"

#include <QFile>

#include <Orvanta/FileSystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sys/stat.h>
#include <string>
#include <vector>

using Orvanta::FileSystem;

TEST(FileSystem, ResolvesPathsAgainstTheDataFolder)
{
	TempFolder folder;
	folder.write("data/configs/default.boot", "");
	const std::string data = folder.file("data").toStdString() + "/";
	// Given without a trailing slash and with a detour; kept absolute, normalised, ending with '/'.
	FileSystem::setDataPath((folder.path().toStdString() + "/data/configs/..").c_str());
	EXPECT_EQ(FileSystem::getDataPath().str(), data);

	const struct
	{
		const char *path;
		std::string absolute;
		bool exists;
	} cases[] = {
		{"configs/default.boot", data + "configs/default.boot", true},
		{"configs\\default.boot", data + "configs/default.boot", true},
		{"configs/", data + "configs/", false}, // a folder is not a file
		{"configs/missing.boot", data + "configs/missing.boot", false},
		{"/tmp/../etc/x", "/etc/x", false},
	};
	for (const auto &c : cases)
	{
		EXPECT_EQ(FileSystem::getAbsolutePath(c.path).str(), c.absolute) << c.path;
		EXPECT_EQ(FileSystem::isFileExist(c.path), c.exists) << c.path;
	}

	FileSystem::setDataPath("");
	EXPECT_EQ(FileSystem::getDataPath().str(), "");
	EXPECT_FALSE(FileSystem::isFileExist("configs/default.boot"));
}

namespace
{

std::string text(const Orvanta::String &s)
{
	return s.str();
}

std::string guidText(const Orvanta::OGUID &g)
{
	return g.isEmpty() ? std::string() : g.makeString().str();
}

} // namespace

class FileSystemQueries : public FileSystemFixture
{
};

TEST_F(FileSystemQueries, AnswersVirtualAbsoluteAndGUIDPaths)
{
	ASSERT_TRUE(FileSystem::addGUID("meshes/box.mesh", guid(1)));
	ASSERT_TRUE(FileSystem::addGUID((data() + "worlds/meadow.world").c_str(), guid(2)));
	const std::string box = data() + "meshes/box.mesh";
	const std::string upper_guid_path = "guid://" + [] {
		std::string hex = guid(1).makeString().str();
		for (char &c : hex)
			c = static_cast<char>(toupper(c));
		return hex;
	}();

	const struct
	{
		std::string path;
		std::string virtual_path;
		std::string absolute;
		std::string guid;
		bool exists;
	} cases[] = {
		{"meshes/box.mesh", "meshes/box.mesh", box, guidText(guid(1)), true},
		{box, "meshes/box.mesh", box, guidText(guid(1)), true},
		{guidPath(1), "meshes/box.mesh", box, guidText(guid(1)), true},
		{upper_guid_path, "meshes/box.mesh", box, guidText(guid(1)), true},
		{"./meshes//box.mesh", "meshes/box.mesh", box, guidText(guid(1)), true},
		{"meshes\\box.mesh", "meshes/box.mesh", box, guidText(guid(1)), true},
		{guidPath(2), "worlds/meadow.world", data() + "worlds/meadow.world", guidText(guid(2)), true},
		// On disk but never registered: a file without a GUID.
		{"textures/grass.png", "textures/grass.png", data() + "textures/grass.png", "", true},
		{"meshes/missing.mesh", "meshes/missing.mesh", data() + "meshes/missing.mesh", "", false},
		{"meshes/", "meshes/", data() + "meshes/", "", false},
		{guidPath(99), "", "", "", false},
		{"guid://not-forty-digits", "", "", "", false},
		{"/elsewhere/x.mesh", "", "/elsewhere/x.mesh", "", false},
		// Beside the data folder: a plain file outside every mount.
		{"../outside.txt", "", project() + "outside.txt", "", true},
		{"", "", data(), "", false},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.path);
		EXPECT_EQ(text(FileSystem::getVirtualPath(c.path.c_str())), c.virtual_path);
		EXPECT_EQ(text(FileSystem::getAbsolutePath(c.path.c_str())), c.absolute);
		EXPECT_EQ(guidText(FileSystem::getGUID(c.path.c_str())), c.guid);
		EXPECT_EQ(FileSystem::isFileExist(c.path.c_str()), c.exists);
	}
}

TEST_F(FileSystemQueries, GUIDQueriesAndTheirEmptyAnswers)
{
	ASSERT_TRUE(FileSystem::addGUID("meshes/box.mesh", guid(1)));
	const std::string box = data() + "meshes/box.mesh";

	EXPECT_EQ(text(FileSystem::getVirtualPath(guid(1))), "meshes/box.mesh");
	EXPECT_EQ(text(FileSystem::getAbsolutePath(guid(1))), box);
	EXPECT_TRUE(FileSystem::isFileExist(guid(1)));
	EXPECT_EQ(FileSystem::getFileSize(guid(1)), 3);
	EXPECT_EQ(text(FileSystem::getExtension(guid(1))), "mesh");
	EXPECT_EQ(FileSystem::getMount(guid(1)), FileSystem::getRootMount());
	EXPECT_EQ(text(FileSystem::guidToPath(guid(1))), guidPath(1));

	for (const Orvanta::OGUID &unknown : {guid(99), Orvanta::OGUID()})
	{
		EXPECT_EQ(text(FileSystem::getVirtualPath(unknown)), "");
		EXPECT_EQ(text(FileSystem::getAbsolutePath(unknown)), "");
		EXPECT_FALSE(FileSystem::isFileExist(unknown));
		EXPECT_EQ(FileSystem::getFileSize(unknown), 0);
		EXPECT_EQ(text(FileSystem::getExtension(unknown)), "");
		EXPECT_EQ(FileSystem::getMount(unknown), nullptr);
	}
	EXPECT_EQ(text(FileSystem::guidToPath(Orvanta::OGUID())), "");

	// A registered file deleted from disk is known but no longer exists.
	ASSERT_TRUE(folder.exists("project/data/meshes/box.mesh"));
	QFile::remove(folder.file("project/data/meshes/box.mesh"));
	EXPECT_EQ(text(FileSystem::getVirtualPath(guid(1))), "meshes/box.mesh");
	EXPECT_FALSE(FileSystem::isFileExist(guid(1)));
}

TEST_F(FileSystemQueries, FindsGUIDsByTheWholeExtensionOfTheirName)
{
	ASSERT_TRUE(FileSystem::addGUID("meshes/box.mesh", guid(1)));
	ASSERT_TRUE(FileSystem::addGUID("worlds/meadow.world", guid(2)));
	const struct
	{
		const char *extension;
		std::vector<std::string> guids;
	} cases[] = {
		{"mesh", {guidText(guid(1))}},
		{"world", {guidText(guid(2))}},
		{"esh", {}},       // a tail of the extension is not it
		{"box.mesh", {}},  // nor is more than what follows the last dot
		{"", {}},          // every name here has one
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.extension);
		Orvanta::Vector<Orvanta::OGUID> found;
		FileSystem::getGUIDsByExtension(c.extension, found);
		std::vector<std::string> texts;
		for (const Orvanta::OGUID &g : found)
			texts.push_back(guidText(g));
		EXPECT_EQ(texts, c.guids);
	}
}

namespace
{

// Which paths have an extension, as it was defined when every query walked every path.
bool hadExtension(const std::string &path, const std::string &extension)
{
	if (extension.empty() || extension.find_first_of("./\\") != std::string::npos)
		return Orvanta::String::extension(Orvanta::String(path)).str() == extension;
	const std::string ending = "." + extension;
	return path.size() >= ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0;
}

} // namespace

TEST_F(FileSystemQueries, FindsByExtensionWhatEveryRegisteredPathSaysThroughEveryChange)
{
	enum Change
	{
		Add,
		Remove,
		Rename,
	};
	const uint32_t last_guid = 9;
	const struct
	{
		const char *what;
		Change change;
		std::string path;
		uint32_t n;
		std::string to;
		std::vector<uint32_t> materials; // the GUIDs "mat" then finds
	} steps[] = {
		{"a material", Add, "materials/stone.mat", 1, "", {1}},
		{"another", Add, "materials/grass.mat", 2, "", {1, 2}},
		{"a mesh", Add, "meshes/box.mesh", 3, "", {1, 2}},
		{"a dot in a folder, none in the name", Add, "a/b.c/d", 4, "", {1, 2}},
		{"a hidden name", Add, "a/.hidden", 5, "", {1, 2}},
		{"a name ending with its dot", Add, "a/name.", 6, "", {1, 2}},
		{"a name that is only an extension", Add, "a/.mat", 7, "", {1, 2, 7}},
		{"two dots", Add, "a/archive.tar.gz", 8, "", {1, 2, 7}},
		{"a GUID moves to another extension", Add, "meshes/stone.mesh", 1, "", {2, 7}},
		{"a GUID moves to the same extension", Add, "a/b.c/stone.mat", 1, "", {1, 2, 7}},
		{"a path registered again with a new GUID", Add, "materials/grass.mat", 9, "", {1, 7, 9}},
		{"a path registered again under the same GUID", Add, "materials/grass.mat", 9, "", {1, 7, 9}},
		{"a path of another extension takes a material's GUID", Add, "meshes/box.mesh", 7, "", {1, 9}},
		{"removal", Remove, "materials/grass.mat", 0, "", {1}},
		{"removal of the last mesh", Remove, "meshes/box.mesh", 0, "", {1}},
		{"a file renamed to another extension", Rename, "a/archive.tar.gz", 0, "a/archive.mat", {1, 8}},
		{"a folder with a dot renamed", Rename, "a/b.c", 0, "models", {1, 8}},
		{"a folder renamed to a name with a dot", Rename, "a", 0, "x.mat", {1, 8}},
	};
	const char *extensions[] = {"mat", "mesh", "gz", "tar.gz", "c", "d", "c/d", "b.c/d", "hidden", ""};
	for (const auto &step : steps)
	{
		SCOPED_TRACE(step.what);
		if (step.change == Add)
			ASSERT_TRUE(FileSystem::addGUID(step.path.c_str(), guid(step.n)));
		else if (step.change == Remove)
			ASSERT_TRUE(FileSystem::removeGUID(step.path.c_str()));
		else
			ASSERT_GT(FileSystem::renamePath(step.path.c_str(), step.to.c_str()), 0);

		const auto found = [](const char *extension) {
			Orvanta::Vector<Orvanta::OGUID> guids;
			FileSystem::getGUIDsByExtension(extension, guids);
			std::vector<std::string> texts;
			for (const Orvanta::OGUID &g : guids)
				texts.push_back(guidText(g));
			std::sort(texts.begin(), texts.end());
			return texts;
		};
		std::vector<std::string> materials;
		for (uint32_t n : step.materials)
			materials.push_back(guidText(guid(n)));
		EXPECT_EQ(found("mat"), materials);
		for (const char *extension : extensions)
		{
			std::vector<std::string> expected;
			for (uint32_t n = 1; n <= last_guid; ++n)
			{
				const std::string path = text(FileSystem::getVirtualPath(guid(n)));
				if (!path.empty() && hadExtension(path, extension))
					expected.push_back(guidText(guid(n)));
			}
			EXPECT_EQ(found(extension), expected) << "extension \"" << extension << "\"";
		}
	}
}

TEST_F(FileSystemQueries, RecognisesGUIDPathsByTheirExactForm)
{
	const std::string digits = guid(7).makeString().str();
	const struct
	{
		const char *what;
		std::string path;
		bool expected;
	} cases[] = {
		{"40 digits", "guid://" + digits, true},
		{"39 digits", "guid://" + digits.substr(1), false},
		{"41 digits", "guid://" + digits + "0", false},
		{"not hexadecimal", "guid://" + std::string(40, 'g'), false},
		{"prefix case", "GUID://" + digits, false},
		{"plain path", "meshes/box.mesh", false},
		{"empty", "", false},
	};
	for (const auto &c : cases)
		EXPECT_EQ(FileSystem::isGUIDPath(c.path.c_str()), c.expected) << c.what;
	EXPECT_FALSE(FileSystem::isGUIDPath(nullptr));
}

TEST_F(FileSystemQueries, RegisteringAGUIDAgainMovesItAndAPathKeepsOneGUID)
{
	ASSERT_TRUE(FileSystem::addGUID("meshes/box.mesh", guid(1)));
	ASSERT_TRUE(FileSystem::addGUID("meshes/rock.mesh", guid(1)));
	EXPECT_EQ(guidText(FileSystem::getGUID("meshes/box.mesh")), "");
	EXPECT_EQ(text(FileSystem::getVirtualPath(guid(1))), "meshes/rock.mesh");

	ASSERT_TRUE(FileSystem::addGUID("meshes/rock.mesh", guid(2)));
	EXPECT_EQ(guidText(FileSystem::getGUID("meshes/rock.mesh")), guidText(guid(2)));
	EXPECT_EQ(text(FileSystem::getVirtualPath(guid(1))), "");
	EXPECT_EQ(FileSystem::getNumGUIDs(), 1);

	EXPECT_TRUE(FileSystem::removeGUID(guid(2)));
	EXPECT_FALSE(FileSystem::removeGUID(guid(2)));
	EXPECT_EQ(guidText(FileSystem::getGUID("meshes/rock.mesh")), "");

	ASSERT_TRUE(FileSystem::addGUID("meshes/rock.mesh", guid(3)));
	EXPECT_TRUE(FileSystem::removeGUID((data() + "meshes/rock.mesh").c_str()));
	EXPECT_FALSE(FileSystem::removeGUID("meshes/rock.mesh"));
	EXPECT_EQ(FileSystem::getNumGUIDs(), 0);
}

TEST_F(FileSystemQueries, RenamingAFolderMovesEveryGUIDUnderIt)
{
	ASSERT_TRUE(FileSystem::addGUID("meshes/rock.mesh", guid(1)));
	ASSERT_TRUE(FileSystem::addGUID("meshes/sub/pebble.mesh", guid(2)));
	ASSERT_TRUE(FileSystem::addGUID("meshes_old/box.mesh", guid(3))); // shares the folder's name as a prefix

	EXPECT_EQ(FileSystem::renamePath("meshes", "models/"), 2);
	EXPECT_EQ(text(FileSystem::getVirtualPath(guid(1))), "models/rock.mesh");
	EXPECT_EQ(text(FileSystem::getVirtualPath(guid(2))), "models/sub/pebble.mesh");
	EXPECT_EQ(text(FileSystem::getVirtualPath(guid(3))), "meshes_old/box.mesh");
	EXPECT_EQ(guidText(FileSystem::getGUID("meshes/rock.mesh")), "");

	EXPECT_EQ(FileSystem::renamePath((data() + "models/rock.mesh").c_str(), "rock.mesh"), 1);
	EXPECT_EQ(text(FileSystem::getVirtualPath(guid(1))), "rock.mesh");

	// Out of every mount, or from nothing: nothing moves and nothing is lost.
	EXPECT_EQ(FileSystem::renamePath("models", "/elsewhere/models"), 0);
	EXPECT_EQ(FileSystem::renamePath("no_such_folder", "other"), 0);
	EXPECT_EQ(FileSystem::renamePath("models", "../up"), 0);
	EXPECT_EQ(text(FileSystem::getVirtualPath(guid(2))), "models/sub/pebble.mesh");
	EXPECT_EQ(FileSystem::getNumGUIDs(), 3);
}

TEST_F(FileSystemQueries, RefusesBadRegistrationsWithAReasonAndChangesNothing)
{
	ASSERT_TRUE(FileSystem::addGUID("meshes/box.mesh", guid(1)));
	const struct
	{
		const char *path;
		Orvanta::OGUID guid;
		std::string error;
	} cases[] = {
		{"meshes/rock.mesh", Orvanta::OGUID(), "FileSystem: an empty GUID for \"meshes/rock.mesh\""},
		{nullptr, guid(2), "FileSystem: \"\" is not a file path"},
		{"", guid(2), "FileSystem: \"\" is not a file path"},
		{"meshes/", guid(2), "FileSystem: \"meshes/\" is not a file path"},
		{"../x.mesh", guid(2), "FileSystem: \"../x.mesh\" is not a file path"},
		{"/elsewhere/x.mesh", guid(2), "FileSystem: \"/elsewhere/x.mesh\" lies outside every mount"},
	};
	for (const auto &c : cases)
	{
		Orvanta::String error;
		EXPECT_FALSE(FileSystem::addGUID(c.path, c.guid, &error)) << c.error;
		EXPECT_EQ(text(error), c.error);
	}
	// The same in one call, beside a file it does register.
	Orvanta::Vector<std::pair<Orvanta::String, Orvanta::OGUID>> files;
	files.append({"meshes/rock.mesh", guid(3)});
	for (const auto &c : cases)
		files.append({c.path, c.guid});
	const Orvanta::Vector<Orvanta::String> reasons = FileSystem::addGUIDs(files);
	ASSERT_EQ(reasons.size(), files.size());
	EXPECT_EQ(text(reasons[0]), "");
	EXPECT_EQ(text(FileSystem::getVirtualPath(guid(3))), "meshes/rock.mesh");
	for (int i = 1; i < reasons.size(); ++i)
		EXPECT_EQ(text(reasons[i]), cases[i - 1].error);
	ASSERT_TRUE(FileSystem::removeGUID(guid(3)));
	const std::string guid_path = guidPath(1);
	Orvanta::String error;
	EXPECT_FALSE(FileSystem::addGUID(guid_path.c_str(), guid(2), &error));
	EXPECT_EQ(text(error), "FileSystem: \"" + guid_path + "\" is not a file path");
	EXPECT_EQ(FileSystem::getNumGUIDs(), 1);
	EXPECT_EQ(text(FileSystem::getVirtualPath(guid(1))), "meshes/box.mesh");

	FileSystem::setDataPath("");
	EXPECT_FALSE(FileSystem::isInitialized());
	EXPECT_FALSE(FileSystem::addGUID("meshes/box.mesh", guid(1), &error));
	EXPECT_EQ(text(error), "FileSystem: no data folder for \"meshes/box.mesh\"");
}

TEST_F(FileSystemQueries, CompletesPartialVirtualPathsOnlyWhenOneFileMatches)
{
	ASSERT_TRUE(FileSystem::addGUID("worlds/meadow.world", guid(1)));
	ASSERT_TRUE(FileSystem::addGUID("x/forest.world", guid(2)));
	ASSERT_TRUE(FileSystem::addGUID("y/forest.world", guid(3)));
	ASSERT_TRUE(FileSystem::addGUID("levels/deep/forest.world", guid(4)));
	const struct
	{
		std::string path;
		std::string expected;
	} cases[] = {
		{"meadow.world", "worlds/meadow.world"},
		{"worlds/meadow.world", "worlds/meadow.world"},
		{"forest.world", ""}, // three files: no guess
		{"x/forest.world", "x/forest.world"},
		{"deep/forest.world", "levels/deep/forest.world"},
		{"eep/forest.world", ""}, // only whole folder names match
		{"adow.world", ""},
		{"textures/grass.png", "textures/grass.png"}, // on disk, not registered
		{"nothing.world", ""},
		{guidPath(1), "worlds/meadow.world"},
		{data() + "x/forest.world", "x/forest.world"},
		{"", ""},
	};
	for (const auto &c : cases)
		EXPECT_EQ(text(FileSystem::resolvePartialVirtualPath(c.path.c_str())), c.expected) << c.path;

	FileSystem::removeGUID(guid(2));
	FileSystem::removeGUID(guid(3));
	EXPECT_EQ(text(FileSystem::resolvePartialVirtualPath("forest.world")), "levels/deep/forest.world");

	// Files registered after the first completion count as well: a name of its own, a name taken twice.
	ASSERT_TRUE(FileSystem::addGUID("late/lonely.world", guid(5)));
	EXPECT_EQ(text(FileSystem::resolvePartialVirtualPath("lonely.world")), "late/lonely.world");
	ASSERT_TRUE(FileSystem::addGUID("other/meadow.world", guid(6)));
	EXPECT_EQ(text(FileSystem::resolvePartialVirtualPath("meadow.world")), "");
	FileSystem::removeGUID(guid(1));
	EXPECT_EQ(text(FileSystem::resolvePartialVirtualPath("meadow.world")), "other/meadow.world");
	// A registered file that moves leaves its old name.
	ASSERT_TRUE(FileSystem::addGUID("moved/elsewhere.world", guid(5)));
	EXPECT_EQ(text(FileSystem::resolvePartialVirtualPath("lonely.world")), "");
	EXPECT_EQ(text(FileSystem::resolvePartialVirtualPath("elsewhere.world")), "moved/elsewhere.world");
}

TEST_F(FileSystemQueries, ReadsFilesAndSaysWhyItCannot)
{
	ASSERT_TRUE(FileSystem::addGUID("meshes/box.mesh", guid(1)));
	std::string bytes;
	Orvanta::String error;
	EXPECT_TRUE(FileSystem::readFile(guidPath(1).c_str(), bytes, &error));
	EXPECT_EQ(bytes, "box");
	EXPECT_TRUE(FileSystem::readFile("../outside.txt", bytes));
	EXPECT_EQ(bytes, "beside");

	EXPECT_FALSE(FileSystem::readFile("meshes/missing.mesh", bytes, &error));
	EXPECT_EQ(bytes, "");
	EXPECT_EQ(text(error), "Can't open \"" + data() + "meshes/missing.mesh\": No such file or directory");
	EXPECT_FALSE(FileSystem::readFile("meshes", bytes, &error));
	EXPECT_EQ(text(error), "Can't open \"" + data() + "meshes\": Is a directory");
	EXPECT_FALSE(FileSystem::readFile(guidPath(42).c_str(), bytes, &error));
	EXPECT_EQ(text(error), "\"" + guidPath(42) + "\" is no file of the mounted tree");

	// A named pipe in a file's place is refused at once: waiting for a writer would hang the reader.
	const std::string pipe = data() + "meshes/pipe.mesh";
	ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
	EXPECT_FALSE(FileSystem::readFile("meshes/pipe.mesh", bytes, &error));
	EXPECT_EQ(text(error), "Can't open \"" + pipe + "\": not a regular file");
}

TEST_F(FileSystemQueries, AVirtualFileIsARelativeOrGUIDPathOfAnExistingFile)
{
	ASSERT_TRUE(FileSystem::addGUID("meshes/box.mesh", guid(1)));
	const struct
	{
		std::string path;
		bool expected;
	} cases[] = {
		{"meshes/box.mesh", true},
		{guidPath(1), true},
		{data() + "meshes/box.mesh", false},
		{"meshes/missing.mesh", false},
		{"meshes", false},
		{"../outside.txt", false},
	};
	for (const auto &c : cases)
		EXPECT_EQ(FileSystem::isVirtualFile(c.path.c_str()), c.expected) << c.path;
}

TEST_F(FileSystemQueries, ANewDataFolderStartsAfresh)
{
	ASSERT_TRUE(FileSystem::addGUID("meshes/box.mesh", guid(1)));
	ASSERT_NE(FileSystem::mountFolder(shared().c_str(), "shared", Orvanta::FileSystemMount::ACCESS_READONLY), nullptr);
	FileSystem::setDataPath(data().c_str());
	EXPECT_EQ(FileSystem::getNumGUIDs(), 0);
	EXPECT_TRUE(FileSystem::getMounts().empty());
	ASSERT_NE(FileSystem::getRootMount(), nullptr);
	EXPECT_EQ(text(FileSystem::getRootMount()->getDataPath()), data());
	EXPECT_EQ(FileSystem::getRootMount()->getAccess(), Orvanta::FileSystemMount::ACCESS_READWRITE);
}

// The walk, the engine and a build must agree on a plain file's GUID: it is pinned to its digest.
TEST(FileSystem, APlainFileGUIDIsTheDigestOfItsDataRelativePath)
{
	const struct
	{
		const char *path;
		const char *guid;
	} cases[] = {
		{"notes.cfgx", "ed08eeefecba9189bab5846a564ca021a43d77e6"},
		{"welten/straße.world", "c6f9d20f2cf7ddd078722423112610801462fe27"},
	};
	for (const auto &c : cases)
		EXPECT_EQ(FileSystem::getPlainFileGUID(c.path).makeString().str(), c.guid) << c.path;
	EXPECT_NE(FileSystem::getPlainFileGUID("docs/notes.cfgx"), FileSystem::getPlainFileGUID("notes.cfgx"));
}
