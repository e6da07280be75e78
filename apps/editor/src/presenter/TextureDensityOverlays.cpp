#include "TextureDensityOverlays.h"

#include "LiveOverlay.h"
#include "RenderDebugModeFollower.h"

#include <zedaraveri/viewport/TextureScreenDensityWidget.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>
#include <zedaraveri/viewport/ViewportsOverlays.h>

#include <Orvanta/Renderer.h>

namespace OrvantaEditor
{

namespace
{

void legendStep(ViewportsOverlays &overlays, ViewportWindowScene *viewport, int mode)
{
	if (Orvanta::Renderer::getTexelDensityReference(mode) <= 0.0)
		return;
	// This handler may run before the old legend's own removal: a legend of the mode stays, one of
	// the other mode goes now, so a viewport never shows two.
	if (TextureScreenDensityWidget *shown = findLiveOverlay<TextureScreenDensityWidget>(overlays, viewport))
	{
		if (shown->getMode() == mode)
			return;
		retireOverlay(shown);
	}
	auto *legend = new TextureScreenDensityWidget(mode, viewport);
	legend->setObjectName(QStringLiteral("TextureScreenDensityWidget"));
	QObject::connect(viewport, &ViewportWindowScene::renderDebugModeChanged, legend, [legend] { retireOverlay(legend); });
	legend->show();
	overlays.overlayOnViewport(viewport, legend, ViewportsOverlays::PLACEMENT_TOP_LEFT);
}

} // namespace

QMetaObject::Connection overlayTextureDensityLegends(ViewportsOverlays &overlays, QObject *context)
{
	ViewportsOverlays *held = &overlays;
	return followRenderDebugModes(
		overlays, context, [held](ViewportWindowScene *viewport, int mode) { legendStep(*held, viewport, mode); });
}

} // namespace OrvantaEditor
