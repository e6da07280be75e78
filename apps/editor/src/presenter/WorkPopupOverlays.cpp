#include "WorkPopupOverlays.h"

#include "LiveOverlay.h"

#include "work_popups/PrecompileAllShadersPopupWidget.h"
#include "work_popups/PrecompileAllShadersWatcher.h"
#include "work_popups/ShadersCompilationPopupWidget.h"
#include "work_popups/ShadersCompilationWatcher.h"
#include "work_popups/ThumbnailsGenerationPopupWidget.h"
#include "work_popups/ThumbnailsGenerationWatcher.h"

#include <Orvanta/FileSystem.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/Runtime.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>
#include <zedaraveri/viewport/ViewportsOverlays.h>

#include <QPointer>

#include <functional>

namespace OrvantaEditor
{

namespace
{

const int PLACEMENT_BUSY = ViewportsOverlays::PLACEMENT_BOTTOM_CENTER;

template <class Popup>
Popup *overlay_once(ViewportsOverlays *overlays, ViewportWindowScene *viewport,
	const std::function<Popup *(ViewportWindowScene *)> &factory)
{
	if (Popup *existing = findLiveOverlay<Popup>(*overlays, viewport))
		return existing;
	Popup *popup = factory(viewport);
	overlays->overlayOnViewport(viewport, popup, PLACEMENT_BUSY);
	return popup;
}

// Its spinner stops at once, the popup at the next event-loop turn.
template <class Popup>
void close_popup(Popup *popup)
{
	popup->stop();
	retireOverlay(popup);
}

} // namespace

void overlay_precompile_popups(ViewportsOverlays *overlays, PrecompileAllShadersWatcher *watcher, EditorLogic *logic,
	EditorSettings *settings)
{
	const std::function<PrecompileAllShadersPopupWidget *(ViewportWindowScene *)> factory =
		[watcher, logic, settings](ViewportWindowScene *viewport) {
			auto *popup = new PrecompileAllShadersPopupWidget(settings, viewport);
			QObject::connect(watcher, &PrecompileAllShadersWatcher::finished, popup, [popup] { close_popup(popup); });
			if (logic)
				QObject::connect(logic, &EditorLogic::onMaterialCompileShaders, popup,
					&PrecompileAllShadersPopupWidget::setProgress);
			popup->start();
			popup->show();
			return popup;
		};
	QObject::connect(watcher, &PrecompileAllShadersWatcher::started, overlays, [overlays, factory] {
		for (ViewportWindowScene *viewport : overlays->getViewports())
			overlay_once(overlays, viewport, factory);
	});
	QObject::connect(overlays, &ViewportsOverlays::viewportAdded, watcher, [overlays, watcher, factory](ViewportWindowScene *viewport) {
		if (watcher->isActive())
			overlay_once(overlays, viewport, factory);
	});
}

void overlay_shader_popups(
	ViewportsOverlays *overlays, ShadersCompilationWatcher *shaders, PrecompileAllShadersWatcher *precompile)
{
	const std::function<ShadersCompilationPopupWidget *(ViewportWindowScene *)> factory =
		[shaders, precompile](ViewportWindowScene *viewport) {
			auto *popup = new ShadersCompilationPopupWidget(viewport);
			QObject::connect(shaders, &ShadersCompilationWatcher::finished, popup, [popup] { close_popup(popup); });
			if (precompile)
				QObject::connect(
					precompile, &PrecompileAllShadersWatcher::started, popup, [popup] { close_popup(popup); });
			popup->start();
			popup->show();
			return popup;
		};
	const QPointer<PrecompileAllShadersWatcher> guarded(precompile);
	const auto overlay_all = [overlays, factory] {
		for (ViewportWindowScene *viewport : overlays->getViewports())
			overlay_once(overlays, viewport, factory);
	};
	QObject::connect(shaders, &ShadersCompilationWatcher::started, overlays, [guarded, overlay_all] {
		if (!guarded || !guarded->isActive())
			overlay_all();
	});
	if (precompile)
		QObject::connect(precompile, &PrecompileAllShadersWatcher::finished, overlays,
			[guarded_shaders = QPointer<ShadersCompilationWatcher>(shaders), overlay_all] {
				// At shutdown the shader watcher goes first, so no popup comes back over closing viewports.
				if (guarded_shaders && guarded_shaders->isActive())
					overlay_all();
			});
	QObject::connect(overlays, &ViewportsOverlays::viewportAdded, shaders,
		[overlays, shaders, guarded, factory](ViewportWindowScene *viewport) {
			if (shaders->isActive() && (!guarded || !guarded->isActive()))
				overlay_once(overlays, viewport, factory);
		});
}

void overlay_thumbnail_popups(ViewportsOverlays *overlays, ThumbnailsGenerationWatcher *watcher)
{
	const std::function<ThumbnailsGenerationPopupWidget *(ViewportWindowScene *)> factory =
		[watcher](ViewportWindowScene *viewport) {
			auto *popup = new ThumbnailsGenerationPopupWidget(viewport);
			QObject::connect(watcher, &ThumbnailsGenerationWatcher::finished, popup, [popup] { close_popup(popup); });
			popup->start();
			popup->show();
			return popup;
		};
	QObject::connect(watcher, &ThumbnailsGenerationWatcher::generationStarted, overlays,
		[overlays, factory](const QString &name) {
			for (ViewportWindowScene *viewport : overlays->getViewports())
				overlay_once(overlays, viewport, factory)->setAssetName(name);
		});
	QObject::connect(overlays, &ViewportsOverlays::viewportAdded, watcher,
		[overlays, watcher, factory](ViewportWindowScene *viewport) {
			if (watcher->isActive())
				overlay_once(overlays, viewport, factory);
		});
}

QString thumbnail_asset_name(const as::AssetManager *assets, const Orvanta::OGUID &guid)
{
	as::Runtime runtime;
	if (assets)
	{
		runtime = assets->runtime(guid);
		if (runtime.isNull())
		{
			// A deleted asset's thumbnail may still be on its way: no asset, no runtime.
			const as::Asset asset = assets->asset(guid);
			if (!asset.isNull())
				runtime = asset.findSRuntime();
		}
	}
	if (!runtime.isNull())
		return runtime.path();
	return QString::fromUtf8(Orvanta::String::basename(Orvanta::FileSystem::getVirtualPath(guid)).get());
}

} // namespace OrvantaEditor
