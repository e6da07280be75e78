#include "ConsoleOutput.h"
#include "EngineState.h"
#include "ProfilerControl.h"
#include "StartupReport.h"

#include <Orvanta/BakeLighting.h>
#include <Orvanta/Console.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Game.h>
#include <Orvanta/Log.h>
#include <Orvanta/Materials.h>
#include <Orvanta/Render.h>
#include <Orvanta/ScriptHost.h>
#include <Orvanta/TextureRegistry.h>
#include <Orvanta/Trace.h>
#include <Orvanta/Visualizer.h>
#include <Orvanta/WindowManager.h>
#include <Orvanta/World.h>

#include <Orvanta/Time.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <system_error>
#include <thread>

#include <unistd.h>

namespace Orvanta
{

namespace
{

bool isRegistered(const std::vector<EditorLogic *> &logics, EditorLogic *logic)
{
	return std::find(logics.begin(), logics.end(), logic) != logics.end();
}

void callLogics(const std::vector<EditorLogic *> &frame, const std::vector<EditorLogic *> &registered)
{
	// A logic may unregister itself or another one during the frame: each call checks first.
	for (EditorLogic *logic : frame)
		if (isRegistered(registered, logic))
			logic->update();
	for (EditorLogic *logic : frame)
		if (isRegistered(registered, logic))
			logic->postUpdate();
}

} // namespace

void CustomSystemProxy::waitForEvents(long long timeout_us)
{
	if (timeout_us > 0)
		std::this_thread::sleep_for(std::chrono::microseconds(timeout_us));
}

Engine::State &Engine::State::instance()
{
	static State state;
	return state;
}

Engine *Engine::get()
{
	State &state = State::instance();
	return state.running ? &state.engine : nullptr;
}

bool Engine::isInitialized()
{
	return State::instance().running;
}

void Engine::shutdown()
{
	State &state = State::instance();
	// A logic's shutdown() may itself ask the engine to shut down.
	if (!state.running || state.stopping)
		return;
	state.stopping = true;
	const std::vector<EditorLogic *> logics = state.logics;
	for (EditorLogic *logic : logics)
		if (isRegistered(state.logics, logic))
			logic->shutdown();
	state.logics.clear();
	state.frame_logics.clear();
	// The preparation worker reads through the file system: it stops before the file system does.
	Materials::shutdown();
	TextureRegistry::clear();
	Render::dropTransfers();

	Trace::record("engine shutdown");
	Log::message("Engine: shutdown\n");
	Console::clear();
	ScriptHost::clear();
	dropPendingConsoleOutput();
	FileSystem::setDataPath("");
	BakeLighting::reset();
	World::reset();
	// The game's player is usually a node of the world just dropped.
	Game::setPlayer(nullptr);
	Visualizer::reset();
	state.arguments.clear();
	state.proxy = nullptr;
	state.frame = 0;
	state.done = false;
	// The log stays open: the editor goes on logging after its engine has ended.
	state.running = false;
	setProfilerEnabled(false);
	state.stopping = false;
}

const char *Engine::getInitError()
{
	return State::instance().init_error.c_str();
}

const char *Engine::getVersion()
{
	return "3.4.1";
}

String Engine::getDataPath()
{
	return FileSystem::getDataPath();
}

String Engine::getProjectPath()
{
	const String data = FileSystem::getDataPath();
	if (data.empty())
		return String();
	// "/p/data/" -> "/p/"; the root folder is its own parent.
	const String parent = String::pathname(String::trimLast(data, "/"));
	return parent.empty() ? String("/") : parent;
}

String Engine::getBinaryPath()
{
	char buffer[PATH_MAX];
	const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
	if (length <= 0)
	{
		Log::warning("Engine: can't find the executable's folder, using the working folder\n");
		std::error_code error;
		return String::normalizePath(String(std::filesystem::current_path(error).string()) + "/");
	}
	return String::pathname(String(buffer, static_cast<size_t>(length)));
}

String Engine::getShaderCachePath()
{
	return FileSystem::getDataPath();
}

String Engine::getCacheFilePath()
{
	const String folder = getShaderCachePath();
	return folder.empty() ? String() : folder + "orvanta.cache";
}

Engine::BUILD_CONFIG Engine::getBuildConfiguration()
{
	return BUILD_CONFIG_RELEASE;
}

void Engine::iterate()
{
	State &state = State::instance();
	if (!state.running)
		return;
	// Read-backs asked for last iteration reach their callers before anything of this one runs.
	Render::deliverTransfers();
	// The clock is read only for a paced frame: on some machines it costs as much as the frame.
	const int max_fps = state.max_fps ? state.max_fps->load(std::memory_order_relaxed) : 0;
	const long long start = max_fps > 0 ? Time::get() : 0;
	struct DepthGuard
	{
		int &depth;
		explicit DepthGuard(int &d) : depth(d) { ++depth; }
		~DepthGuard() { --depth; }
	} depth(state.frame_depth);
	++state.frame;
	if (state.frame == 1)
		logStartupReport();
	Console::flush();
	if (state.iterating)
	{
		// A frame run from inside a frame (a nested event loop) must not reuse the outer one's list.
		const std::vector<EditorLogic *> logics = state.logics;
		callLogics(logics, state.logics);
	}
	else
	{
		state.iterating = true;
		state.frame_logics.assign(state.logics.begin(), state.logics.end());
		callLogics(state.frame_logics, state.logics);
		state.iterating = false;
	}
	if (!state.running)
		return;
	// After the editor's update: a material prepared since the last frame still counts as being
	// prepared for that update, so even a short preparation is seen.
	Materials::update();
	BakeLighting::update();
	if (state.proxy)
		if (EngineWindow *window = state.proxy->getMainWindow())
			window->renderFrame();
	if (state.auto_quit && state.auto_quit->load(std::memory_order_relaxed) != 0)
		state.done = true;

	if (max_fps <= 0)
		return;
	const long long remaining = start + 1000000 / max_fps - Time::get();
	if (remaining <= 0)
		return;
	if (state.proxy)
		state.proxy->waitForEvents(remaining);
	else
		CustomSystemProxy().waitForEvents(remaining);
}

bool Engine::isIterating() const
{
	return State::instance().frame_depth > 0;
}

long long Engine::getFrame() const
{
	return State::instance().frame;
}

bool Engine::isDone() const
{
	return State::instance().done;
}

void Engine::addEditorLogic(EditorLogic *logic)
{
	State &state = State::instance();
	if (!logic || isRegistered(state.logics, logic))
		return;
	state.logics.push_back(logic);
	logic->init();
}

void Engine::removeEditorLogic(EditorLogic *logic)
{
	State &state = State::instance();
	state.logics.erase(std::remove(state.logics.begin(), state.logics.end(), logic), state.logics.end());
}

const Vector<String> &Engine::getArguments() const
{
	return State::instance().arguments;
}

CustomSystemProxy *Engine::getSystemProxy() const
{
	return State::instance().proxy;
}

} // namespace Orvanta
