#pragma once

#include <functional>

class ViewportsOverlays;

namespace LightBakingTool
{
class Watcher;
}

namespace OrvantaEditor
{

// While the watcher reports a bake, every viewport known to the overlays (and every one added
// meanwhile) shows one light-baking panel; the end of the bake removes them. The panels' "Stop
// Baking" calls stop. Both objects must outlive the panels' connections (they are their contexts).
void overlayLightBakingPanels(ViewportsOverlays &overlays, LightBakingTool::Watcher &watcher,
	std::function<void()> stop);

} // namespace OrvantaEditor
