#include "LightMeterOverlays.h"

#include "LiveOverlay.h"
#include "RenderDebugModeFollower.h"

#include <zedaraveri/viewport/LightMeterMaxIntensityWidget.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>
#include <zedaraveri/viewport/ViewportsOverlays.h>

#include <Orvanta/Renderer.h>

namespace OrvantaEditor
{

namespace
{

const char *const CONTROL_NAME = "light_meter_viewport";

LightMeterMaxIntensityWidget *makeControl(
	ViewportsOverlays &overlays, ViewportManager *manager, LightMeter *meter, ViewportWindowScene *viewport)
{
	auto *control = new LightMeterMaxIntensityWidget(manager, meter, viewport);
	control->setObjectName(QString::fromLatin1(CONTROL_NAME));
	const auto range = viewport->getLightMeterMaxIntensityRange();
	control->setRange(range.first, range.second);
	control->setValue(viewport->getLightMeterMaxIntensity());
	QObject::connect(control, &LightMeterMaxIntensityWidget::valueChanged, viewport,
		&ViewportWindowScene::setLightMeterMaxIntensity);
	QObject::connect(viewport, &ViewportWindowScene::lightMeterMaxIntensityChanged, control,
		&LightMeterMaxIntensityWidget::setValue);
	QObject::connect(viewport, &ViewportWindowScene::renderDebugModeChanged, control, [control](int mode) {
		if (mode != Orvanta::Renderer::DEBUG_MODE_LIGHT_METER)
			retireOverlay(control);
	});
	// Linked both ways: valueChanged comes only on a change, so each move settles after one round.
	for (ViewportWindowScene *other : overlays.getViewports())
	{
		LightMeterMaxIntensityWidget *linked = findLiveOverlay<LightMeterMaxIntensityWidget>(overlays, other);
		if (!linked || linked == control)
			continue;
		QObject::connect(linked, &LightMeterMaxIntensityWidget::valueChanged, control,
			&LightMeterMaxIntensityWidget::setValue);
		QObject::connect(control, &LightMeterMaxIntensityWidget::valueChanged, linked,
			&LightMeterMaxIntensityWidget::setValue);
	}
	control->show();
	return control;
}

void overlayIfInMode(ViewportsOverlays &overlays, ViewportManager *manager, LightMeter *meter,
	ViewportWindowScene *viewport, int mode)
{
	// A viewport that has its control keeps it: a repeated entry adds none.
	if (mode != Orvanta::Renderer::DEBUG_MODE_LIGHT_METER || findLiveOverlay<LightMeterMaxIntensityWidget>(overlays, viewport))
		return;
	overlays.overlayOnViewport(viewport, makeControl(overlays, manager, meter, viewport),
		ViewportsOverlays::PLACEMENT_TOP_LEFT);
}

} // namespace

QMetaObject::Connection overlayLightMeterControls(
	ViewportsOverlays &overlays, ViewportManager *manager, LightMeter *meter, QObject *context)
{
	ViewportsOverlays *held = &overlays;
	return followRenderDebugModes(overlays, context, [held, manager, meter](ViewportWindowScene *viewport, int mode) {
		overlayIfInMode(*held, manager, meter, viewport, mode);
	});
}

} // namespace OrvantaEditor
