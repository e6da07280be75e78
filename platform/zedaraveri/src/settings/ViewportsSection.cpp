#include <zedaraveri/settings/ViewportsSection.h>

namespace
{
QString key(const char *name)
{
	return QStringLiteral("Viewports/") + QLatin1String(name);
}
} // namespace

ViewportsSection::ViewportsSection(ConfigFile *file)
	: showToolbar_(file, key("show_toolbar"))
	, showStatistics_(file, key("show_statistics"))
	, renderMode_(file, key("render_mode"))
	, showIcons_(file, key("show_icons"))
	, showHelpers_(file, key("show_helpers"))
	, snapToGrid_(file, key("snap_to_grid"))
	, snapRotation_(file, key("snap_rotation"))
	, snapScale_(file, key("snap_scale"))
	, showGrid_(file, key("show_grid"))
	, localGizmo_(file, key("local_gizmo"))
	, invertMouseY_(file, key("invert_mouse_y"))
	, cameraSmoothing_(file, key("camera_smoothing"))
	, gridStep_(file, key("grid_step"))
	, gridAtSelection_(file, key("grid_at_selection"))
	, cameraSpeed_(file, key("camera_speed"))
{
}
