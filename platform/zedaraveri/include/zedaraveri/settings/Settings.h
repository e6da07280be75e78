#pragma once

#include <QString>

class ConfigFile;

// Opening and closing the settings store behind OrvantaEditor::SettingManager.
namespace settings
{

// Opens the project settings file at projectSettingsPath (missing file: empty settings) and the
// user settings "User.ini" beside editorConfig's file (null: beside the default editor settings).
// False, with a logged error and nothing changed, for an empty path or when already initialised.
// A damaged file is logged and its unreadable entries read as defaults.
bool initialize(ConfigFile *editorConfig, const QString &projectSettingsPath);
bool initialize(ConfigFile *editorConfig, const char *projectSettingsPath);

// Saves both files (beside, then renamed) and closes the store. False when a file could not be
// written: the reason is logged and the old file stays. Does nothing when not initialised.
bool shutdown();

} // namespace settings
