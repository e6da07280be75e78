#include "EngineLoopImpl.h"

#include "presenter/Presenter.h"

#include <zedaraveri/engine/LoopState.h>

namespace OrvantaEditor
{

EngineLoopImpl::EngineLoopImpl(const Presenter &presenter)
	: presenter_(presenter)
{
}

void EngineLoopImpl::stopUpdate()
{
	engine::LoopState::stopUpdate();
}

bool EngineLoopImpl::canUpdate() const
{
	// Not inside a frame step, and updates are stopped: the world presenter may do its work now.
	return presenter_.is_engine_idle();
}

void EngineLoopImpl::releaseUpdate()
{
	engine::LoopState::releaseUpdate();
}

} // namespace OrvantaEditor
