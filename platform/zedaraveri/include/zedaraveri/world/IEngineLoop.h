#pragma once

namespace world
{

// The world presenter's hold on the engine loop: it stops engine updates around work that must
// not meet a frame (loading, saving a world) and releases them afterwards.
class IEngineLoop
{
public:
	virtual ~IEngineLoop() = default;

	virtual void stopUpdate() = 0;
	// Whether the engine may step now (not inside a frame, updates not stopped).
	virtual bool canUpdate() const = 0;
	virtual void releaseUpdate() = 0;
};

} // namespace world
