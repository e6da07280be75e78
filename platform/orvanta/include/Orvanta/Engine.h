#pragma once

#include <Orvanta/String.h>
#include <Orvanta/Variable.h>
#include <Orvanta/Vector.h>

namespace Orvanta
{

class EngineWindow;

// Lets the host application answer the engine's questions about the window system.
class CustomSystemProxy
{
public:
	virtual ~CustomSystemProxy() = default;
	virtual void focusLost() { focus_ = false; }
	virtual void focusGained() { focus_ = true; }
	virtual bool isFocus() const { return focus_; }
	// Blocks the engine's thread for at most timeout_us microseconds; the host handles its input and
	// queued work meanwhile, as soon as they arrive. The engine calls it to wait out the rest of a frame; this
	// plain proxy has nothing to wake it and sleeps.
	virtual void waitForEvents(long long timeout_us);
	// The window the host gives the engine for a view of its own (WindowManager::getMainWindow);
	// the host keeps it. This plain proxy gives none.
	virtual EngineWindow *getMainWindow() { return nullptr; }

private:
	bool focus_ = true;
};

// The editor's hooks into the engine frame.
class EditorLogic
{
public:
	virtual ~EditorLogic() = default;
	virtual int init() { return 1; }
	virtual int update() { return 1; }
	virtual int postUpdate() { return 1; }
	virtual int shutdown() { return 1; }
};

class Engine
{
public:
	static Engine *get(); // null when not running
	static bool isInitialized();
	// Ends the engine: editor logics get shutdown(), console and state are cleared. Safe to call twice.
	static void shutdown();
	// Why the last Engine_internal_init returned null ("" when it did not).
	static const char *getInitError();
	// The engine's version, "3.4.1".
	static const char *getVersion();
	// The data folder and the project folder (the data folder's parent, where the "*.project" file
	// lives): absolute, ending with '/'; "" while the engine is not running.
	static String getDataPath();
	static String getProjectPath();
	// The folder of the running executable (the engine's binaries folder), absolute, ending with '/';
	// known whether or not the engine runs.
	static String getBinaryPath();
	// The folder the shader caches are kept in: the data folder, as in a built application; "" while
	// there is no data folder.
	static String getShaderCachePath();
	// The engine's cache file, "orvanta.cache" in the shader cache folder; "" while there is no data folder.
	static String getCacheFilePath();

	enum BUILD_CONFIG
	{
		BUILD_CONFIG_DEBUG = 0,
		BUILD_CONFIG_DEVELOPMENT = 1,
		BUILD_CONFIG_RELEASE = 2,
	};
	// Which engine binary this is. Always release: the library carries the release name (no "d"
	// suffix) whatever the compiler settings, and a build looks for its files under that name.
	static BUILD_CONFIG getBuildConfiguration();

	// Runs exactly one frame, then waits out the rest of the frame's time at the pace of the console
	// variable "engine_max_fps" (60 by default, as a display would; 0 or less does not wait) through
	// the system proxy, which handles input and queued work as they arrive.
	// A frame may run from inside another (a tool that needs a few frames drawn before it goes on):
	// the inner frame runs whole and waits out its own time like any other, handling events then, so
	// the tool must expect to be called again while it waits.
	void iterate();
	// True while a frame runs, its wait included: a host's frame timer that fires then must not
	// start another.
	bool isIterating() const;
	long long getFrame() const;
	// Set when the console variable "auto_quit" was non-zero at the end of a frame.
	bool isDone() const;

	void addEditorLogic(EditorLogic *logic);
	void removeEditorLogic(EditorLogic *logic);

	const Vector<String> &getArguments() const;
	CustomSystemProxy *getSystemProxy() const;

	// Script functions (ScriptHost). The id of one by name and argument count; an empty Variable when
	// none.
	Variable getFunctionID(const char *name, int num_args) const;
	// Calls by name (0 or 1 values) or by id (an int Variable; 0, 1, 2 or 4 values). The result, empty
	// when the function is unknown, takes another count or fails (Console::getLastError then says
	// why) or gave nothing. A call clears the last error first.
	Variable runFunction(const char *name);
	Variable runFunction(const char *name, const Variable &a0);
	Variable runFunction(const Variable &id);
	Variable runFunction(const Variable &id, const Variable &a0);
	Variable runFunction(const Variable &id, const Variable &a0, const Variable &a1);
	Variable runFunction(const Variable &id, const Variable &a0, const Variable &a1, const Variable &a2,
		const Variable &a3);

private:
	Engine() = default;
	friend Engine *Engine_internal_init(int, CustomSystemProxy *, const char *, const char *, const char *,
		const char *, const char *, const char *, int, char **);
	struct State;
};

// Starts the engine with its own command line (options are read only from argv). Options honoured:
// -engine_log, -boot_config, -system_script, -auto_quit, -data_path; the editor's other options are
// accepted and ignored. Returns null on failure (see Engine::getInitError).
Engine *Engine_internal_init(int version, CustomSystemProxy *proxy, const char *reserved0, const char *reserved1,
	const char *reserved2, const char *reserved3, const char *reserved4, const char *reserved5, int argc, char **argv);

} // namespace Orvanta
