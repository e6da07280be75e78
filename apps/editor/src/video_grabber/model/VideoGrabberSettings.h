#pragma once

class UserSettingsGroup;
class VideoGrabberState;

// The grabber's settings in the user settings, under "OrvantaEditor/VideoGrabber/": mode, track,
// camera, anti-aliasing, format, output folder, fps, warm-up, size and alpha mask. A folder inside
// the data folder is stored relative to it, so a moved project keeps its screenshots folder.
namespace video_grabber
{

extern const char *const SETTINGS_PREFIX;

void saveSettings(const VideoGrabberState &state, const UserSettingsGroup &group);
// Every value goes through the state's setters, so their rules hold; values a user could not have
// typed (non-finite numbers, sizes beyond the window's fields, unknown texts, missing tracks or
// cameras, folders the editor cannot write) leave the current value.
void loadSettings(VideoGrabberState &state, const UserSettingsGroup &group);

} // namespace video_grabber
