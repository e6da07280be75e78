#include "WindowsDefenderDisabler.h"

namespace OrvantaEditor
{

WindowsDefenderDisabler::WindowsDefenderDisabler(UserProjectSettings *settings)
	: settings_(settings)
{
}

void WindowsDefenderDisabler::check(wm::WindowManagerPrivate *, const QStringList &folders)
{
	checked_folders_ = folders;
}

} // namespace OrvantaEditor
