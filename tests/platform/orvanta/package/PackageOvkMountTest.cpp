#include "OvkFixture.h"
#include "TempFolder.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/PackageOvk.h>
#include <Orvanta/PackageOvkReader.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using Orvanta::FileSystem;
using Orvanta::FileSystemMount;
using Orvanta::PackageOvk;
using Orvanta::PackageOvkReader;
using Orvanta::Ptr;
using Orvanta::String;
using namespace ovk_test;

namespace
{

// A build folder: its data folder is the root mount, data.ovk beside the loose files.
class PackageOvkMount : public ::testing::Test
{
protected:
	void SetUp() override
	{
		folder.write("build/data/configs/default.boot", "boot");
		FileSystem::setDataPath(data().c_str());
		ASSERT_TRUE(writeArchive(archive(), files, PackageOvk::COMPRESSION_LZ4));
	}
	void TearDown() override { FileSystem::setDataPath(""); }

	std::string data() const { return folder.file("build/data").toStdString() + "/"; }
	std::string archive() const { return data() + "data.ovk"; }

	const Files files = {{"meshes/box.mesh", bytes(2 * 1024 * 1024 + 5, 3, true)},
		{"worlds/meadow.world", "{\"nodes\": []}"}, {"empty.txt", ""}};
	TempFolder folder;
};

} // namespace

TEST_F(PackageOvkMount, ABuiltArchiveMountsReadOnlyAndAnswersForItsEntries)
{
	String error;
	const Ptr<PackageOvkReader> reader = PackageOvkReader::open(archive().c_str(), &error);
	ASSERT_NE(reader, nullptr) << error.get();
	EXPECT_EQ(FileSystem::addMount(reader, "", FileSystemMount::ACCESS_READWRITE, &error), nullptr);
	EXPECT_NE(error.str().find("read-only"), std::string::npos) << error.get();

	const Ptr<FileSystemMount> mount = FileSystem::addMount(reader, "", FileSystemMount::ACCESS_READONLY, &error);
	ASSERT_NE(mount, nullptr) << error.get();
	EXPECT_TRUE(mount->isPackage());
	EXPECT_EQ(mount->getDataPath().str(), archive());

	for (const auto &file : files)
	{
		SCOPED_TRACE(file.first);
		EXPECT_TRUE(FileSystem::isFileExist(file.first.c_str()));
		EXPECT_EQ(FileSystem::getFileSize(file.first.c_str()), static_cast<long long>(file.second.size()));
		EXPECT_EQ(FileSystem::getPackageAbsolutePath(file.first.c_str()).str(), archive());
		std::string content;
		ASSERT_TRUE(FileSystem::readFile(file.first.c_str(), content, &error)) << error.get();
		EXPECT_TRUE(content == file.second);
	}
	// The loose files of the data folder are still there beside it.
	std::string boot;
	ASSERT_TRUE(FileSystem::readFile("configs/default.boot", boot));
	EXPECT_EQ(boot, "boot");
	EXPECT_FALSE(FileSystem::isFileExist("meshes/missing.mesh"));
	EXPECT_TRUE(FileSystem::removeMount(mount));
	EXPECT_FALSE(FileSystem::isFileExist("worlds/meadow.world"));
}

TEST_F(PackageOvkMount, ManyThreadsReadOneMountAtOnce)
{
	const Ptr<PackageOvkReader> reader = PackageOvkReader::open(archive().c_str());
	ASSERT_NE(reader, nullptr);
	ASSERT_NE(FileSystem::addMount(reader, "pkg", FileSystemMount::ACCESS_READONLY), nullptr);
	std::atomic<int> wrong{0};
	std::vector<std::thread> threads;
	for (int t = 0; t < 6; t++)
		threads.emplace_back([&, t] {
			for (int round = 0; round < 10; round++)
			{
				const auto &file = files[static_cast<size_t>((t + round) % 2)];
				std::string content;
				if (!FileSystem::readFile(("pkg/" + file.first).c_str(), content) || content != file.second)
					wrong++;
			}
		});
	for (std::thread &thread : threads)
		thread.join();
	EXPECT_EQ(wrong.load(), 0);
}
