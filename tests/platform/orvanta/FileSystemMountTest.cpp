#include "FileSystemFixture.h"
#include "MemoryMount.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/FolderMount.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <unistd.h>

using Orvanta::FileSystem;
using Orvanta::FileSystemMount;
using Orvanta::OGUID;
using Orvanta::Ptr;

namespace
{

std::string text(const Orvanta::String &s)
{
	return s.str();
}

std::string guidText(const OGUID &g)
{
	return g.isEmpty() ? std::string() : g.makeString().str();
}

} // namespace

class FileSystemMounts : public FileSystemFixture
{
protected:
	std::string archive() const { return data() + "packages/rocks.opackage"; }

	// rocks.opackage, mounted at the top: a mesh with a GUID, a text file without one.
	Ptr<FileSystemMount> mountRocks()
	{
		auto package = std::make_shared<MemoryMount>(archive());
		package->add("meshes/pebble.mesh", guid(5), "pebble").add("docs/readme.txt", OGUID(), "read me");
		Orvanta::String error;
		Ptr<FileSystemMount> mount = FileSystem::addMount(package, "", FileSystemMount::ACCESS_READONLY, &error);
		EXPECT_NE(mount, nullptr) << error.get();
		return mount;
	}
};

TEST_F(FileSystemMounts, PackageEntriesAnswerWithTheirPackage)
{
	ASSERT_TRUE(FileSystem::addGUID("packages/rocks.opackage", guid(9)));
	ASSERT_TRUE(FileSystem::addGUID("meshes/box.mesh", guid(1)));
	const Ptr<FileSystemMount> mount = mountRocks();
	ASSERT_NE(mount, nullptr);
	const std::string pebble = archive() + "/meshes/pebble.mesh";

	const struct
	{
		std::string path;
		std::string virtual_path;
		std::string absolute;
		std::string guid;
		bool exists;
		std::string package;
		std::string package_virtual;
		long long size;
	} cases[] = {
		{"meshes/pebble.mesh", "meshes/pebble.mesh", pebble, guidText(guid(5)), true, archive(),
			"packages/rocks.opackage", 6},
		{guidPath(5), "meshes/pebble.mesh", pebble, guidText(guid(5)), true, archive(), "packages/rocks.opackage", 6},
		{pebble, "meshes/pebble.mesh", pebble, guidText(guid(5)), true, archive(), "packages/rocks.opackage", 6},
		{"docs/readme.txt", "docs/readme.txt", archive() + "/docs/readme.txt", "", true, archive(),
			"packages/rocks.opackage", 7},
		{"docs/", "docs/", archive() + "/docs/", "", false, archive(), "packages/rocks.opackage", 0},
		{archive() + "/docs/missing.txt", "docs/missing.txt", archive() + "/docs/missing.txt", "", false, archive(),
			"packages/rocks.opackage", 0},
		// The package file itself is a file of the data folder.
		{archive(), "packages/rocks.opackage", archive(), guidText(guid(9)), true, "", "", 7},
		{"meshes/box.mesh", "meshes/box.mesh", data() + "meshes/box.mesh", guidText(guid(1)), true, "", "", 3},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.path);
		EXPECT_EQ(text(FileSystem::getVirtualPath(c.path.c_str())), c.virtual_path);
		EXPECT_EQ(text(FileSystem::getAbsolutePath(c.path.c_str())), c.absolute);
		EXPECT_EQ(guidText(FileSystem::getGUID(c.path.c_str())), c.guid);
		EXPECT_EQ(FileSystem::isFileExist(c.path.c_str()), c.exists);
		EXPECT_EQ(text(FileSystem::getPackageAbsolutePath(c.path.c_str())), c.package);
		EXPECT_EQ(text(FileSystem::getPackageVirtualPath(c.path.c_str())), c.package_virtual);
		EXPECT_EQ(FileSystem::getFileSize(c.path.c_str()), c.size);
	}
	EXPECT_EQ(text(FileSystem::getPackageAbsolutePath(guid(5))), archive());
	EXPECT_EQ(text(FileSystem::getPackageVirtualPath(guid(5))), "packages/rocks.opackage");
	EXPECT_EQ(text(FileSystem::getPackageAbsolutePath(guid(1))), "");
	EXPECT_EQ(FileSystem::getMount(guid(5)), mount);
	EXPECT_EQ(FileSystem::getMount("docs/"), mount);

	std::string bytes;
	EXPECT_TRUE(FileSystem::readFile(guidPath(5).c_str(), bytes));
	EXPECT_EQ(bytes, "pebble");
	EXPECT_TRUE(FileSystem::readFile((archive() + "/docs/readme.txt").c_str(), bytes));
	EXPECT_EQ(bytes, "read me");
}

TEST_F(FileSystemMounts, UnmountingAPackageForgetsItsFiles)
{
	const Ptr<FileSystemMount> mount = mountRocks();
	ASSERT_EQ(FileSystem::getMounts().size(), 1);
	const Ptr<FileSystemMount> listed = FileSystem::getMounts()[0];
	EXPECT_EQ(listed, mount);
	EXPECT_TRUE(listed->isPackage());
	EXPECT_EQ(listed->getAccess(), FileSystemMount::ACCESS_READONLY);
	EXPECT_EQ(text(listed->getDataPath()), archive());
	EXPECT_EQ(FileSystem::getNumGUIDs(), 1);

	EXPECT_TRUE(FileSystem::removeMount(mount));
	EXPECT_FALSE(FileSystem::removeMount(mount));
	EXPECT_FALSE(FileSystem::removeMount(FileSystem::getRootMount()));
	EXPECT_TRUE(FileSystem::getMounts().empty());
	EXPECT_FALSE(FileSystem::isFileExist(guid(5)));
	EXPECT_FALSE(FileSystem::isFileExist("meshes/pebble.mesh"));
	EXPECT_EQ(text(FileSystem::getPackageAbsolutePath("meshes/pebble.mesh")), "");
	EXPECT_EQ(FileSystem::getNumGUIDs(), 0);
}

TEST_F(FileSystemMounts, GUIDsOfAPackageCannotBeRegisteredOrRemovedFromOutside)
{
	mountRocks();
	Orvanta::String error;
	const std::string inside = archive() + "/meshes/new.mesh";
	EXPECT_FALSE(FileSystem::addGUID(inside.c_str(), guid(6), &error));
	EXPECT_EQ(text(error), "FileSystem: \"" + inside + "\" lies in a package");
	EXPECT_FALSE(FileSystem::removeGUID(guid(5)));
	EXPECT_FALSE(FileSystem::removeGUID("meshes/pebble.mesh"));
	EXPECT_EQ(FileSystem::renamePath("meshes/pebble.mesh", "meshes/stone.mesh"), 0);
	EXPECT_EQ(text(FileSystem::getVirtualPath(guid(5))), "meshes/pebble.mesh");
}

TEST_F(FileSystemMounts, ExtraMountsComeBeforeTheRootInTheOrderTheyWereAdded)
{
	const std::string root_box = data() + "meshes/box.mesh";
	const std::string shared_box = shared() + "meshes/box.mesh";
	ASSERT_TRUE(FileSystem::addGUID(root_box.c_str(), guid(1)));
	const Ptr<FileSystemMount> folder_mount =
		FileSystem::mountFolder(shared().c_str(), "", FileSystemMount::ACCESS_READONLY);
	ASSERT_NE(folder_mount, nullptr);
	ASSERT_TRUE(FileSystem::addGUID(shared_box.c_str(), guid(2)));
	auto package = std::make_shared<MemoryMount>(archive());
	package->add("meshes/box.mesh", guid(3), "packed box").add("meshes/rock.mesh", guid(4), "packed rock");
	const Ptr<FileSystemMount> package_mount = FileSystem::addMount(package, "", FileSystemMount::ACCESS_READONLY);
	ASSERT_NE(package_mount, nullptr);

	const struct
	{
		std::string path;
		std::string absolute;
		std::string guid;
	} cases[] = {
		// Registered in all three: the folder mount was added first.
		{"meshes/box.mesh", shared_box, guidText(guid(2))},
		// On disk in the extra folder only, and in the package.
		{"meshes/rock.mesh", shared() + "meshes/rock.mesh", ""},
		{"textures/grass.png", data() + "textures/grass.png", ""},
		// Nowhere yet: a new file goes to the data folder.
		{"meshes/new.mesh", data() + "meshes/new.mesh", ""},
		{root_box, root_box, guidText(guid(1))},
		{guidPath(3), archive() + "/meshes/box.mesh", guidText(guid(3))},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.path);
		EXPECT_EQ(text(FileSystem::getAbsolutePath(c.path.c_str())), c.absolute);
		EXPECT_EQ(guidText(FileSystem::getGUID(c.path.c_str())), c.guid);
	}
	std::string bytes;
	EXPECT_TRUE(FileSystem::readFile("meshes/box.mesh", bytes));
	EXPECT_EQ(bytes, "shared box");
	EXPECT_EQ(FileSystem::getMount("meshes/box.mesh"), folder_mount);

	// Without the folder mount the package is in front; without both the data folder answers.
	ASSERT_TRUE(FileSystem::removeMount(folder_mount));
	EXPECT_EQ(guidText(FileSystem::getGUID("meshes/box.mesh")), guidText(guid(3)));
	EXPECT_TRUE(FileSystem::readFile("meshes/box.mesh", bytes));
	EXPECT_EQ(bytes, "packed box");
	ASSERT_TRUE(FileSystem::removeMount(package_mount));
	EXPECT_EQ(guidText(FileSystem::getGUID("meshes/box.mesh")), guidText(guid(1)));
	EXPECT_EQ(text(FileSystem::getAbsolutePath("meshes/box.mesh")), root_box);
}

TEST_F(FileSystemMounts, AFolderMountedUnderAVirtualFolderTakesItsPaths)
{
	const Ptr<FileSystemMount> mount =
		FileSystem::mountFolder(shared().c_str(), "library/", FileSystemMount::ACCESS_READWRITE);
	ASSERT_NE(mount, nullptr);
	EXPECT_EQ(text(mount->getVirtualPath()), "library/");
	EXPECT_EQ(text(mount->getDataPath()), shared());

	const std::string rock = shared() + "meshes/rock.mesh";
	EXPECT_EQ(text(FileSystem::getAbsolutePath("library/meshes/rock.mesh")), rock);
	EXPECT_EQ(text(FileSystem::getVirtualPath(rock.c_str())), "library/meshes/rock.mesh");
	EXPECT_EQ(FileSystem::getMount(rock.c_str()), mount);
	EXPECT_EQ(FileSystem::getMount("meshes/box.mesh"), FileSystem::getRootMount());
	EXPECT_EQ(FileSystem::getMount("/elsewhere/x"), nullptr);

	// A virtual path under the mount's folder registers there.
	ASSERT_TRUE(FileSystem::addGUID("library/meshes/rock.mesh", guid(1)));
	EXPECT_EQ(text(FileSystem::getAbsolutePath(guid(1))), rock);
	EXPECT_EQ(text(FileSystem::resolvePartialVirtualPath("rock.mesh")), "library/meshes/rock.mesh");

	// Moving a file from the extra folder into the data folder moves its GUID between mounts.
	EXPECT_EQ(FileSystem::renamePath(rock.c_str(), (data() + "meshes/rock.mesh").c_str()), 1);
	EXPECT_EQ(text(FileSystem::getVirtualPath(guid(1))), "meshes/rock.mesh");
	EXPECT_EQ(FileSystem::getMount(guid(1)), FileSystem::getRootMount());
}

TEST_F(FileSystemMounts, RefusesBadMountsWithAReason)
{
	mountRocks();
	const std::string relative_archive = "relative.opackage";
	const struct
	{
		const char *what;
		Ptr<Orvanta::Mount> source;
		const char *virtual_path;
		int access;
		std::string error;
	} cases[] = {
		{"no source", nullptr, "", FileSystemMount::ACCESS_READONLY, "FileSystem: nothing to mount"},
		{"writable package", std::make_shared<MemoryMount>(data() + "b.opackage"), "",
			FileSystemMount::ACCESS_READWRITE,
			"FileSystem: the package \"" + data() + "b.opackage\" can only be mounted read-only"},
		{"unknown access", std::make_shared<MemoryMount>(data() + "b.opackage"), "", 7,
			"FileSystem: unknown access 7 for \"" + data() + "b.opackage\""},
		{"folder above the tree", std::make_shared<MemoryMount>(data() + "b.opackage"), "../up",
			FileSystemMount::ACCESS_READONLY,
			"FileSystem: the virtual folder \"../up\" of \"" + data() + "b.opackage\" leaves the tree"},
		{"absolute folder", std::make_shared<MemoryMount>(data() + "b.opackage"), "/abs",
			FileSystemMount::ACCESS_READONLY,
			"FileSystem: the virtual folder \"/abs\" of \"" + data() + "b.opackage\" leaves the tree"},
		{"relative source", std::make_shared<MemoryMount>(relative_archive), "", FileSystemMount::ACCESS_READONLY,
			"FileSystem: \"relative.opackage\" is not an absolute path"},
		{"mounted twice", std::make_shared<MemoryMount>(archive()), "", FileSystemMount::ACCESS_READONLY,
			"FileSystem: \"" + archive() + "\" is already mounted"},
		{"the data folder", std::make_shared<Orvanta::FolderMount>(data().c_str()), "x",
			FileSystemMount::ACCESS_READONLY, "FileSystem: \"" + data() + "\" is already mounted"},
	};
	for (const auto &c : cases)
	{
		Orvanta::String error;
		EXPECT_EQ(FileSystem::addMount(c.source, c.virtual_path, c.access, &error), nullptr) << c.what;
		EXPECT_EQ(text(error), c.error) << c.what;
	}
	EXPECT_EQ(FileSystem::getMounts().size(), 1);

	Orvanta::String error;
	const std::string missing = folder.file("missing").toStdString();
	EXPECT_EQ(FileSystem::mountFolder(missing.c_str(), "", FileSystemMount::ACCESS_READONLY, &error), nullptr);
	EXPECT_EQ(text(error), "FileSystem: no folder \"" + missing + "\" to mount");

	FileSystem::setDataPath("");
	EXPECT_EQ(FileSystem::mountFolder(shared().c_str(), "", FileSystemMount::ACCESS_READONLY, &error), nullptr);
	EXPECT_EQ(text(error), "FileSystem: no data folder to mount \"" + shared() + "\" in");
}

TEST_F(FileSystemMounts, PackageEntriesThatLeaveThePackageAreLeftOut)
{
	auto package = std::make_shared<MemoryMount>(archive());
	package->add("../escape.mesh", guid(1), "x").add("/abs.mesh", guid(2), "x").add("ok/./fine.mesh", guid(3), "x");
	ASSERT_NE(FileSystem::addMount(package, "pkg", FileSystemMount::ACCESS_READONLY), nullptr);
	EXPECT_EQ(FileSystem::getNumGUIDs(), 1);
	EXPECT_EQ(text(FileSystem::getVirtualPath(guid(3))), "pkg/ok/fine.mesh");
	EXPECT_FALSE(FileSystem::isFileExist(guid(1)));
	EXPECT_FALSE(FileSystem::isFileExist("escape.mesh"));
}

TEST_F(FileSystemMounts, SupportedPackageFormats)
{
	Orvanta::Vector<Orvanta::String> extensions;
	FileSystem::getSupportedPackagesExtensions(extensions);
	EXPECT_EQ(extensions, (Orvanta::Vector<Orvanta::String>{"ovk"}));
	EXPECT_TRUE(FileSystem::isPackageExtension("ovk"));
	EXPECT_TRUE(FileSystem::isPackageExtension("OVK"));
	// The editor's packages are assets of their own; no mount reads them.
	EXPECT_FALSE(FileSystem::isPackageExtension("opackage"));
	EXPECT_FALSE(FileSystem::isPackageExtension("zip"));
	EXPECT_FALSE(FileSystem::isPackageExtension(nullptr));
}

TEST_F(FileSystemMounts, AFolderMountListsItsFilesWithoutFollowingLinks)
{
	folder.write("shared/deep/inner.txt", "inner");
	ASSERT_EQ(::symlink(folder.path().toStdString().c_str(), folder.file("shared/loop").toStdString().c_str()), 0);
	Orvanta::FolderMount mount(shared().c_str());
	Orvanta::Vector<std::string> paths;
	for (const Orvanta::Mount::Entry &entry : mount.getEntries())
		paths.append(entry.path.str() + ":" + std::to_string(entry.size));
	EXPECT_EQ(paths, (Orvanta::Vector<std::string>{"deep/inner.txt:5", "meshes/box.mesh:10", "meshes/rock.mesh:4"}));

	std::string bytes;
	Orvanta::String error;
	EXPECT_TRUE(mount.read("meshes/rock.mesh", bytes, &error));
	EXPECT_EQ(bytes, "rock");
	EXPECT_FALSE(mount.read("../project/outside.txt", bytes, &error));
	EXPECT_EQ(text(error), "\"../project/outside.txt\" is not a file of the folder \"" + shared() + "\"");
	EXPECT_EQ(bytes, "");
}
