#include "video_grabber/model/FrameFileNamer.h"

#include "LogLines.h"
#include "TempFolder.h"

#include <Orvanta/FileSystem.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace
{

// A data folder known to the engine's file system (process-wide: set for one test, put back after),
// with a "frames" folder inside it.
class FrameFileNamerTest : public ::testing::Test
{
protected:
	FrameFileNamerTest()
	{
		Orvanta::FileSystem::setDataPath(data_.path().toUtf8().constData());
		frames_ = data_.path() + "/frames";
		QDir().mkpath(frames_);
	}
	~FrameFileNamerTest() override { Orvanta::FileSystem::setDataPath(""); }

	void put(const QString &name, int ageSeconds = 0) const
	{
		const QString path = frames_ + "/" + name;
		QFile file(path);
		ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
		file.close();
		if (ageSeconds > 0)
			age(name, ageSeconds);
	}
	// Dates an entry (file or folder) that many seconds back.
	void age(const QString &name, int seconds) const
	{
		struct timespec times[2];
		times[0].tv_sec = times[1].tv_sec = std::time(nullptr) - seconds;
		times[0].tv_nsec = times[1].tv_nsec = 0;
		ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(frames_ + "/" + name).constData(), times, 0), 0);
	}
	void putAll(const QStringList &names) const
	{
		for (const QString &name : names)
			put(name);
	}
	void remove(const QString &name) const { ASSERT_TRUE(QFile::remove(frames_ + "/" + name)); }

	// Numbers of the files the namer names for that extension, each written before the next check.
	std::vector<int> grab(FrameFileNamer &namer, const QString &extension, int frames) const
	{
		std::vector<int> numbers;
		for (int i = 0; i < frames; ++i)
		{
			EXPECT_TRUE(namer.check_dir());
			numbers.push_back(namer.getNumber());
			QFile file(namer.filePath(extension));
			EXPECT_TRUE(file.open(QIODevice::NewOnly)) << "overwrote " << qPrintable(file.fileName());
		}
		return numbers;
	}

	static std::vector<int> sorted(const Orvanta::Vector<int> &numbers)
	{
		std::vector<int> result(numbers.begin(), numbers.end());
		std::sort(result.begin(), result.end());
		return result;
	}

	TempFolder data_;
	QString frames_;
};

TEST_F(FrameFileNamerTest, NamesFramesFromTheFirstFreeNumber)
{
	struct Row
	{
		const char *what;
		QStringList existing;
		std::vector<int> numbers;
	};
	const Row rows[] = {
		{"empty folder", {}, {0, 1, 2}},
		{"another format's frame takes its number", {"frame_0.png", "frame_1.png", "frame_5.tga"}, {2, 3, 4, 6}},
		{"a jpg blocks a png", {"frame_3.jpg"}, {0, 1, 2, 4}},
		{"names in any case", {"FRAME_0.PNG", "Frame_1.Dds"}, {2, 3}},
		{"a folder with a frame's name", {"frame_0.exr/"}, {1, 2}},
		{"other names take nothing", {"frame_x.png", "frame_-4.png", "frame_1.txt", "frame_1", "clip_1.png"}, {0, 1, 2}},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.what);
		QDir(frames_).removeRecursively();
		QDir().mkpath(frames_);
		for (const QString &name : row.existing)
		{
			if (name.endsWith('/'))
				QDir(frames_).mkdir(name);
			else
				put(name);
		}
		FrameFileNamer namer;
		namer.setFolder(frames_, frames_);
		EXPECT_EQ(grab(namer, "png", static_cast<int>(row.numbers.size())), row.numbers);
	}
}

TEST_F(FrameFileNamerTest, FileNamesAndFilters)
{
	FrameFileNamer namer;
	namer.setFolder(frames_, frames_);
	EXPECT_EQ(namer.getNumber(), -1);
	put("frame_0.tga");
	ASSERT_TRUE(namer.check_dir());
	EXPECT_EQ(namer.fileName("png"), "frame_1.png");
	EXPECT_EQ(namer.filePath("exr"), frames_ + "/frame_1.exr");
	EXPECT_EQ(namer.name_filters("*"), (QStringList{"frame_*.tga", "frame_*.png", "frame_*.jpg", "frame_*.psd",
		"frame_*.exr", "frame_*.dds", "frame_*.dds", "frame_*.dds"}));
	EXPECT_EQ(namer.name_filters("12").first(), "frame_12.tga");
}

// Five taken numbers in a row send the namer to the folder's lowest free one; fewer only step over.
TEST_F(FrameFileNamerTest, FiveTakenProbesLookAtTheWholeFolder)
{
	putAll({"frame_0.png", "frame_1.tga", "frame_2.jpg", "frame_3.psd", "frame_4.exr", "frame_5.dds",
		"frame_6.png", "frame_7.png", "frame_8.tga", "frame_9.png"});
	FrameFileNamer namer;
	namer.setFolder(frames_, frames_);
	ASSERT_TRUE(namer.check_dir());
	EXPECT_EQ(namer.getNumber(), 10);

	// Numbers freed behind the namer wait for the next folder, unless five taken ones send it back.
	remove("frame_1.tga");
	putAll({"frame_10.png", "frame_11.png", "frame_12.png"});
	ASSERT_TRUE(namer.check_dir());
	EXPECT_EQ(namer.getNumber(), 13) << "four taken: the probe steps over them";
	putAll({"frame_13.png", "frame_14.png", "frame_15.png", "frame_16.png", "frame_17.png"});
	ASSERT_TRUE(namer.check_dir());
	EXPECT_EQ(namer.getNumber(), 1) << "five taken: the lowest free number of the folder";

	namer.setFolder(frames_, frames_);
	remove("frame_0.png");
	ASSERT_TRUE(namer.check_dir());
	EXPECT_EQ(namer.getNumber(), 0) << "a new folder is probed from 0";
}

TEST_F(FrameFileNamerTest, ListingCountsEachNumberOnce)
{
	putAll({"frame_0.png", "frame_0.tga", "frame_2.png"});
	FrameFileNamer namer;
	namer.setFolder(frames_, frames_);
	namer.find_next_number();
	EXPECT_EQ(namer.getNumber(), 1);
	EXPECT_FALSE(namer.isOverwriting());
}

TEST_F(FrameFileNamerTest, ListingReadsNumbersNewestFirst)
{
	put("frame_1.png", 20);
	put("frame_2.TGA", 30);
	put("frame_0.png", 10);
	put("frame_05.jpg", 40);
	QDir(frames_).mkdir("frame_9.exr");
	age("frame_9.exr", 50);
	putAll({"frame_x.png", "frame_-4.png", "frame_.png", "frame_5.tar.png", "frame_3.txt", "notes.png"});
	FrameFileNamer namer;
	namer.setFolder(frames_, frames_);
	const FrameFileNamer::CollectedNumbers collected = namer.collect_numbers();
	EXPECT_EQ(collected.numbers, (Orvanta::Vector<int>{0, 1, 2, 5, 9}));
	EXPECT_EQ(collected.newest, 0);

	QDir(frames_).removeRecursively();
	QDir().mkpath(frames_);
	EXPECT_EQ(namer.collect_numbers().newest, -1);
}

// Past the last number the frames go round after the newest one, overwriting the oldest.
TEST_F(FrameFileNamerTest, FullFolderOverwritesInACircleAfterTheNewest)
{
	put("frame_0.png", 40);
	put("frame_1.png", 10);
	put("frame_2.png", 30);
	put("frame_3.png", 20);
	FrameFileNamer namer(4);
	namer.setFolder(frames_, frames_);
	ASSERT_TRUE(namer.check_dir());
	EXPECT_EQ(namer.getNumber(), 2);
	EXPECT_TRUE(namer.isOverwriting());
	std::vector<int> circle;
	for (int i = 0; i < 4; ++i)
	{
		ASSERT_TRUE(namer.check_dir());
		circle.push_back(namer.getNumber());
	}
	EXPECT_EQ(circle, (std::vector<int>{3, 0, 1, 2}));

	// Another folder is never written over blindly.
	TempFolder other;
	namer.setFolder(other.path(), other.path());
	EXPECT_FALSE(namer.isOverwriting());
	ASSERT_TRUE(namer.check_dir());
	EXPECT_EQ(namer.getNumber(), 0);
}

TEST_F(FrameFileNamerTest, FullFolderWithANewestBeyondTheNumbersStartsAtZero)
{
	put("frame_0.png", 60);
	put("frame_1.png", 60);
	put("frame_2.png", 60);
	put("frame_7.png");
	FrameFileNamer namer(3);
	namer.setFolder(frames_, frames_);
	namer.find_next_number();
	EXPECT_EQ(namer.getNumber(), 0);
	EXPECT_TRUE(namer.isOverwriting());
}

TEST_F(FrameFileNamerTest, RefusesFoldersItCannotWriteFramesInto)
{
	const QString locked = data_.path() + "/locked";
	QDir().mkpath(locked);
	// The editor's file system says no even where the system (root in CI) would allow writing.
	const Orvanta::Ptr<Orvanta::FileSystemMount> mount = Orvanta::FileSystem::mountFolder(
		locked.toUtf8().constData(), "locked", Orvanta::FileSystemMount::ACCESS_READONLY);
	ASSERT_NE(mount, nullptr);
	put("notes.txt");

	struct Row
	{
		const char *what;
		QString absoluteFolder;
		QString folder;
	};
	const Row rows[] = {
		{"no folder", QString(), QString()},
		{"missing folder", data_.path() + "/missing", data_.path() + "/missing"},
		{"a file", frames_ + "/notes.txt", frames_ + "/notes.txt"},
		{"read-only mount inside the data", locked, locked},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.what);
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		FrameFileNamer namer;
		namer.setFolder(row.absoluteFolder, row.folder);
		EXPECT_FALSE(namer.check_dir());
		EXPECT_EQ(namer.getNumber(), -1);
		EXPECT_EQ(errors.lines(), QStringList{"VideoGrabber:: cannot create a file to save an image in this "
											  "directory - " + row.absoluteFolder + "\n"});
	}
	EXPECT_EQ(QDir(locked).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

	Orvanta::FileSystem::removeMount(mount);
	FrameFileNamer namer;
	namer.setFolder(locked, locked);
	EXPECT_TRUE(namer.check_dir()) << "the same folder once the mount is gone";
}

} // namespace
