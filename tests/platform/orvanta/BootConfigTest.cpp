#include "LogCapture.h"
#include "MemoryMount.h"
#include "TempFolder.h"

#include <Orvanta/BootConfig.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/FileSystemMount.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
	QStringList folderEntries(const char *relative) const
	{
		return QDir(folder.file(relative)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
	}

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
	EXPECT_EQ(folderEntries("configs"), QStringList{"editor.boot"});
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

// A packed build keeps its configuration inside the archive mounted over the data folder.
TEST_F(BootConfigTest, LoadsFromAMountedPackage)
{
	auto package = std::make_shared<MemoryMount>(absolute("data.ovk"));
	package->add("configs/editor.boot", Orvanta::OGUID(), "window_title=Packed Game\nvideo_width=1024\n");
	Orvanta::String error;
	ASSERT_NE(Orvanta::FileSystem::addMount(package, "", Orvanta::FileSystemMount::ACCESS_READONLY, &error), nullptr)
		<< error.get();
	ASSERT_TRUE(BootConfig::load());
	EXPECT_EQ(BootConfig::getWindowTitle(), Orvanta::String("Packed Game"));
	EXPECT_EQ(BootConfig::getInt("video_width"), 1024);
	EXPECT_EQ(BootConfig::getInt("video_height"), 900);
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
		{"a named pipe, which would wait for a writer",
			[this] { return ::mkfifo(QFile::encodeName(folder.file("configs/editor.boot")).constData(), 0600) == 0; },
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

TEST_F(BootConfigTest, FailedSaveLeavesTheOldFileAndNoTemporary)
{
	folder.write("configs/editor.boot", "video_width=1\n");
	BootConfig::setInt("video_width", 2);

	// A file size limit makes the write fail even for root.
	struct rlimit previous;
	ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
	struct rlimit tiny = previous;
	tiny.rlim_cur = 8;
	void (*previous_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
	LogCapture capture;
	const bool saved = BootConfig::save();
	setrlimit(RLIMIT_FSIZE, &previous);
	std::signal(SIGXFSZ, previous_handler);

	EXPECT_FALSE(saved);
	EXPECT_EQ(folder.read("configs/editor.boot"), QByteArray("video_width=1\n"));
	EXPECT_EQ(folderEntries("configs"), QStringList{"editor.boot"});
	EXPECT_EQ(capture.count(Log::LEVEL_ERROR), 1);
}

TEST_F(BootConfigTest, SaveKeepsTheFilePermissions)
{
	folder.write("configs/editor.boot", "video_width=1\n");
	ASSERT_TRUE(QFile::setPermissions(folder.file("configs/editor.boot"), QFile::ReadOwner | QFile::WriteOwner));
	const QFile::Permissions before = QFile::permissions(folder.file("configs/editor.boot"));
	ASSERT_TRUE(BootConfig::save());
	EXPECT_EQ(QFile::permissions(folder.file("configs/editor.boot")), before);
}

// Editors saving the same configuration at once: every read sees one whole file, never a mix or a
// cut, and no temporary is left behind.
TEST_F(BootConfigTest, ConcurrentSavesNeverTearTheFile)
{
	// Two contents, so that the saves keep rewriting a file that an unchanged save would leave alone.
	BootConfig::setInt("video_width", 1601);
	ASSERT_TRUE(BootConfig::save());
	const QByteArray other = folder.read("configs/editor.boot");
	BootConfig::setInt("video_width", 1600);
	ASSERT_TRUE(BootConfig::save());
	const QByteArray whole = folder.read("configs/editor.boot");
	const int saver_count = 4;
	const int saves_each = 150;
	std::atomic<int> savers_left{saver_count};
	std::atomic<int> failed_saves{0};
	std::vector<std::thread> savers;
	for (int t = 0; t < saver_count; ++t)
	{
		savers.emplace_back([&] {
			for (int n = 0; n < saves_each; ++n)
			{
				BootConfig::setInt("video_width", n % 2 ? 1601 : 1600);
				if (!BootConfig::save())
					++failed_saves;
			}
			--savers_left;
		});
	}
	int reads = 0;
	int torn = 0;
	while (savers_left > 0 || reads == 0)
	{
		QFile file(folder.file("configs/editor.boot"));
		const QByteArray read = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
		if (read != whole && read != other)
			++torn;
		++reads;
	}
	for (std::thread &saver : savers)
		saver.join();
	EXPECT_EQ(failed_saves, 0);
	EXPECT_EQ(torn, 0) << "of " << reads << " reads";
	EXPECT_EQ(folderEntries("configs"), QStringList{"editor.boot"});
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
	EXPECT_EQ(folderEntries("configs"), QStringList{"editor.boot"});
}

// A save that would write what the file holds already leaves the file itself alone; a change of
// the same length is still written.
TEST_F(BootConfigTest, SaveWritesOnlyWhenTheContentChanges)
{
	const std::string path = absolute("configs/editor.boot");
	ASSERT_TRUE(BootConfig::save());
	// A time stamp well in the past, so that any rewrite would show in it.
	const struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
	ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), past, 0), 0);
	struct stat before;
	ASSERT_EQ(::stat(path.c_str(), &before), 0);

	ASSERT_TRUE(BootConfig::save());
	struct stat after;
	ASSERT_EQ(::stat(path.c_str(), &after), 0);
	EXPECT_EQ(after.st_ino, before.st_ino);
	EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
	EXPECT_EQ(folder.read("configs/editor.boot"), QByteArray(default_file));

	BootConfig::setInt("video_width", 1601);
	ASSERT_TRUE(BootConfig::save());
	ASSERT_EQ(::stat(path.c_str(), &after), 0);
	EXPECT_NE(after.st_ino, before.st_ino) << "written beside, then renamed";
	EXPECT_NE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
	EXPECT_EQ(folder.read("configs/editor.boot"), QByteArray(default_file).replace("1600", "1601"));
	EXPECT_EQ(folderEntries("configs"), QStringList{"editor.boot"});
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

TEST_F(BootConfigTest, NamedKeysAreStoredUnderTheirNamesAndAnEmptyValueRemovesThem)
{
	struct Key
	{
		void (*set)(const char *);
		Orvanta::String (*get)();
		const char *name;
		const char *value;
	};
	const Key keys[] = {
		{&BootConfig::setEditorScript, &BootConfig::getEditorScript, "editor_script", "editor2/editor.osc"},
		{&BootConfig::setEditorCache, &BootConfig::getEditorCache, "editor_cache", "editor2/editor.cache"},
		{&BootConfig::setWindowTitle, &BootConfig::getWindowTitle, "window_title", "Wiese \xc3\xbc"},
		{&BootConfig::setWindowIconPath, &BootConfig::getWindowIconPath, "window_icon", "textures/icon.png"},
	};
	for (const Key &key : keys)
	{
		key.set(key.value);
		EXPECT_EQ(std::string(key.get().get()), key.value) << key.name;
		EXPECT_EQ(std::string(BootConfig::getString(key.name).get()), key.value) << key.name;
	}
	ASSERT_TRUE(BootConfig::save());
	BootConfig::reset();
	ASSERT_TRUE(BootConfig::load());
	for (const Key &key : keys)
		EXPECT_EQ(std::string(key.get().get()), key.value) << key.name << " survives the file";

	// None, blank, or a value the line format cannot hold: the key goes, the old value with it.
	const struct
	{
		const char *value;
		int warnings;
	} removing[] = {{nullptr, 0}, {"", 0}, {" \t ", 0}, {"first\nsecond", 1}, {"title\r\nnext", 1}};
	for (const Key &key : keys)
		for (const auto &r : removing)
		{
			key.set(key.value);
			LogCapture capture;
			key.set(r.value);
			EXPECT_FALSE(BootConfig::contains(key.name)) << key.name << " set to \"" << (r.value ? r.value : "null") << '"';
			EXPECT_EQ(capture.count(Log::LEVEL_WARNING), r.warnings) << key.name;
		}
	for (const Key &key : keys)
	{
		key.set("  padded  ");
		EXPECT_EQ(std::string(key.get().get()), "padded") << key.name;
		key.set(nullptr);
	}
	ASSERT_TRUE(BootConfig::save());
	EXPECT_EQ(folder.read("configs/editor.boot"), QByteArray(default_file));
}

TEST_F(BootConfigTest, ASnapshotBringsBackPathAndValuesWithoutTouchingAFile)
{
	folder.write("configs/project.boot", "# the project's\nworld=w.world\nvideo_width=800\n");
	BootConfig::setInt("video_width", 1920);
	BootConfig::setWindowTitle("Editor");
	const BootConfig::Snapshot before = BootConfig::snapshot();

	BootConfig::setPath("configs/project.boot");
	ASSERT_TRUE(BootConfig::load());
	BootConfig::setEditorScript("editor2/editor.osc");
	EXPECT_EQ(BootConfig::getInt("video_width"), 800);
	BootConfig::restore(before);

	EXPECT_EQ(std::string(BootConfig::getPath().get()), "configs/editor.boot");
	EXPECT_EQ(BootConfig::getInt("video_width"), 1920);
	EXPECT_EQ(std::string(BootConfig::getWindowTitle().get()), "Editor");
	EXPECT_FALSE(BootConfig::contains("editor_script"));
	EXPECT_EQ(BootConfig::snapshot().values, before.values);
	EXPECT_FALSE(QFile::exists(folder.file("configs/editor.boot")));
	EXPECT_EQ(folder.read("configs/project.boot"), QByteArray("# the project's\nworld=w.world\nvideo_width=800\n"));
}
