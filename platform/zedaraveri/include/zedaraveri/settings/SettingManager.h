#pragma once

#include <QString>

#include <memory>

namespace OrvantaEditor
{

class SettingsParameters;
class UserSettings;

// The settings store of the open project: the project settings (one INI file, by default
// "<project>/.editor2/settings", in groups) and the user settings (one INI file beside the editor
// settings, "User.ini"). Opened by settings::initialize, saved and closed by settings::shutdown.
class SettingManager
{
public:
	static bool isInitialized();
	// A group of the project settings. Never null: before initialisation (or after shutdown) the
	// group is detached, reads give defaults and writes are refused with a logged error.
	static std::shared_ptr<SettingsParameters> projectSettings(const char *group);
	// The one user settings object. Never null; detached (as above) while not initialised.
	static UserSettings *userSettings();

	// The project settings file, "" while not initialised.
	static QString projectSettingsPath();
	// The user settings file, "" while not initialised.
	static QString userSettingsPath();
};

} // namespace OrvantaEditor
