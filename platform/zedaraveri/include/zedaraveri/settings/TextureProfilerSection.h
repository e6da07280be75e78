#pragma once

#include <zedaraveri/settings/ConfigEntry.h>

class ConfigFile;

// The "TextureProfiler" group of the editor settings: the texture profiler's window between runs.
class TextureProfilerSection
{
public:
	explicit TextureProfilerSection(ConfigFile *file);

	// bytes: the window's saveGeometry().
	const ConfigEntry &geometry() const { return geometry_; }
	// int: 0 "From Video Memory", 1 "From Viewport".
	const ConfigEntry &location() const { return location_; }
	// bool: "Display Core Assets".
	const ConfigEntry &displayCore() const { return displayCore_; }

private:
	ConfigEntry geometry_;
	ConfigEntry location_;
	ConfigEntry displayCore_;
};
