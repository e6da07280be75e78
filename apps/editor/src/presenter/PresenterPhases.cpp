#include "Presenter.h"
#include "PresenterMembers.h"

#include "CSharpBuildNotice.h"

#include <Orvanta/Log.h>

#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>

#include <QPointer>

namespace OrvantaEditor
{

void Presenter::show_csharp_build_notification(bool success)
{
	wm::WindowManagerPrivate *manager = depr::gui.windowManager;
	if (!manager)
	{
		// No window to show it over (the GUI is not up, or already down): the log keeps the result.
		Orvanta::Log::message("OrvantaEditor: C# components %s\n", success ? "built" : "failed to build");
		return;
	}
	const QPointer<wm::WindowManagerPrivate> guardedManager(manager);
	const QPointer<ConsoleWidget> console(console_);
	show_csharp_build_notice(success, manager, [guardedManager, console] { show_console_at_end(guardedManager, console); });
}

bool Presenter::is_world_dirty() const
{
	return depr::g.worldControls && depr::g.worldControls->isWorldDirty();
}

} // namespace OrvantaEditor
