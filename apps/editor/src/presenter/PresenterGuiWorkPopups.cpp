#include "Presenter.h"
#include "PresenterMembers.h"

#include "WorkPopupOverlays.h"

#include <zedaraveri/ConfigFile.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/viewport/ViewportManager.h>

#include <memory>

namespace OrvantaEditor
{

// Every scene viewport, those opened later included, can carry overlays.
void Presenter::init_gui_viewports_overlays()
{
	viewports_overlays_ = std::make_unique<ViewportsOverlays>(this);
	ViewportsOverlays *overlays = viewports_overlays_.get();
	ViewportManager *viewports = depr::gui.viewportManager;
	if (!viewports)
		return;
	for (ViewportWindowScene *scene : viewports->getScenes(false))
		overlays->addViewport(scene);
	connect(viewports, &ViewportManager::viewportCreated, overlays,
		[overlays, viewports](const QString &name) { overlays->addViewport(viewports->getScene(name)); });
	connect(viewports, &ViewportManager::viewportAboutToBeDestroyed, overlays,
		[overlays, viewports](const QString &name) { overlays->removeViewport(viewports->getScene(name)); });
}

void Presenter::init_gui_precompile_shaders()
{
	precompile_watcher_ = std::make_unique<PrecompileAllShadersWatcher>(editor_settings_, this);
	PrecompileAllShadersWatcher *watcher = precompile_watcher_.get();
	connect(editor_logic_, &EditorLogic::onInit, watcher, &PrecompileAllShadersWatcher::syncPrecompileAllShaders);
	// Each frame, but the option is read only when the settings changed since the last look.
	EditorSettings *settings = editor_settings_;
	auto seen_revision = std::make_shared<quint64>(0);
	auto synced = std::make_shared<bool>(false);
	editor_logic_->addUpdateStep(watcher, [watcher, settings, seen_revision, synced] {
		const quint64 revision = settings->config()->revision();
		if (*synced && revision == *seen_revision)
			return;
		*synced = true;
		*seen_revision = revision;
		watcher->syncPrecompileAllShaders();
	});
	connect(editor_logic_, &EditorLogic::onMaterialCompileShadersBegin, watcher, [watcher] { watcher->setActive(true); });
	connect(editor_logic_, &EditorLogic::onMaterialCompileShadersEnd, watcher, [watcher] { watcher->setActive(false); });
	overlay_precompile_popups(viewports_overlays_.get(), watcher, editor_logic_, editor_settings_);
}

void Presenter::init_gui_shaders_compilation_popups()
{
	shaders_watcher_ = std::make_unique<ShadersCompilationWatcher>();
	ShadersCompilationWatcher *watcher = shaders_watcher_.get();
	connect(editor_logic_, &EditorLogic::onInit, watcher, &ShadersCompilationWatcher::check);
	editor_logic_->addUpdateStep(watcher, [watcher] { watcher->check(); });
	overlay_shader_popups(viewports_overlays_.get(), watcher, precompile_watcher_.get());
}

void Presenter::init_gui_thumbnails_popups()
{
	as::AssetManager *assets = asset_manager_;
	thumbnails_watcher_ = std::make_unique<ThumbnailsGenerationWatcher>(
		[assets](const Orvanta::OGUID &guid) { return thumbnail_asset_name(assets, guid); }, depr::g.thumbnails, nullptr);
	overlay_thumbnail_popups(viewports_overlays_.get(), thumbnails_watcher_.get());
}

} // namespace OrvantaEditor
