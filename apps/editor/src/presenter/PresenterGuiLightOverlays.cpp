#include "Presenter.h"
#include "PresenterMembers.h"

#include "LightMeterOverlays.h"
#include "TextureDensityOverlays.h"

#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/viewport/ViewportsOverlays.h>

namespace OrvantaEditor
{

void Presenter::init_gui_render_debug_overlays()
{
	ViewportManager *viewports = depr::gui.viewportManager;
	if (viewports_overlays_)
		light_meter_viewport_added_ = overlayLightMeterControls(
			*viewports_overlays_, viewports, viewports ? viewports->getLightMeter() : nullptr, this);
}

void Presenter::init_gui_texture_density_overlays()
{
	if (viewports_overlays_)
		texture_density_viewport_added_ = overlayTextureDensityLegends(*viewports_overlays_, this);
}

} // namespace OrvantaEditor
