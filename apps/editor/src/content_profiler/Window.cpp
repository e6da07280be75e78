#include "content_profiler/Window.h"

#include "content_profiler/surface/ui/SurfaceProfiler.h"
#include "content_profiler/texture/ui/Window.h"
#include "presenter/ReferenceRequests.h"

#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/settings/TextureProfilerSection.h>

#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/widgets/BuildOnShow.h>

#include <Orvanta/Trace.h>

#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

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

// A value stored and readable reads the same whatever the default; absent or unreadable, it does not.
std::optional<bool> stored_bool(const ConfigEntry &entry)
{
	const bool value = entry.getBool(false);
	return value == entry.getBool(true) ? std::optional<bool>(value) : std::nullopt;
}

std::optional<int> stored_int(const ConfigEntry &entry)
{
	const int value = entry.getInt(std::numeric_limits<int>::min());
	return value == entry.getInt(std::numeric_limits<int>::max()) ? std::optional<int>(value) : std::nullopt;
}

} // namespace

Window::Stored Window::read_stored(const TextureProfilerSection &section)
{
	Stored stored;
	stored.geometry = section.geometry().getBytes();
	stored.displayCore = stored_bool(section.displayCore());
	stored.location = stored_int(section.location());
	return stored;
}

Window::Window(as::AssetManager *assetManager, Thumbnails *thumbnails, QWidget *parent)
	: QWidget(parent), assets_(assetManager), thumbnails_(thumbnails)
{
	setWindowTitle(tr("Content Profiler"));
	setObjectName(QStringLiteral("ContentProfiler"));
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	setWindowFlags(windowFlags() | Qt::Tool);
	new QVBoxLayout(this);
	lazy_ = new widgets::BuildOnShow(this, [this] { build(); });
	Orvanta::Trace::record("created prof::Window");
}

void Window::build()
{
	tabs_ = new QTabWidget;
	surfaces_ = new SurfaceProfiler(assets_, thumbnails_);
	tabs_->addTab(surfaces_, tr("Surfaces"));
	textures_ = new tprof::Window(assets_, thumbnails_);
	tabs_->addTab(textures_, tr("Textures"));
	layout()->addWidget(tabs_);
}

Window::~Window()
{
	Orvanta::Trace::record("destroyed prof::Window");
}

QTabWidget *Window::tabs() const
{
	lazy_->ensureBuilt();
	return tabs_;
}

SurfaceProfiler *Window::surfaces() const
{
	lazy_->ensureBuilt();
	return surfaces_;
}

tprof::Window *Window::textures() const
{
	lazy_->ensureBuilt();
	return textures_;
}

void Window::init(OrvantaEditor::Presenter *presenter, EditorSettings *settings)
{
	// The settings are read now, as at any start; the pages take them when they are built.
	std::optional<Stored> stored;
	if (settings)
		stored = read_stored(*settings->textureProfiler());
	lazy_->whenBuilt([this, presenter, stored] { connect_pages(presenter, stored); });
	Orvanta::Trace::record("init prof::Window");
}

void Window::connect_pages(OrvantaEditor::Presenter *presenter, const std::optional<Stored> &stored)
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
	if (stored)
	{
		textures_->restoreGeometry(stored->geometry);
		if (stored->displayCore)
			textures_->set_display_core(*stored->displayCore);
		// Only the two locations there are; anything else stored is left unread.
		if (stored->location && unsigned(*stored->location) < 2)
			textures_->set_location(*stored->location);
	}
}

void Window::shutdown(EditorSettings *settings)
{
	if (settings && lazy_->isBuilt())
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
