#include "video_grabber/VideoGrabberState.h"
#include "video_grabber/model/VideoGrabberSettings.h"

#include "LogLines.h"
#include "TempFolder.h"

#include <zedaraveri/ConfigFile.h>
#include <zedaraveri/settings/UserSettings.h>
#include <zedaraveri/settings/UserSettingsGroup.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/FileSystemMount.h>

#include <QDir>

#include <gtest/gtest.h>

#include <limits>

namespace
{

// A data folder for the engine's file system and an in-memory user settings store.
class VideoGrabberSettingsTest : public ::testing::Test
{
protected:
	VideoGrabberSettingsTest()
		: settings_(std::make_shared<ConfigFile>(QString()))
		, group_(&settings_, video_grabber::SETTINGS_PREFIX)
	{
		data_ = QDir::cleanPath(folder_.path() + "/data") + "/";
		QDir().mkpath(data_);
		Orvanta::FileSystem::setDataPath(data_.toUtf8().constData());
	}
	~VideoGrabberSettingsTest() override { Orvanta::FileSystem::setDataPath(""); }

	OrvantaEditor::UserSettings &settings() { return settings_; }
	const UserSettingsGroup &group() const { return group_; }
	std::string stored(const char *name) { return settings_.getString(group_.key(name).get(), "").str(); }

	TempFolder folder_;
	QString data_;

private:
	OrvantaEditor::UserSettings settings_;
	UserSettingsGroup group_;
};

TEST_F(VideoGrabberSettingsTest, EveryValueRoundTripsAndANestedFolderIsStoredRelative)
{
	VideoGrabberState saved(nullptr);
	saved.setMode(VideoGrabberState::MODE_SEQUENCE);
	saved.setCameraName("Game Camera");
	saved.setAntialiasing(VideoGrabberState::AA_4X);
	saved.setFormat(VideoGrabberState::FORMAT_EXR);
	saved.setSavePath(data_ + "screenshots");
	saved.setFps(24.5f);
	saved.setWarmupFrames(12);
	saved.setWidth(1280);
	saved.setHeight(720);
	saved.setAlphaMask(true);
	video_grabber::saveSettings(saved, group());
	EXPECT_EQ(stored("output_path"), "screenshots");
	EXPECT_EQ(stored("mode"), "sequence");
	EXPECT_EQ(stored("anti-aliasing"), "4x");
	EXPECT_EQ(stored("format"), "exr");

	VideoGrabberState loaded(nullptr);
	video_grabber::loadSettings(loaded, group());
	EXPECT_EQ(loaded.getMode(), VideoGrabberState::MODE_SEQUENCE);
	EXPECT_EQ(loaded.getCameraName(), QStringLiteral("Game Camera"));
	EXPECT_EQ(loaded.getAntialiasing(), VideoGrabberState::AA_4X);
	EXPECT_EQ(loaded.getFormat(), VideoGrabberState::FORMAT_EXR);
	EXPECT_EQ(loaded.getSavePath(), data_ + "screenshots");
	EXPECT_EQ(loaded.getFps(), 24.5f);
	EXPECT_EQ(loaded.getWarmupFrames(), 12);
	EXPECT_EQ(loaded.getWidth(), 1280);
	EXPECT_EQ(loaded.getHeight(), 720);
	EXPECT_TRUE(loaded.isAlphaMask());
}

// "/p/data2" only starts with the text of "/p/data": it is a folder of its own, stored whole.
TEST_F(VideoGrabberSettingsTest, AFolderBesideTheDataWithTheSamePrefixIsStoredWhole)
{
	VideoGrabberState state(nullptr);
	const QString beside = QDir::cleanPath(data_) + "2/shots";
	state.setSavePath(beside);
	video_grabber::saveSettings(state, group());
	EXPECT_EQ(QString::fromStdString(stored("output_path")), beside);
}

TEST_F(VideoGrabberSettingsTest, StoredValuesNoUserCouldHaveMadeLeaveTheCurrentOnes)
{
	const auto key = [this](const char *name) { return group().key(name); };
	settings().setString(key("mode").get(), "Sequence");
	settings().setString(key("camera_name").get(), "Drone");
	settings().setString(key("anti-aliasing").get(), "8x");
	settings().setString(key("format").get(), "DDS");
	settings().setFloat(key("fps").get(), std::numeric_limits<float>::infinity());
	settings().setInt(key("warmup").get(), -3);
	settings().setInt(key("width").get(), 5000000);
	settings().setInt(key("height").get(), 0);
	settings().setGUID(key("track_asset").get(), Orvanta::OGUID::generate());

	VideoGrabberState state(nullptr);
	state.setWidth(640);
	state.setHeight(480);
	video_grabber::loadSettings(state, group());
	EXPECT_EQ(state.getMode(), VideoGrabberState::MODE_SINGLE);
	EXPECT_EQ(state.getCameraName(), QStringLiteral("Editor Camera"));
	EXPECT_EQ(state.getAntialiasing(), VideoGrabberState::AA_NONE);
	EXPECT_EQ(state.getFormat(), VideoGrabberState::FORMAT_TGA);
	EXPECT_EQ(state.getFps(), 30.0f);
	EXPECT_EQ(state.getWarmupFrames(), 0);
	EXPECT_EQ(state.getWidth(), 100000);
	EXPECT_EQ(state.getHeight(), 1);
	EXPECT_TRUE(state.getTrackGUID().isEmpty()) << "a track that is gone is not taken";
}

TEST_F(VideoGrabberSettingsTest, AlphaIsAppliedAfterTheFormatSoJpgKeepsItOff)
{
	settings().setString(group().key("format").get(), "jpg");
	settings().setBool(group().key("alpha").get(), true);
	VideoGrabberState state(nullptr);
	video_grabber::loadSettings(state, group());
	EXPECT_EQ(state.getFormat(), VideoGrabberState::FORMAT_JPG);
	EXPECT_FALSE(state.isAlphaMask());
}

TEST_F(VideoGrabberSettingsTest, ARelativeFolderTheEditorCannotWriteIsRefusedWithAWarning)
{
	const QString locked = data_ + "locked";
	QDir().mkpath(locked);
	const Orvanta::Ptr<Orvanta::FileSystemMount> mount = Orvanta::FileSystem::mountFolder(
		locked.toUtf8().constData(), "locked", Orvanta::FileSystemMount::ACCESS_READONLY);
	ASSERT_NE(mount, nullptr);
	settings().setString(group().key("output_path").get(), "locked");

	VideoGrabberState state(nullptr);
	state.setSavePath(data_ + "screenshots");
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	video_grabber::loadSettings(state, group());
	Orvanta::FileSystem::removeMount(mount);
	EXPECT_EQ(state.getSavePath(), data_ + "screenshots");
	EXPECT_EQ(warnings.lines(), QStringList{"VideoGrabber: cannot use the rean-only path \"locked\".\n"});
}

} // namespace
