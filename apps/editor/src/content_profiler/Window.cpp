#include "content_profiler/Window.h"

#include "content_profiler/surface/ui/SurfaceProfiler.h"
#include "content_profiler/texture/ui/Window.h"
#include "presenter/ReferenceRequests.h"

#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/settings/TextureProfilerSection.h>

#include <zedaraveri/viewport/ViewportManager.h>

#include <Orvanta/Trace.h>

#include <QTabWidget>
#include <QVBoxLayout>

namespace prof
{

namespace
{

// "From Viewport" lists what the scene viewports drew in the current frame: they draw now, so the
// statistics are not those of a frame long gone.
void render_scene_viewports()
{
	if (ViewportManager *viewports = ViewportManager::instance())
		viewports->renderAllNow();
}

} // namespace

Window::Window(as::AssetManager *assetManager, Thumbnails *thumbnails, QWidget *parent)
	: QWidget(parent), assets_(assetManager), thumbnails_(thumbnails)
{
	setWindowTitle(tr("Content Profiler"));
	setObjectName(QStringLiteral("ContentProfiler"));
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	setWindowFlags(windowFlags() | Qt::Tool);

	tabs_ = new QTabWidget;
	surfaces_ = new SurfaceProfiler(assets_, thumbnails_);
	tabs_->addTab(surfaces_, tr("Surfaces"));
	textures_ = new tprof::Window(assets_, thumbnails_);
	tabs_->addTab(textures_, tr("Textures"));
	auto *layout = new QVBoxLayout(this);
	layout->addWidget(tabs_);
	Orvanta::Trace::record("created prof::Window");
}

Window::~Window()
{
	Orvanta::Trace::record("destroyed prof::Window");
}

void Window::init(OrvantaEditor::Presenter *presenter, EditorSettings *settings)
{
	surfaces_->set_viewport_render(&render_scene_viewports);
	if (assets_)
	{
		connect(assets_, &as::AssetManager::changed, textures_, &tprof::Window::assetChanged);
		connect(assets_, &as::AssetManager::moved, textures_,
			[this](const Orvanta::OGUID &guid, const QString &) { textures_->assetChanged(guid); });
		connect(assets_, &as::AssetManager::removed, textures_,
			[this](const as::Asset &asset, const QString &) { textures_->assetRemoved(asset.guid()); });
	}
	if (presenter)
		OrvantaEditor::connect_reference_requests(presenter, textures_, &tprof::Window::showWhoUsesAssets,
			&tprof::Window::showWhatNodesUseAssets, &tprof::Window::showWhatAssetsUsed);
	if (settings)
	{
		const TextureProfilerSection *stored = settings->textureProfiler();
		textures_->restoreGeometry(stored->geometry().getBytes());
		textures_->set_display_core(stored->displayCore().getBool(textures_->display_core()));
		// Only the two locations there are; anything else stored is left unread.
		const int location = stored->location().getInt(textures_->location());
		if (unsigned(location) < 2)
			textures_->set_location(location);
	}
	Orvanta::Trace::record("init prof::Window");
}

void Window::shutdown(EditorSettings *settings)
{
	if (settings)
	{
		const TextureProfilerSection *stored = settings->textureProfiler();
		ConfigEntry geometry = stored->geometry();
		geometry.set(textures_->saveGeometry());
		ConfigEntry displayCore = stored->displayCore();
		displayCore.set(textures_->display_core());
		ConfigEntry location = stored->location();
		location.set(textures_->location());
	}
	Orvanta::Trace::record("shutdown prof::Window");
}

} // namespace prof
