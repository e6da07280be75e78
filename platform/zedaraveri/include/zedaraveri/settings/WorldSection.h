#pragma once

#include <zedaraveri/settings/ConfigEntry.h>

class ConfigFile;

// The "World" group of the editor settings: the world hierarchy window.
class WorldSection
{
public:
	explicit WorldSection(ConfigFile *file);

	// bool: selecting a node in a viewport scrolls the hierarchy to it.
	const ConfigEntry &followSelection() const { return followSelection_; }

private:
	ConfigEntry followSelection_;
};
