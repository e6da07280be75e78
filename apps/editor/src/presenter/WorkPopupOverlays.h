#pragma once

#include <Orvanta/OGUID.h>

#include <QString>

class EditorLogic;
class EditorSettings;
class PrecompileAllShadersWatcher;
class ShadersCompilationWatcher;
class ThumbnailsGenerationWatcher;
class ViewportsOverlays;

namespace as
{
class AssetManager;
}

namespace OrvantaEditor
{

// The busy popups laid over the scene viewports while their watcher is busy: one popup of a kind per
// viewport, on every known viewport and on those added meanwhile; each closes on its watcher's end.
// The connections live as long as the overlays and the watchers.

// One precompilation popup per viewport from the watcher's start to its end, showing each prepared
// material of the editor logic.
void overlay_precompile_popups(ViewportsOverlays *overlays, PrecompileAllShadersWatcher *watcher, EditorLogic *logic,
	EditorSettings *settings);

// Shader popups while shaders compile, except while every shader is precompiled: they close when a
// precompilation starts and come back when it ends with compilation still running.
void overlay_shader_popups(
	ViewportsOverlays *overlays, ShadersCompilationWatcher *shaders, PrecompileAllShadersWatcher *precompile);

// A thumbnails popup per viewport from the first thumbnail to the watcher's end, naming the asset
// of the latest one.
void overlay_thumbnail_popups(ViewportsOverlays *overlays, ThumbnailsGenerationWatcher *watcher);

// What the thumbnails popup calls an asset or runtime: the runtime's path; for an asset its primary
// runtime's; else the file name the engine knows for the GUID ("" when none).
QString thumbnail_asset_name(const as::AssetManager *assets, const Orvanta::OGUID &guid);

} // namespace OrvantaEditor
