#include "FileSystemFixture.h"

#include <Orvanta/FileSystem.h>

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>

using Orvanta::FileSystem;

namespace
{

std::string bulkPath(const char *folder, uint32_t n)
{
	return std::string(folder) + "/" + std::to_string(n) + ".mesh";
}

} // namespace

class FileSystemLoad : public FileSystemFixture
{
};

TEST_F(FileSystemLoad, HundredThousandRegistrationsStayConsistent)
{
	const uint32_t count = 100000;
	// Half by absolute, half by virtual path, as a scan of the data folder and of a mounted folder mix them.
	for (uint32_t n = 0; n < count; ++n)
	{
		const std::string path = n % 2 ? data() + bulkPath("bulk", n) : bulkPath("bulk", n);
		ASSERT_TRUE(FileSystem::addGUID(path.c_str(), guid(n + 1)));
	}
	EXPECT_EQ(FileSystem::getNumGUIDs(), static_cast<int>(count));
	for (uint32_t n : {0u, 1u, 4711u, count - 1})
	{
		EXPECT_EQ(FileSystem::getVirtualPath(guid(n + 1)).str(), bulkPath("bulk", n));
		EXPECT_EQ(FileSystem::getGUID(bulkPath("bulk", n).c_str()), guid(n + 1));
	}
	EXPECT_EQ(FileSystem::resolvePartialVirtualPath("4711.mesh").str(), bulkPath("bulk", 4711));

	EXPECT_EQ(FileSystem::renamePath("bulk", "moved"), static_cast<int>(count));
	EXPECT_EQ(FileSystem::getVirtualPath(guid(4712)).str(), bulkPath("moved", 4711));
	for (uint32_t n = 0; n < count; ++n)
		ASSERT_TRUE(FileSystem::removeGUID(guid(n + 1)));
	EXPECT_EQ(FileSystem::getNumGUIDs(), 0);
	EXPECT_EQ(FileSystem::resolvePartialVirtualPath("4711.mesh").str(), "");
}

// Readers on worker threads while the GUI thread registers, moves and removes: every answer is one
// the writer could have given at some moment, and a GUID and its path always agree.
TEST_F(FileSystemLoad, ReadersOnOtherThreadsSeeConsistentAnswers)
{
	const uint32_t count = 20000;
	std::atomic<bool> done{false};
	std::atomic<int> wrong{0};
	std::atomic<long> answers{0};
	std::atomic<int> started{0};
	std::vector<std::thread> readers;
	for (int r = 0; r < 4; ++r)
		readers.emplace_back([&, r] {
			std::mt19937 random(static_cast<unsigned>(r));
			++started;
			// Each reader also checks the final state a while, however fast the writer was.
			for (int after = 0; after < 1000; after += done ? 1 : 0)
			{
				const uint32_t n = random() % count;
				const std::string path = FileSystem::getVirtualPath(guid(n + 1)).str();
				if (!path.empty())
				{
					if (path != bulkPath("bulk", n) && path != bulkPath("moved", n))
						++wrong;
					const Orvanta::OGUID back = FileSystem::getGUID(path.c_str());
					// Removed or moved meanwhile gives empty; anything else is a mix-up.
					if (!back.isEmpty() && back != guid(n + 1))
						++wrong;
					FileSystem::getAbsolutePath(path.c_str());
					++answers;
				}
				FileSystem::isFileExist(guid(n + 1));
				FileSystem::getMounts();
			}
		});

	while (started < 4)
		std::this_thread::yield();
	for (uint32_t n = 0; n < count; ++n)
		FileSystem::addGUID(bulkPath("bulk", n).c_str(), guid(n + 1));
	for (uint32_t n = 0; n < count; n += 2)
		FileSystem::renamePath(bulkPath("bulk", n).c_str(), bulkPath("moved", n).c_str());
	for (uint32_t n = 0; n < count; n += 3)
		FileSystem::removeGUID(guid(n + 1));
	done = true;
	for (std::thread &reader : readers)
		reader.join();

	EXPECT_EQ(wrong, 0);
	EXPECT_GT(answers, 0);
	EXPECT_EQ(FileSystem::getNumGUIDs(), static_cast<int>(count - (count + 2) / 3));
	EXPECT_EQ(FileSystem::getVirtualPath(guid(3)).str(), bulkPath("moved", 2));
	EXPECT_EQ(FileSystem::getVirtualPath(guid(2)).str(), bulkPath("bulk", 1));
}
