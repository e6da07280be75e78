#pragma once

namespace Orvanta
{

// The engine's own window. The host makes it (CustomSystemProxy::getMainWindow), so the engine
// never depends on a window system.
class EngineWindow
{
public:
	virtual ~EngineWindow() = default;
	virtual void show() {}
	virtual void hide() {}
	// The size of the picture the window shows, in pixels; 0 x 0 when it has none.
	virtual void getRenderSize(int &width, int &height) const
	{
		width = 0;
		height = 0;
	}
	// Called by the engine once per frame, after the frame's updates: a shown window draws again.
	virtual void renderFrame() {}
};

class WindowManager
{
public:
	// The engine's own main window: the one the running engine's system proxy gives; null when the
	// engine does not run or its host gives none.
	static EngineWindow *getMainWindow();
};

} // namespace Orvanta
