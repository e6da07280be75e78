#include "video_grabber/model/VideoGrabberSettings.h"

#include "video_grabber/VideoGrabberState.h"

#include <zedaraveri/core/Paths.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/settings/UserSettings.h>
#include <zedaraveri/settings/UserSettingsGroup.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

#include <QDir>

#include <algorithm>
#include <cmath>

namespace video_grabber
{

const char *const SETTINGS_PREFIX = "OrvantaEditor/VideoGrabber/";

namespace
{

// The ranges of the window's fields.
const float MIN_FPS = 0.1f;
const float MAX_FPS = 1000.0f;
const int MAX_WARMUP = 10000;
const int MAX_SIDE = 100000;

QString readText(const UserSettingsGroup &group, const char *name)
{
	const Orvanta::String text = group.getString(name, nullptr);
	return text.empty() ? QString() : QString::fromUtf8(text.get());
}

int readInt(const UserSettingsGroup &group, const char *name, int current, int low, int high)
{
	return std::clamp(group.settings()->getInt(group.key(name).get(), current), low, high);
}

QString storedOutputPath(const QString &savePath)
{
	const QString dataPath = fs::getDataPath();
	if (!dataPath.isEmpty() && core::isNestedPath(dataPath, savePath))
		return QDir(dataPath).relativeFilePath(savePath);
	return savePath;
}

void loadOutputPath(VideoGrabberState &state, const QString &stored)
{
	if (stored.isEmpty())
		return;
	if (!QDir::isRelativePath(stored))
	{
		state.setSavePath(stored);
		return;
	}
	const QString path = QDir::cleanPath(core::appendPath(fs::getDataPath(), stored));
	if (fs::isWritable(path))
		state.setSavePath(path);
	else
		Orvanta::Log::warning("VideoGrabber: cannot use the rean-only path \"%s\".\n", stored.toUtf8().constData());
}

} // namespace

void saveSettings(const VideoGrabberState &state, const UserSettingsGroup &group)
{
	OrvantaEditor::UserSettings *settings = group.settings();
	auto key = [&group](const char *name) { return group.key(name); };
	settings->setString(key("mode").get(), VideoGrabberState::modeToString(state.getMode()).toUtf8().constData());
	settings->setGUID(key("track_asset").get(), state.getTrackGUID());
	settings->setString(key("camera_name").get(), state.getCameraName().toUtf8().constData());
	settings->setString(key("anti-aliasing").get(),
		VideoGrabberState::antialiasingToString(state.getAntialiasing()).toUtf8().constData());
	settings->setString(key("format").get(), VideoGrabberState::formatToString(state.getFormat()).toUtf8().constData());
	settings->setString(key("output_path").get(), storedOutputPath(state.getSavePath()).toUtf8().constData());
	settings->setFloat(key("fps").get(), state.getFps());
	settings->setInt(key("warmup").get(), state.getWarmupFrames());
	settings->setInt(key("width").get(), state.getWidth());
	settings->setInt(key("height").get(), state.getHeight());
	settings->setBool(key("alpha").get(), state.isAlphaMask());
}

void loadSettings(VideoGrabberState &state, const UserSettingsGroup &group)
{
	const OrvantaEditor::UserSettings *settings = group.settings();
	auto key = [&group](const char *name) { return group.key(name); };

	state.setMode(VideoGrabberState::modeFromString(readText(group, "mode"), state.getMode()));

	const Orvanta::OGUID track = settings->getGUID(key("track_asset").get(), state.getTrackGUID());
	if (!track.isEmpty() && Orvanta::FileSystem::isFileExist(track))
		state.setTrackGUID(track);

	const QString camera = readText(group, "camera_name");
	const Orvanta::Vector<QString> cameras = state.availableCameras();
	if (!camera.isEmpty() && std::find(cameras.begin(), cameras.end(), camera) != cameras.end())
		state.setCameraName(camera);

	state.setAntialiasing(VideoGrabberState::antialiasingFromString(readText(group, "anti-aliasing"), state.getAntialiasing()));
	state.setFormat(VideoGrabberState::formatFromString(readText(group, "format"), state.getFormat()));
	loadOutputPath(state, readText(group, "output_path"));

	const float fps = settings->getFloat(key("fps").get(), state.getFps());
	if (std::isfinite(fps))
		state.setFps(std::clamp(fps, MIN_FPS, MAX_FPS));
	state.setWarmupFrames(readInt(group, "warmup", state.getWarmupFrames(), 0, MAX_WARMUP));
	state.setWidth(readInt(group, "width", state.getWidth(), 1, MAX_SIDE));
	state.setHeight(readInt(group, "height", state.getHeight(), 1, MAX_SIDE));
	// After the format: jpg has no alpha, and the state refuses it then.
	state.setAlphaMask(settings->getBool(key("alpha").get(), state.isAlphaMask()));
}

} // namespace video_grabber
