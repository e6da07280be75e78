#pragma once

#include <zedaraveri/settings/ConfigEntry.h>

class ConfigFile;

// The "Preview" group of the editor settings: how asset previews are shown.
class PreviewSection
{
public:
	explicit PreviewSection(ConfigFile *file);

	// bool: the previewed object turns slowly by itself.
	const ConfigEntry &autoRotate() const { return autoRotate_; }
	// bool: a ground grid is drawn under the previewed object.
	const ConfigEntry &showGrid() const { return showGrid_; }
	// bytes: the last preview camera, as written by the preview settings adapter.
	const ConfigEntry &view() const { return view_; }

private:
	ConfigEntry autoRotate_;
	ConfigEntry showGrid_;
	ConfigEntry view_;
};
