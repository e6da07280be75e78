#include "Presenter.h"
#include "PresenterMembers.h"

#include "LightMeterOverlays.h"
#include "TextureDensityOverlays.h"

#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/viewport/ViewportsOverlays.h>

namespace OrvantaEditor
{

ViewportsOverlays *Presenter::ensure_viewports_overlays()
{
	if (viewports_overlays_)
		return viewports_overlays_.get();
	viewports_overlays_ = std::make_unique<ViewportsOverlays>(this);
	ViewportsOverlays *overlays = viewports_overlays_.get();
	if (ViewportManager *viewports = depr::gui.viewportManager)
	{
		for (ViewportWindowScene *scene : viewports->getScenes(false))
			overlays->addViewport(scene);
		connect(viewports, &ViewportManager::viewportCreated, overlays,
			[overlays, viewports](const QString &name) { overlays->addViewport(viewports->getScene(name)); });
		connect(viewports, &ViewportManager::viewportAboutToBeDestroyed, overlays,
			[overlays, viewports](const QString &name) { overlays->removeViewport(viewports->getScene(name)); });
	}
	return overlays;
}

void Presenter::init_gui_render_debug_overlays()
{
	ViewportManager *viewports = depr::gui.viewportManager;
	light_meter_viewport_added_ = overlayLightMeterControls(
		*ensure_viewports_overlays(), viewports, viewports ? viewports->getLightMeter() : nullptr, this);
}

void Presenter::init_gui_texture_density_overlays()
{
	texture_density_viewport_added_ = overlayTextureDensityLegends(*ensure_viewports_overlays(), this);
}

} // namespace OrvantaEditor
