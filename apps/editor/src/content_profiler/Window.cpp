#include "content_profiler/Window.h"

#include "content_profiler/surface/ui/SurfaceProfiler.h"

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
	Q_UNUSED(presenter);
	Q_UNUSED(settings);
	surfaces_->set_viewport_render(&render_scene_viewports);
	Orvanta::Trace::record("init prof::Window");
}

void Window::shutdown(EditorSettings *settings)
{
	Q_UNUSED(settings);
	Orvanta::Trace::record("shutdown prof::Window");
}

} // namespace prof
