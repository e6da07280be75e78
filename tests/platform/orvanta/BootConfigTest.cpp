#include "LogCapture.h"
#include "TempFolder.h"

#include <Orvanta/BootConfig.h>
#include <Orvanta/FileSystem.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

using Orvanta::BootConfig;
using Orvanta::Log;

namespace
{

// A data folder of its own; the boot configuration is process-wide, so it is put back afterwards.
class BootConfigTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Orvanta::FileSystem::setDataPath(folder.path().toUtf8().constData());
		BootConfig::setPath("configs/editor.boot");
		BootConfig::reset();
	}
	void TearDown() override
	{
		Orvanta::FileSystem::setDataPath("");
		BootConfig::setPath("configs/default.boot");
		BootConfig::reset();
	}
	std::string absolute(const char *relative) const { return folder.file(relative).toStdString(); }

	TempFolder folder;
};

const char *const default_file = "# Orvanta boot configuration\n"
								 "materials_loading_mode=0\n"
								 "sound_app=auto\n"
								 "video_app=auto\n"
								 "video_fullscreen=0\n"
								 "video_height=900\n"
								 "video_width=1600\n"
								 "world=\n";

} // namespace

TEST_F(BootConfigTest, SaveWritesSortedDefaultsBesideThenRenames)
{
	ASSERT_TRUE(BootConfig::save());
	EXPECT_EQ(folder.read("configs/editor.boot"), QByteArray(default_file));
	EXPECT_FALSE(folder.exists("configs/editor.boot.tmp"));
}

TEST_F(BootConfigTest, SaveAndLoadRoundTrip)
{
	BootConfig::setInt("video_width", 800);
	BootConfig::setString("world", "maps/first.world");
	BootConfig::setString("custom key", "a value with blanks");
	ASSERT_TRUE(BootConfig::save());

	BootConfig::reset();
	EXPECT_EQ(BootConfig::getInt("video_width"), 1600);
	EXPECT_FALSE(BootConfig::contains("custom key"));

	ASSERT_TRUE(BootConfig::load());
	EXPECT_EQ(BootConfig::getInt("video_width"), 800);
	EXPECT_EQ(BootConfig::getString("world").str(), "maps/first.world");
	EXPECT_EQ(BootConfig::getString("custom key").str(), "a value with blanks");
	EXPECT_EQ(BootConfig::getString("video_app").str(), "auto");
}

TEST_F(BootConfigTest, DamagedLinesAreSkippedWithAWarning)
{
	folder.write("configs/editor.boot", "# comment\n"
										"\n"
										"  video_width = 1024  \r\n"
										"no equals sign\n"
										"=value without key\n"
										"sound_app=null\n");
	LogCapture capture;
	ASSERT_TRUE(BootConfig::load());
	EXPECT_EQ(BootConfig::getInt("video_width"), 1024);
	EXPECT_EQ(BootConfig::getString("sound_app").str(), "null");
	const std::string path = absolute("configs/editor.boot");
	const std::vector<LogCapture::Line> expected = {
		{Log::LEVEL_WARNING, "BootConfig::load(): skipping damaged line 4 of \"" + path + "\"\n"},
		{Log::LEVEL_WARNING, "BootConfig::load(): skipping damaged line 5 of \"" + path + "\"\n"},
	};
	EXPECT_EQ(capture.lines(), expected);
}

TEST_F(BootConfigTest, MissingFileKeepsTheCurrentValues)
{
	BootConfig::setInt("video_width", 640);
	LogCapture capture;
	EXPECT_FALSE(BootConfig::load());
	EXPECT_EQ(BootConfig::getInt("video_width"), 640);
	EXPECT_EQ(capture.count(Log::LEVEL_WARNING), 1);
}

// What stands at the configuration's place is read only when it is a file of a sane size: a sparse
// 1 GB file took a minute and 2 GB at every start, a device would be read for ever.
TEST_F(BootConfigTest, OversizedOrSpecialFileIsNotReadAndKeepsTheCurrentValues)
{
	const std::string path = absolute("configs/editor.boot");
	const struct
	{
		const char *name;
		std::function<bool()> make;
		std::string warning;
	} cases[] = {
		{"sparse 1 GB file",
			[this] {
				folder.write("configs/editor.boot", "video_width=1\n");
				return QFile::resize(folder.file("configs/editor.boot"), qint64(1) << 30);
			},
			"BootConfig::load(): can't read \"" + path + "\": the file is 1.00 GB, larger than the 1.0 MB allowed\n"},
		{"one byte over the limit",
			[this] {
				folder.write("configs/editor.boot", QByteArray((1 << 20) + 1, '#'));
				return true;
			},
			"BootConfig::load(): can't read \"" + path + "\": the file is 1.0 MB, larger than the 1.0 MB allowed\n"},
		{"a device", [this] { return QFile::link("/dev/zero", folder.file("configs/editor.boot")); },
			"BootConfig::load(): can't read \"" + path + "\": it is no regular file\n"},
	};
	for (const auto &c : cases)
	{
		QFile::remove(folder.file("configs/editor.boot"));
		QDir().mkpath(folder.file("configs"));
		ASSERT_TRUE(c.make()) << c.name;
		BootConfig::setInt("video_width", 640);
		LogCapture capture;
		EXPECT_FALSE(BootConfig::load()) << c.name;
		EXPECT_EQ(BootConfig::getInt("video_width"), 640) << c.name;
		EXPECT_EQ(capture.lines(), (std::vector<LogCapture::Line>{{Log::LEVEL_WARNING, c.warning}})) << c.name;
	}
	// A file of exactly the limit is read.
	QFile::remove(folder.file("configs/editor.boot"));
	folder.write("configs/editor.boot", "video_width=1\n" + QByteArray((1 << 20) - 14, '#'));
	EXPECT_TRUE(BootConfig::load());
	EXPECT_EQ(BootConfig::getInt("video_width"), 1);
}

TEST_F(BootConfigTest, FailedSaveLeavesTheOldFile)
{
	folder.write("configs/editor.boot", "video_width=1\n");
	// A folder where the temporary file would go makes the write fail even for root.
	ASSERT_TRUE(QDir().mkpath(folder.file("configs/editor.boot.tmp")));
	BootConfig::setInt("video_width", 2);

	LogCapture capture;
	EXPECT_FALSE(BootConfig::save());
	EXPECT_EQ(folder.read("configs/editor.boot"), QByteArray("video_width=1\n"));
	EXPECT_EQ(capture.count(Log::LEVEL_ERROR), 1);
}

TEST_F(BootConfigTest, FailedSaveInAReadOnlyFolderLeavesTheOldFile)
{
	if (::geteuid() == 0)
		GTEST_SKIP() << "root writes into read-only folders";
	folder.write("configs/editor.boot", "video_width=1\n");
	QFile::setPermissions(folder.file("configs"), QFile::ReadOwner | QFile::ExeOwner);
	BootConfig::setInt("video_width", 2);
	EXPECT_FALSE(BootConfig::save());
	QFile::setPermissions(folder.file("configs"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	EXPECT_EQ(folder.read("configs/editor.boot"), QByteArray("video_width=1\n"));
	EXPECT_FALSE(folder.exists("configs/editor.boot.tmp"));
}

TEST_F(BootConfigTest, GetIntFallsBackOnJunk)
{
	const struct
	{
		const char *value;
		int expected;
	} cases[] = {
		{"12", 12},
		{"-3", -3},
		{" 7 ", 7},
		{"abc", -1},
		{"12abc", -1},
		{"", -1},
		{"99999999999", -1},
	};
	for (const auto &c : cases)
	{
		BootConfig::setString("number", c.value);
		EXPECT_EQ(BootConfig::getInt("number", -1), c.expected) << '"' << c.value << '"';
	}
	EXPECT_EQ(BootConfig::getInt("not there", 42), 42);
}

TEST_F(BootConfigTest, ValuesThatWouldBreakTheFileAreRefused)
{
	LogCapture capture;
	BootConfig::setString("world", "a\nvideo_width=1");
	BootConfig::setString("bad=key", "1");
	BootConfig::setString("", "1");
	EXPECT_EQ(BootConfig::getString("world").str(), "");
	EXPECT_FALSE(BootConfig::contains("bad=key"));
	EXPECT_EQ(capture.count(Log::LEVEL_WARNING), 3);
}
