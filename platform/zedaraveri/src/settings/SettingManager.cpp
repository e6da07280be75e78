#include <zedaraveri/settings/SettingManager.h>

#include <zedaraveri/settings/SettingsParameters.h>
#include <zedaraveri/settings/UserSettings.h>

#include "SettingsStore.h"

namespace settings_store
{

Files &files()
{
	static Files open;
	return open;
}

} // namespace settings_store

namespace OrvantaEditor
{

bool SettingManager::isInitialized()
{
	return settings_store::files().project != nullptr;
}

std::shared_ptr<SettingsParameters> SettingManager::projectSettings(const char *group)
{
	return std::make_shared<SettingsParameters>(settings_store::files().project, QString::fromUtf8(group ? group : ""));
}

UserSettings *SettingManager::userSettings()
{
	static UserSettings settings;
	return &settings;
}

QString SettingManager::projectSettingsPath()
{
	const auto &project = settings_store::files().project;
	return project ? project->path() : QString();
}

QString SettingManager::userSettingsPath()
{
	const auto &user = settings_store::files().user;
	return user ? user->path() : QString();
}

} // namespace OrvantaEditor
