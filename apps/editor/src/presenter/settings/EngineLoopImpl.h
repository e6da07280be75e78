#pragma once

#include <zedaraveri/world/IEngineLoop.h>

namespace OrvantaEditor
{

class Presenter;

// The world presenter's hold on the engine loop.
class EngineLoopImpl : public world::IEngineLoop
{
public:
	explicit EngineLoopImpl(const Presenter &presenter);
	EngineLoopImpl(const EngineLoopImpl &) = delete;
	EngineLoopImpl &operator=(const EngineLoopImpl &) = delete;

	void stopUpdate() override;
	bool canUpdate() const override;
	void releaseUpdate() override;

private:
	const Presenter &presenter_;
};

} // namespace OrvantaEditor
