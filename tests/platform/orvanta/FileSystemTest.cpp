#include "TempFolder.h"

#include <Orvanta/FileSystem.h>

#include <gtest/gtest.h>

#include <string>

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
