#include "WindowTitle.h"

#include <BuildInfo.h>

namespace OrvantaEditor
{

QString make_window_title(const WindowTitleState &state)
{
	QString title;
	if (state.with_world && state.world_loaded)
	{
		title = state.world_path;
		if (state.world_dirty)
			title += QStringLiteral(" *");
		title += QStringLiteral(" - ");
	}
	title += QStringLiteral("OrvantaEditor - ") + QString::fromLatin1(build_info::sdk_version);
	switch (state.render_api)
	{
	case 1: title += QStringLiteral(" (DX11)"); break;
	case 2: title += QStringLiteral(" (DX12)"); break;
	case 3: title += QStringLiteral(" (Vulkan)"); break;
	default: break;
	}
	return title;
}

} // namespace OrvantaEditor
