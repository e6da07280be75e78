#include "content_profiler/Window.h"

#include "tools/placeholder/ToolPlaceholder.h"

#include <Orvanta/Trace.h>

namespace prof
{

Window::Window(as::AssetManager *assetManager, Thumbnails *thumbnails, QWidget *parent)
	: QWidget(parent)
{
	Q_UNUSED(assetManager);
	Q_UNUSED(thumbnails);
	fillToolPlaceholder(this, QStringLiteral("ContentProfilerWindow"), tr("Content Profiler"));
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
	Orvanta::Trace::record("init prof::Window");
}

void Window::shutdown(EditorSettings *settings)
{
	Q_UNUSED(settings);
	Orvanta::Trace::record("shutdown prof::Window");
}

} // namespace prof
