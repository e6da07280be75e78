#include "LightBakingOverlays.h"

#include "LiveOverlay.h"

#include <zedaraveri/lightbaking/LightBakingToolProgressWidget.h>
#include <zedaraveri/lightbaking/LightBakingToolWatcher.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>
#include <zedaraveri/viewport/ViewportsOverlays.h>

namespace OrvantaEditor
{

void overlayLightBakingPanels(ViewportsOverlays &overlays, LightBakingTool::Watcher &watcher, std::function<void()> stop)
{
	ViewportsOverlays *held = &overlays;
	LightBakingTool::Watcher *source = &watcher;
	// A viewport that has its panel keeps it: a repeated start adds none.
	auto overlay = [held, source, stop](ViewportWindowScene *viewport) {
		if (!viewport || findLiveOverlay<LightBakingTool::ProgressWidget>(*held, viewport))
			return;
		auto *panel = new LightBakingTool::ProgressWidget(viewport);
		panel->updateProgress(source->info());
		QObject::connect(source, &LightBakingTool::Watcher::onProgressChanged, panel,
			&LightBakingTool::ProgressWidget::updateProgress);
		QObject::connect(panel, &LightBakingTool::ProgressWidget::onStopPressed, panel, [stop] {
			if (stop)
				stop();
		});
		QObject::connect(source, &LightBakingTool::Watcher::onStatusChanged, panel, [panel](bool running) {
			if (!running)
				retireOverlay(panel);
		});
		panel->show();
		held->overlayOnViewport(viewport, panel, ViewportsOverlays::PLACEMENT_BOTTOM_CENTER);
	};
	QObject::connect(source, &LightBakingTool::Watcher::onStatusChanged, held, [held, overlay](bool running) {
		if (!running)
			return;
		for (ViewportWindowScene *viewport : held->getViewports())
			overlay(viewport);
	});
	QObject::connect(held, &ViewportsOverlays::viewportAdded, source, [source, overlay](ViewportWindowScene *viewport) {
		if (source->isRunning())
			overlay(viewport);
	});
}

} // namespace OrvantaEditor
