#include "Presenter.h"

#include "PhaseLog.h"
#include "splash/SplashWidget.h"

#include <zedaraveri/View.h>

#include "platform/WindowsDefenderDisabler.h"

#include <Orvanta/Log.h>
#include <Orvanta/OGUID.h>

namespace OrvantaEditor
{

// The start-up phases after the engine. Each logs its banner and its time; the asset, auxiliary,
// GUI and plug-in services join them as they are built.

void Presenter::init_gui()
{
	PhaseLog phase("GUI Components");
	// The console shows the engine log and takes console commands.
	if (console_)
		main_window_->setCentralWidget(console_);
	update_title(true);
}

void Presenter::init_plugins()
{
	PhaseLog phase("Plugins");
}

void Presenter::post_init()
{
	// The Defender advisor only looks at start-up.
	windows_defender_disabler_.reset();
}

void Presenter::show_csharp_build_notification(bool success)
{
	if (success)
		Orvanta::Log::message("OrvantaEditor: C# components built\n");
	else
		Orvanta::Log::error("OrvantaEditor: C# components failed to build\n");
}

bool Presenter::handle_tool_tip(QObject *watched, QEvent *event)
{
	return false;
}

bool Presenter::is_world_dirty() const
{
	return false;
}

} // namespace OrvantaEditor
