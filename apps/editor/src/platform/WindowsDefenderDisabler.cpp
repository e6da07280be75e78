#include "WindowsDefenderDisabler.h"

namespace OrvantaEditor
{

WindowsDefenderDisabler::WindowsDefenderDisabler(UserProjectSettings *settings)
	: settings_(settings)
{
}

} // namespace OrvantaEditor
