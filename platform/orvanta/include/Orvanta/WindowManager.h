#pragma once

namespace Orvanta
{

class EngineWindow
{
public:
	virtual ~EngineWindow() = default;
	virtual void show() {}
	virtual void hide() {}
};

class WindowManager
{
public:
	// The engine's own main window; null when the engine runs without one (inside the editor).
	static EngineWindow *getMainWindow();
};

} // namespace Orvanta
