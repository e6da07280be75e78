#include <Orvanta/WindowManager.h>

namespace Orvanta
{

// Inside the editor the engine draws into the editor's viewports and owns no window of its own.
EngineWindow *WindowManager::getMainWindow()
{
	return nullptr;
}

} // namespace Orvanta
