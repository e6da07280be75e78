#include <Orvanta/Engine.h>
#include <Orvanta/WindowManager.h>

namespace Orvanta
{

EngineWindow *WindowManager::getMainWindow()
{
	const Engine *engine = Engine::get();
	CustomSystemProxy *proxy = engine ? engine->getSystemProxy() : nullptr;
	return proxy ? proxy->getMainWindow() : nullptr;
}

} // namespace Orvanta
