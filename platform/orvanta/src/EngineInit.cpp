#include "EngineOptions.h"
#include "ProfilerControl.h"
#include "EngineState.h"
#include "StartupReport.h"
#include "script/BuiltinModules.h"

#include <BuildInfo.h>

#include <Orvanta/BootConfig.h>
#include <Orvanta/Console.h>
#include <Orvanta/Editor.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Game.h>
#include <Orvanta/LoadingScreen.h>
#include <Orvanta/Log.h>
#include <Orvanta/LogFile.h>
#include <Orvanta/ScriptHost.h>
#include <Orvanta/TextureRegistry.h>
#include <Orvanta/Trace.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace Orvanta
{

namespace
{

const char *const default_boot_config = "configs/default.boot";
// The frame pace of a display; the editor's idle engine would otherwise spin a core.
const int default_max_fps = 60;

bool isAbsolute(const std::string &path)
{
	return !path.empty() && path[0] == '/';
}

String currentFolder()
{
	std::error_code error;
	return String(std::filesystem::current_path(error).string());
}

// Absolute, normalised, with a trailing '/'; a relative folder is taken from the working folder.
String absoluteFolder(const std::string &path)
{
	String folder = isAbsolute(path) ? String(path) : String::joinPaths(currentFolder(), String(path));
	folder = String::normalizePath(folder);
	if (!folder.endsWith("/"))
		folder += '/';
	return folder;
}

String stateFolder()
{
	const char *state_home = std::getenv("XDG_STATE_HOME");
	if (state_home && state_home[0] == '/')
		return String::joinPaths(String(state_home), "Orvanta/");
	const char *home = std::getenv("HOME");
	if (home && home[0] == '/')
		return String::joinPaths(String(home), ".local/state/Orvanta/");
	return String();
}

// A relative log file is placed beside the binaries; when that folder is not writable (an
// installed engine) the log goes to the user's state folder instead. Each run starts a new log.
void openLogFile(const std::string &file, const String &binaries)
{
	const String primary = String::normalizePath(
		isAbsolute(file) ? String(file) : String::joinPaths(binaries, String(file)));
	if (LogFile::startNew(primary.get()))
		return;

	const String folder = stateFolder();
	if (!folder.empty())
	{
		const String fallback = String::joinPaths(folder, String::basename(String(file)));
		std::error_code error;
		std::filesystem::create_directories(folder.get(), error);
		if (LogFile::startNew(fallback.get()))
		{
			Log::warning("Engine: can't open the log file \"%s\", logging to \"%s\"\n", primary.get(), fallback.get());
			return;
		}
	}
	Log::warning("Engine: can't open the log file \"%s\"\n", primary.get());
}

bool parseInt(const std::string &text, int &value)
{
	errno = 0;
	char *end = nullptr;
	const long parsed = std::strtol(text.c_str(), &end, 10);
	if (text.empty() || *end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
		return false;
	value = static_cast<int>(parsed);
	return true;
}

void registerConsole(const EngineOptions &options)
{
	// These belong to the stand-alone engine; inside the editor they only say so.
	for (const char *name : {"quit", "editor_quit", "editor_load", "editor_reload"})
	{
		Console::addCommand(name, "not available in this engine", [](int, const char **argv) {
			Log::warning("Console: \"%s\" is not available here\n", argv[0]);
		});
	}
	// Read by the editor's About window, which brackets the build date at the end.
	const std::string version = std::string(build_info::app_version) + " " + build_info::branch + "-" +
		build_info::revision + " " + build_info::build_date;
	Console::setString("engine_version_info", version.c_str());
	Console::setInt("engine_max_fps", default_max_fps);
	TextureRegistry::registerCommand();

	// The editor script installs the modules its tools call ("editor_module VideoGrabber"); a further
	// built-in module is one more addModule here.
	ScriptHost::addModule("VideoGrabber", script::installVideoGrabberModule);
	ScriptHost::addModule("Tracker", script::installTrackerModule);
	Console::addCommand("editor_module", "installs a built-in script module: editor_module <name>",
		[](int argc, const char **argv) {
			if (argc != 2)
			{
				Log::error("Console: usage: editor_module <name>\n");
				return;
			}
			ScriptHost::installModule(argv[1]);
		});

	Console::setInt("show_visualizer", 0);
	Console::setInt("visualizer_fix_flicker", 0);
	int auto_quit = 0;
	if (options.auto_quit && !parseInt(*options.auto_quit, auto_quit))
		Log::warning("Engine: option \"-auto_quit\" needs a number, not \"%s\"; using 0\n", options.auto_quit->c_str());
	Console::setInt("auto_quit", auto_quit);
}

Engine *fail(std::string &init_error, const std::string &reason)
{
	init_error = reason;
	Log::error("%s\n", reason.c_str());
	return nullptr;
}

} // namespace

Engine *Engine_internal_init(int version, CustomSystemProxy *proxy, const char *reserved0, const char *reserved1,
	const char *reserved2, const char *reserved3, const char *reserved4, const char *reserved5, int argc, char **argv)
{
	Engine::State &state = Engine::State::instance();
	if (argc < 0 || !argv)
		argc = 0;
	if (state.running)
		return fail(state.init_error, "Engine is already running");
	state.init_error.clear();

	startStartupReport();
	const EngineOptions options = EngineOptions::parse(argc, argv);
	const String binaries = Engine::getBinaryPath();
	// Opened first, so that a failed start is in the log file too.
	if (options.engine_log)
		openLogFile(*options.engine_log, binaries);

	const String data_path =
		options.data_path ? absoluteFolder(*options.data_path) : absoluteFolder(binaries.str() + "../data/");
	std::error_code error;
	if (!std::filesystem::is_directory(data_path.get(), error))
		return fail(state.init_error, "Data folder \"" + data_path.str() + "\" does not exist");
	FileSystem::setDataPath(data_path.get());

	String command_line = "Engine: command line:";
	for (int i = 1; i < argc; ++i)
		command_line += String(" ") + (argv[i] ? argv[i] : "");
	Log::message("%s\n", command_line.get());
	Log::message("Engine: data path: %s\n", data_path.get());

	LoadingScreen::setMessage("<b>Engine</b> starting LOADING_PROGRESS%");
	LoadingScreen::setProgress(0);
	LoadingScreen::render();

	registerConsole(options);
	BootConfig::reset();
	BootConfig::setPath(options.boot_config ? options.boot_config->c_str() : default_boot_config);
	BootConfig::load();
	if (options.system_script)
		Editor::load(options.system_script->c_str());

	LoadingScreen::setProgress(100);
	LoadingScreen::render();

	state.proxy = proxy;
	state.arguments.clear();
	for (int i = 0; i < argc; ++i)
		state.arguments.append(String(argv[i]));
	state.logics.clear();
	state.auto_quit = &Console::getIntRef("auto_quit");
	state.max_fps = &Console::getIntRef("engine_max_fps");
	state.frame = 0;
	state.done = false;
	state.running = true;
	// Engine time counts from here: tools wait on it while the game logic is off.
	Game::startTime();
	setProfilerEnabled(options.microprofile_enabled && *options.microprofile_enabled == "1");
	Trace::record("engine started");
	return &state.engine;
}

} // namespace Orvanta
