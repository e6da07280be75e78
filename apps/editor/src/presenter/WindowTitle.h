#pragma once

#include <QString>

namespace OrvantaEditor
{

struct WindowTitleState
{
	bool with_world = false;
	bool world_loaded = false;
	QString world_path;
	bool world_dirty = false;
	int render_api = 0;
};

// "<world> * - OrvantaEditor - 3.4.1 (DX12)": the world part only with a loaded world, the API
// suffix only for the three APIs that have one.
QString make_window_title(const WindowTitleState &state);

} // namespace OrvantaEditor
