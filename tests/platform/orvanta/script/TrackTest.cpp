#include "TempFolder.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Track.h>

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Orvanta;

namespace
{

// A track's rows as (time, x, y, z), to compare key lists in one expectation.
std::vector<std::vector<double>> rowsOf(const Vector<Track::Key> &keys)
{
	std::vector<std::vector<double>> rows;
	for (const Track::Key &key : keys)
		rows.push_back({key.time, key.value.x, key.value.y, key.value.z});
	return rows;
}

void expectNear(const Math::dvec3 &actual, const Math::dvec3 &expected)
{
	EXPECT_NEAR(actual.x, expected.x, 1e-9);
	EXPECT_NEAR(actual.y, expected.y, 1e-9);
	EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// Key rows out of time order, a member and a track this class does not read: the file an editor of
// more parameters could have written.
const char *const crane_track = R"({
    "format": 1,
    "duration": 2,
    "fps": 25,
    "tracks": [
        {"target": "Crane", "parameter": "fov", "keys": [[0, 60], [2, 45]]},
        {"target": "Crane", "parameter": "rotation", "keys": [[1, 0, 0, 90], [0, 10, 0, 0]]},
        {"target": "Crane", "parameter": "position", "keys": [[2, 4, 5, 6], [0, 1, 2, 3], [1, 2, 3, 4]]}
    ],
    "note": "kept"
})";

// The data folder is "<folder>/data", with no engine running: tracks are read by the file system.
class TrackTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		QDir().mkpath(folder.file("data"));
		FileSystem::setDataPath(folder.file("data").toUtf8().constData());
	}
	void TearDown() override { FileSystem::setDataPath(""); }
	void writeData(const char *relative, const std::string &content) const
	{
		folder.write(QStringLiteral("data/") + relative, QByteArray::fromStdString(content));
	}
	std::string dataFile(const char *relative) const
	{
		return folder.file(QStringLiteral("data/") + relative).toStdString();
	}

	TempFolder folder;
};

} // namespace

TEST_F(TrackTest, LoadsAFileByVirtualAbsoluteAndGuidPath)
{
	writeData("tracks/crane.track", crane_track);
	const OGUID guid = OGUID::generate();
	ASSERT_TRUE(FileSystem::addGUID("tracks/crane.track", guid));
	const std::string absolute = dataFile("tracks/crane.track");
	for (const String &path : {String("tracks/crane.track"), String(absolute.c_str()), FileSystem::guidToPath(guid)})
	{
		SCOPED_TRACE(path.str());
		Track track;
		String error;
		ASSERT_TRUE(track.load(path.get(), &error)) << error.get();
		EXPECT_EQ(track.getDuration(), 2.0);
		EXPECT_EQ(track.getFps(), 25.0);
		EXPECT_EQ(track.getUnitTime(), 0.04);
		EXPECT_EQ(track.getTarget().str(), "Crane");
		// Sorted by time on load.
		EXPECT_EQ(rowsOf(track.getPositionKeys()),
			(std::vector<std::vector<double>>{{0, 1, 2, 3}, {1, 2, 3, 4}, {2, 4, 5, 6}}));
		EXPECT_EQ(rowsOf(track.getRotationKeys()), (std::vector<std::vector<double>>{{0, 10, 0, 0}, {1, 0, 0, 90}}));
	}
}

TEST_F(TrackTest, SamplesBetweenBeforeAndAfterTheKeys)
{
	Track track;
	track.addPositionKey(3, Math::dvec3(10, 20, -4));
	track.addPositionKey(0, Math::dvec3(0, 0, 0));
	track.addPositionKey(1, Math::dvec3(10, 0, 0));
	track.addRotationKey(2, Math::dvec3(90, 0, -90));
	track.addRotationKey(0, Math::dvec3(0, 0, 0));
	const double inf = std::numeric_limits<double>::infinity();
	struct Case
	{
		double t;
		Math::dvec3 position;
		Math::dvec3 rotation;
	};
	const Case cases[] = {
		{-inf, {0, 0, 0}, {0, 0, 0}},
		{-1, {0, 0, 0}, {0, 0, 0}},
		{0, {0, 0, 0}, {0, 0, 0}},
		{0.5, {5, 0, 0}, {22.5, 0, -22.5}},
		{1, {10, 0, 0}, {45, 0, -45}},
		{2, {10, 10, -2}, {90, 0, -90}},
		{3, {10, 20, -4}, {90, 0, -90}},
		{10, {10, 20, -4}, {90, 0, -90}},
		{inf, {10, 20, -4}, {90, 0, -90}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.t);
		Math::dvec3 position(-1, -1, -1), rotation(-1, -1, -1);
		ASSERT_TRUE(track.sample(c.t, position, rotation));
		expectNear(position, c.position);
		expectNear(rotation, c.rotation);
	}

	Math::dvec3 position(7, 7, 7), rotation(7, 7, 7);
	EXPECT_FALSE(track.sample(std::nan(""), position, rotation));
	EXPECT_EQ(position, Math::dvec3(7, 7, 7));
	// A track without rotation keys leaves the rotation as it was.
	track.clearRotationKeys();
	ASSERT_TRUE(track.sample(0.5, position, rotation));
	expectNear(position, Math::dvec3(5, 0, 0));
	EXPECT_EQ(rotation, Math::dvec3(7, 7, 7));
	track.clearPositionKeys();
	EXPECT_FALSE(track.sample(0.5, position, rotation));
	EXPECT_EQ(position, Math::dvec3(5, 0, 0));
}

TEST_F(TrackTest, FarApartKeysSampleFinite)
{
	// A damaged file's extreme values must not reach the node as infinity or NaN.
	const double big = std::numeric_limits<double>::max();
	Track track;
	track.addPositionKey(-big, Math::dvec3(-big, big, 0));
	track.addPositionKey(big, Math::dvec3(big, -big, 0));
	Math::dvec3 position, rotation;
	for (const double t : {-big / 2, 0.0, big / 2})
	{
		SCOPED_TRACE(t);
		ASSERT_TRUE(track.sample(t, position, rotation));
		EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
	}
	ASSERT_TRUE(track.sample(0.0, position, rotation));
	expectNear(position, Math::dvec3(0, 0, 0));
}

TEST_F(TrackTest, KeysOfOneTimeMakeACut)
{
	Track track;
	EXPECT_EQ(track.addPositionKey(0, Math::dvec3(0, 0, 0)), 0);
	EXPECT_EQ(track.addPositionKey(1, Math::dvec3(1, 0, 0)), 1);
	EXPECT_EQ(track.addPositionKey(2, Math::dvec3(5, 0, 0)), 2);
	// After the key already at that time.
	EXPECT_EQ(track.addPositionKey(1, Math::dvec3(5, 0, 0)), 2);
	Math::dvec3 position, rotation;
	ASSERT_TRUE(track.sample(0.5, position, rotation));
	expectNear(position, Math::dvec3(0.5, 0, 0));
	ASSERT_TRUE(track.sample(0.999, position, rotation));
	expectNear(position, Math::dvec3(0.999, 0, 0));
	ASSERT_TRUE(track.sample(1, position, rotation));
	expectNear(position, Math::dvec3(5, 0, 0));
}

TEST_F(TrackTest, SettersRefuseValuesThatCannotBeWritten)
{
	const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
	Track track;
	EXPECT_EQ(track.addPositionKey(nan, Math::dvec3()), -1);
	EXPECT_EQ(track.addPositionKey(0, Math::dvec3(0, inf, 0)), -1);
	EXPECT_EQ(track.addRotationKey(inf, Math::dvec3()), -1);
	EXPECT_EQ(track.addRotationKey(0, Math::dvec3(0, 0, nan)), -1);
	EXPECT_FALSE(track.hasKeys());
	for (double fps : {0.0, -5.0, nan, inf})
		EXPECT_FALSE(track.setFps(fps)) << fps;
	for (double seconds : {-0.5, nan, inf})
		EXPECT_FALSE(track.setDuration(seconds)) << seconds;
	EXPECT_EQ(track.getFps(), 30.0);
	EXPECT_EQ(track.getDuration(), 0.0);

	ASSERT_EQ(track.addRotationKey(1, Math::dvec3(1, 2, 3)), 0);
	EXPECT_FALSE(track.removeRotationKey(1));
	EXPECT_FALSE(track.removeRotationKey(-1));
	EXPECT_FALSE(track.removePositionKey(0));
	EXPECT_TRUE(track.removeRotationKey(0));
	EXPECT_FALSE(track.hasKeys());
}

TEST_F(TrackTest, RefusesDamagedFilesWithTheReasonAndKeepsWhatItHad)
{
	const std::string sparse = dataFile("tracks/huge.track");
	QDir().mkpath(folder.file("data/tracks"));
	{
		// A sparse file: its size is checked before anything is read.
		QFile file(QString::fromStdString(sparse));
		ASSERT_TRUE(file.open(QIODevice::WriteOnly));
		ASSERT_TRUE(file.resize((qint64(16) << 20) + 1));
	}
	const std::string position = R"({"parameter": "position", "keys": [[0, 1, 2, 3]]})";
	struct Case
	{
		const char *what;
		std::string content; // "" for no file at all
		std::string reason;
	};
	const Case cases[] = {
		{"missing file", "", "Can't open \"" + dataFile("tracks/case.track") + "\": No such file or directory"},
		{"not JSON", "duration: 1", "line 1, column 1: bad number"},
		{"not an object", "[1, 2]", "not a JSON object"},
		{"no duration", R"({"fps": 30, "tracks": [)" + position + "]}",
			"\"duration\" must be a number of seconds, 0 or more"},
		{"negative duration", R"({"duration": -1, "fps": 30, "tracks": [)" + position + "]}",
			"\"duration\" must be a number of seconds, 0 or more"},
		{"fps 0", R"({"duration": 1, "fps": 0, "tracks": [)" + position + "]}", "\"fps\" must be a number above 0"},
		{"negative fps", R"({"duration": 1, "fps": -30, "tracks": [)" + position + "]}",
			"\"fps\" must be a number above 0"},
		{"fps as text", R"({"duration": 1, "fps": "30", "tracks": [)" + position + "]}",
			"\"fps\" must be a number above 0"},
		{"infinite fps", R"({"duration": 1, "fps": 1e999, "tracks": []})", "line 1, column 29: number out of range"},
		{"NaN time", R"({"duration": 1, "fps": 30, "tracks": [{"parameter": "position", "keys": [[NaN, 1, 2, 3]]}]})",
			"line 1, column 75: bad number"},
		{"no tracks", R"({"duration": 1, "fps": 30})", "no keys: a \"position\" or \"rotation\" track needs [time, x, y, z] rows"},
		{"tracks without keys", R"({"duration": 1, "fps": 30, "tracks": [{"parameter": "position", "keys": []}, {"parameter": "fov", "keys": [[0, 1, 2, 3]]}]})",
			"no keys: a \"position\" or \"rotation\" track needs [time, x, y, z] rows"},
		{"tracks not a list", R"({"duration": 1, "fps": 30, "tracks": {}})", "\"tracks\" must be a list of objects"},
		{"a track not an object", R"({"duration": 1, "fps": 30, "tracks": [3]})", "\"tracks\" must be a list of objects"},
		{"keys not a list", R"({"duration": 1, "fps": 30, "tracks": [{"parameter": "rotation", "keys": 4}]})",
			"the \"rotation\" track's \"keys\" must be a list of [time, x, y, z] rows"},
		{"short row", R"({"duration": 1, "fps": 30, "tracks": [{"parameter": "position", "keys": [[0, 1, 2, 3], [1, 2, 3]]}]})",
			"the \"position\" track's key 2 must be 4 numbers [time, x, y, z]"},
		{"long row", R"({"duration": 1, "fps": 30, "tracks": [{"parameter": "rotation", "keys": [[0, 1, 2, 3, 4]]}]})",
			"the \"rotation\" track's key 1 must be 4 numbers [time, x, y, z]"},
		{"text in a row", R"({"duration": 1, "fps": 30, "tracks": [{"parameter": "position", "keys": [[0, 1, "2", 3]]}]})",
			"the \"position\" track's key 1 must be 4 numbers [time, x, y, z]"},
		{"target not a name", R"({"duration": 1, "fps": 30, "tracks": [{"target": 5, "parameter": "position", "keys": [[0, 1, 2, 3]]}]})",
			"a track's \"target\" must be a node name"},
		{"two targets", R"({"duration": 1, "fps": 30, "tracks": [{"target": "A", "parameter": "position", "keys": [[0, 1, 2, 3]]}, {"target": "B", "parameter": "rotation", "keys": [[0, 1, 2, 3]]}]})",
			"the \"position\" and \"rotation\" tracks name different targets"},
		{"two position tracks", R"({"duration": 1, "fps": 30, "tracks": [)" + position + ", " + position + "]}",
			"more than one \"position\" track"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		QFile::remove(QString::fromStdString(dataFile("tracks/case.track")));
		if (!c.content.empty())
			writeData("tracks/case.track", c.content);
		Track track;
		track.addPositionKey(4, Math::dvec3(1, 1, 1));
		track.setTarget("Before");
		String error;
		EXPECT_FALSE(track.load("tracks/case.track", &error));
		EXPECT_EQ(error.str(), "Can't load track \"tracks/case.track\": " + c.reason);
		EXPECT_EQ(rowsOf(track.getPositionKeys()), (std::vector<std::vector<double>>{{4, 1, 1, 1}}));
		EXPECT_EQ(track.getTarget().str(), "Before");
	}

	// Loaded by GUID, the message still names the file.
	writeData("tracks/case.track", "[1, 2]");
	const OGUID guid = OGUID::generate();
	ASSERT_TRUE(FileSystem::addGUID("tracks/case.track", guid));
	{
		Track track;
		String error;
		EXPECT_FALSE(track.load(FileSystem::guidToPath(guid).get(), &error));
		EXPECT_EQ(error.str(), "Can't load track \"tracks/case.track\": not a JSON object");
	}

	Track track;
	String error;
	EXPECT_FALSE(track.load("tracks/huge.track", &error));
	EXPECT_EQ(error.str(), "Can't load track \"tracks/huge.track\": the file is 16.0 MB, larger than the 16.0 MB allowed");
	EXPECT_FALSE(track.load(nullptr, nullptr));
}

TEST_F(TrackTest, SavedTrackReadsBackTheSame)
{
	Track track;
	ASSERT_TRUE(track.setDuration(1.5));
	ASSERT_TRUE(track.setFps(24));
	track.setTarget("Camera Rig");
	track.addPositionKey(1.5, Math::dvec3(0.1, -2, 1e-7));
	track.addPositionKey(0, Math::dvec3(3, 4, 5));
	track.addRotationKey(0.75, Math::dvec3(90, 0, 180));

	String error;
	ASSERT_TRUE(track.save("tracks/out.track", &error)) << error.get();
	Track read;
	ASSERT_TRUE(read.load("tracks/out.track", &error)) << error.get();
	EXPECT_EQ(read.getDuration(), 1.5);
	EXPECT_EQ(read.getFps(), 24.0);
	EXPECT_EQ(read.getTarget().str(), "Camera Rig");
	EXPECT_EQ(rowsOf(read.getPositionKeys()), rowsOf(track.getPositionKeys()));
	EXPECT_EQ(rowsOf(read.getRotationKeys()), rowsOf(track.getRotationKeys()));
	// Nothing but the file is left in its folder.
	EXPECT_EQ(QDir(folder.file("data/tracks")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
		QStringList{QStringLiteral("out.track")});
}

TEST_F(TrackTest, AnUnchangedTrackLeavesItsFileAloneAndAMovedKeyIsWritten)
{
	Track track;
	track.addPositionKey(0, Math::dvec3(1, 2, 3));
	String error;
	ASSERT_TRUE(track.save("tracks/same.track", &error)) << error.get();
	QFile file(folder.file("data/tracks/same.track"));
	const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-1);
	ASSERT_TRUE(file.open(QIODevice::ReadWrite));
	ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
	file.close();

	ASSERT_TRUE(track.save("tracks/same.track", &error)) << error.get();
	EXPECT_EQ(QFileInfo(file).lastModified().toUTC(), old);

	EXPECT_FALSE(track.setPositionKeyValue(1, Math::dvec3(0, 0, 0)));
	EXPECT_FALSE(track.setPositionKeyValue(0, Math::dvec3(0, std::nan(""), 0)));
	ASSERT_TRUE(track.setPositionKeyValue(0, Math::dvec3(4, 5, 6)));
	ASSERT_TRUE(track.save("tracks/same.track", &error)) << error.get();
	EXPECT_NE(QFileInfo(file).lastModified().toUTC(), old);
	Track read;
	ASSERT_TRUE(read.load("tracks/same.track", &error)) << error.get();
	EXPECT_EQ(read.getPositionKeys()[0].value, Math::dvec3(4, 5, 6));
	EXPECT_EQ(read.getPositionKeys()[0].time, 0.0);
}

TEST_F(TrackTest, SavingKeepsWhatTheFileHeldBesideTheKeys)
{
	writeData("tracks/crane.track", crane_track);
	Track track;
	String error;
	ASSERT_TRUE(track.load("tracks/crane.track", &error)) << error.get();
	track.clearRotationKeys();
	track.addPositionKey(3, Math::dvec3(7, 8, 9));
	ASSERT_TRUE(track.save("tracks/crane.track", &error)) << error.get();

	const std::string saved = folder.read("data/tracks/crane.track").toStdString();
	EXPECT_NE(saved.find("\"note\": \"kept\""), std::string::npos) << saved;
	EXPECT_EQ(saved.find("\"rotation\""), std::string::npos) << saved;
	// The other track keeps its place, before the position track it came before.
	const size_t fov = saved.find("\"fov\""), position = saved.find("\"position\"");
	EXPECT_NE(fov, std::string::npos);
	EXPECT_LT(fov, position);
	Track read;
	ASSERT_TRUE(read.load("tracks/crane.track", &error)) << error.get();
	EXPECT_EQ(rowsOf(read.getPositionKeys()),
		(std::vector<std::vector<double>>{{0, 1, 2, 3}, {1, 2, 3, 4}, {2, 4, 5, 6}, {3, 7, 8, 9}}));
	EXPECT_TRUE(read.getRotationKeys().empty());
}

TEST_F(TrackTest, FailedSaveSaysWhyAndLeavesTheOldFile)
{
	writeData("tracks/old.track", "old");
	writeData("blocker", "a file, not a folder");
	const Track empty;
	Track keyed;
	keyed.addPositionKey(0, Math::dvec3(1, 2, 3));
	struct Case
	{
		const char *what;
		const Track &track;
		std::string path;
		std::string error;
	};
	const Case cases[] = {
		{"no keys", empty, "tracks/old.track", "Can't save track \"tracks/old.track\": it has no keys"},
		{"folder is a file", keyed, "blocker/new.track", "Can't save track \"blocker/new.track\": Not a directory"},
		{"no path", keyed, "", "Can't save track \"\": the path names no file on the disk"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		String error;
		EXPECT_FALSE(c.track.save(c.path.c_str(), &error));
		EXPECT_EQ(error.str(), c.error);
	}
	EXPECT_EQ(folder.read("data/tracks/old.track"), QByteArray("old"));
	EXPECT_EQ(folder.read("data/blocker"), QByteArray("a file, not a folder"));
	EXPECT_EQ(QDir(folder.file("data")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
		(QStringList{QStringLiteral("blocker"), QStringLiteral("tracks")}));
	EXPECT_EQ(QDir(folder.file("data/tracks")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
		QStringList{QStringLiteral("old.track")});
}

TEST(SampleTrackTest, FlyoverMovesTheEditorCameraForOneSecond)
{
	Track track;
	String error;
	ASSERT_TRUE(track.load(SAMPLE_DATA_DIR "/tracks/flyover.track", &error)) << error.get();
	EXPECT_EQ(track.getDuration(), 1.0);
	EXPECT_EQ(track.getFps(), 30.0);
	EXPECT_EQ(track.getTarget().str(), "");
	EXPECT_GE(track.getPositionKeys().size(), 2);
	EXPECT_GE(track.getRotationKeys().size(), 2);
}
