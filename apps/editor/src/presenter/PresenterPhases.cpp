#include "Presenter.h"
#include "PresenterMembers.h"

#include <Orvanta/Log.h>

#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>

namespace OrvantaEditor
{

void Presenter::show_csharp_build_notification(bool success)
{
	if (success)
		Orvanta::Log::message("OrvantaEditor: C# components built\n");
	else
		Orvanta::Log::error("OrvantaEditor: C# components failed to build\n");
}

bool Presenter::is_world_dirty() const
{
	return depr::g.worldControls && depr::g.worldControls->isWorldDirty();
}

} // namespace OrvantaEditor
