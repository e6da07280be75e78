#pragma once

#include <zedaraveri/settings/ConfigEntry.h>

class ConfigFile;

// The "Viewports" group of the editor settings: options shared by every editor viewport.
class ViewportsSection
{
public:
	explicit ViewportsSection(ConfigFile *file);

	const ConfigEntry &showToolbar() const { return showToolbar_; }       // bool
	const ConfigEntry &showStatistics() const { return showStatistics_; } // bool
	const ConfigEntry &renderMode() const { return renderMode_; }         // text: the render mode's name
	const ConfigEntry &showIcons() const { return showIcons_; }           // bool: node icons
	const ConfigEntry &showHelpers() const { return showHelpers_; }       // bool: bounds, light shapes
	const ConfigEntry &snapToGrid() const { return snapToGrid_; }         // bool
	const ConfigEntry &snapRotation() const { return snapRotation_; }     // bool
	const ConfigEntry &snapScale() const { return snapScale_; }           // bool
	const ConfigEntry &showGrid() const { return showGrid_; }             // bool
	const ConfigEntry &localGizmo() const { return localGizmo_; }         // bool: gizmo in local axes
	const ConfigEntry &invertMouseY() const { return invertMouseY_; }     // bool
	const ConfigEntry &cameraSmoothing() const { return cameraSmoothing_; } // bool
	const ConfigEntry &gridStep() const { return gridStep_; }             // float, in units
	const ConfigEntry &gridAtSelection() const { return gridAtSelection_; } // bool: grid at the selection's height
	const ConfigEntry &cameraSpeed() const { return cameraSpeed_; }       // float, units per second

private:
	ConfigEntry showToolbar_;
	ConfigEntry showStatistics_;
	ConfigEntry renderMode_;
	ConfigEntry showIcons_;
	ConfigEntry showHelpers_;
	ConfigEntry snapToGrid_;
	ConfigEntry snapRotation_;
	ConfigEntry snapScale_;
	ConfigEntry showGrid_;
	ConfigEntry localGizmo_;
	ConfigEntry invertMouseY_;
	ConfigEntry cameraSmoothing_;
	ConfigEntry gridStep_;
	ConfigEntry gridAtSelection_;
	ConfigEntry cameraSpeed_;
};
