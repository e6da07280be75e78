#pragma once

#include "TempFolder.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/OGUID.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// A project on disk for file system tests:
//   project/data/   meshes/box.mesh, worlds/meadow.world, textures/grass.png, packages/rocks.opackage
//   shared/         meshes/box.mesh (another file at a path the data folder has), meshes/rock.mesh
// The data folder is the root mount; each test starts with no GUIDs and no extra mounts.
class FileSystemFixture : public ::testing::Test
{
protected:
	void SetUp() override
	{
		folder.write("project/data/meshes/box.mesh", "box");
		folder.write("project/data/worlds/meadow.world", "{\"nodes\": []}");
		folder.write("project/data/textures/grass.png", "png");
		folder.write("project/data/packages/rocks.opackage", "archive");
		folder.write("project/outside.txt", "beside");
		folder.write("shared/meshes/box.mesh", "shared box");
		folder.write("shared/meshes/rock.mesh", "rock");
		Orvanta::FileSystem::setDataPath(data().c_str());
	}
	void TearDown() override { Orvanta::FileSystem::setDataPath(""); }

	// Absolute, ending with '/'.
	std::string data() const { return folder.file("project/data").toStdString() + "/"; }
	std::string shared() const { return folder.file("shared").toStdString() + "/"; }
	std::string project() const { return folder.file("project").toStdString() + "/"; }

	static Orvanta::OGUID guid(uint32_t n) { return Orvanta::OGUID(0xa0000000u, 0, 0, 0, n); }
	static std::string guidPath(uint32_t n) { return "guid://" + guid(n).makeString().str(); }

	TempFolder folder;
};
