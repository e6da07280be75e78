#include "EngineState.h"
#include "ProfilerControl.h"

#include <Orvanta/Console.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>
#include <Orvanta/Visualizer.h>
#include <Orvanta/World.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace Orvanta
{

namespace
{

bool isRegistered(const std::vector<EditorLogic *> &logics, EditorLogic *logic)
{
	return std::find(logics.begin(), logics.end(), logic) != logics.end();
}

} // namespace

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

	Trace::record("engine shutdown");
	Log::message("Engine: shutdown\n");
	Console::clear();
	FileSystem::setDataPath("");
	World::reset();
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
	++state.frame;
	// A logic may unregister itself or another one during the frame: each call checks first.
	const std::vector<EditorLogic *> logics = state.logics;
	for (EditorLogic *logic : logics)
		if (isRegistered(state.logics, logic))
			logic->update();
	for (EditorLogic *logic : logics)
		if (isRegistered(state.logics, logic))
			logic->postUpdate();
	if (state.running && Console::getInt("auto_quit") != 0)
		state.done = true;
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
