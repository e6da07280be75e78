#pragma once

#include <zedaraveri/settings/ConfigEntry.h>

class ConfigFile;

// The "Controls" group of the editor settings: the keyboard and mouse shortcuts.
class ControlsSection
{
public:
	explicit ControlsSection(ConfigFile *file);

	// bool: with no preset chosen, take the one that matches the user's keyboard layout.
	const ConfigEntry &autoPreset() const { return autoPreset_; }
	// text: the display name of the chosen preset ("" when none was chosen).
	const ConfigEntry &preset() const { return preset_; }
	// string list (a QVariant holding a QStringList): the user's own bindings over the preset, one
	// "<control>=<key>,<modifier>,<button>,<wheel>" entry each.
	const ConfigEntry &customBindings() const { return customBindings_; }

private:
	ConfigEntry autoPreset_;
	ConfigEntry preset_;
	ConfigEntry customBindings_;
};
