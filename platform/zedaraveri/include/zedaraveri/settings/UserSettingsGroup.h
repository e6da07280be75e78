#pragma once

#include <Orvanta/String.h>

namespace OrvantaEditor
{
class UserSettings;
}

// A tool's corner of the user settings: the user settings object and a key prefix ending with '/'
// ("OrvantaEditor/VideoGrabber/"). Made on the stack for one load or save pass; owns only its prefix.
// The tool reads and writes typed values on settings() with keys built by key().
class UserSettingsGroup
{
public:
	// Over OrvantaEditor::SettingManager::userSettings().
	explicit UserSettingsGroup(const char *prefix);
	UserSettingsGroup(OrvantaEditor::UserSettings *settings, const char *prefix);

	OrvantaEditor::UserSettings *settings() const { return settings_; }
	const Orvanta::String &prefix() const { return prefix_; }

	// The prefix followed by name; a null or empty name gives the prefix alone. No length limit.
	Orvanta::String key(const char *name) const;
	// The string stored under key(name), else def (null reads as "").
	Orvanta::String getString(const char *name, const char *def) const;

private:
	OrvantaEditor::UserSettings *settings_;
	Orvanta::String prefix_;
};
