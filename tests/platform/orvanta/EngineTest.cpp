#include "LogCapture.h"
#include "TempFolder.h"

#include <Orvanta/BootConfig.h>
#include <Orvanta/Console.h>
#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/LoadingScreen.h>
#include <Orvanta/Profiler.h>
#include <Orvanta/Trace.h>
#include <Orvanta/WindowManager.h>

#include <QDir>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace Orvanta;

namespace
{

// An argument array as the editor hands it over: argv[0] is the program path.
class Arguments
{
public:
	explicit Arguments(std::vector<std::string> entries) : entries_(std::move(entries))
	{
		entries_.insert(entries_.begin(), "/opt/project/bin/OrvantaEditor");
		for (std::string &entry : entries_)
			pointers_.push_back(&entry[0]);
		pointers_.push_back(nullptr);
	}
	int argc() const { return static_cast<int>(entries_.size()); }
	char **argv() { return pointers_.data(); }

private:
	std::vector<std::string> entries_;
	std::vector<char *> pointers_;
};

Engine *start(std::vector<std::string> entries, CustomSystemProxy *proxy = nullptr)
{
	Arguments arguments(std::move(entries));
	return Engine_internal_init(1, proxy, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, arguments.argc(),
		arguments.argv());
}

std::string binariesFolder()
{
	char buffer[PATH_MAX];
	const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
	const std::string exe(buffer, length > 0 ? static_cast<size_t>(length) : 0);
	return exe.substr(0, exe.rfind('/') + 1);
}

// Records the calls the engine makes on an editor logic, in one list shared by several logics.
class RecordingLogic : public EditorLogic
{
public:
	RecordingLogic(std::string name, std::vector<std::string> &calls) : name_(std::move(name)), calls_(calls) {}
	int init() override { return record("init"); }
	int update() override { return record("update"); }
	int postUpdate() override { return record("postUpdate"); }
	int shutdown() override { return record("shutdown"); }

private:
	int record(const char *what)
	{
		calls_.push_back(name_ + "." + what);
		return 1;
	}
	std::string name_;
	std::vector<std::string> &calls_;
};

// Every test gets its own data folder and leaves no engine running and no log file open.
class EngineTest : public ::testing::Test
{
protected:
	void SetUp() override { QDir().mkpath(folder.file("data")); }
	void TearDown() override
	{
		Engine::shutdown();
		Log::close();
		BootConfig::setPath("configs/default.boot");
		BootConfig::reset();
	}
	std::string dataPath() const { return folder.file("data").toStdString(); }
	std::string logPath() const { return folder.file("engine.log").toStdString(); }

	TempFolder folder;
};

} // namespace

TEST_F(EngineTest, MissingDataFolderFailsWithTheExactReason)
{
	LogCapture capture;
	const std::string missing = folder.file("nowhere").toStdString();
	EXPECT_EQ(start({"-data_path", missing}), nullptr);

	const std::string reason = "Data folder \"" + missing + "/\" does not exist";
	EXPECT_EQ(std::string(Engine::getInitError()), reason);
	EXPECT_TRUE(capture.contains(Log::LEVEL_ERROR, reason + "\n"));
	EXPECT_EQ(Engine::get(), nullptr);
	// Nothing of a running engine was set up.
	EXPECT_FALSE(Console::isVariable("engine_version_info"));
	EXPECT_EQ(FileSystem::getDataPath().str(), "");
}

TEST_F(EngineTest, ReportsItsVersionAndTheProjectFolders)
{
	EXPECT_EQ(std::string(Engine::getVersion()), "3.4.1");
	ASSERT_NE(start({"-data_path", dataPath()}), nullptr);
	EXPECT_EQ(Engine::getDataPath().str(), dataPath() + "/");
	EXPECT_EQ(Engine::getProjectPath().str(), folder.path().toStdString() + "/");
	Engine::shutdown();
	EXPECT_EQ(Engine::getDataPath().str(), "");
	EXPECT_EQ(Engine::getProjectPath().str(), "");

	FileSystem::setDataPath("/data");
	EXPECT_EQ(Engine::getProjectPath().str(), "/");
	FileSystem::setDataPath("");
}

TEST_F(EngineTest, ReportsTheLocationsABuildCopiesFrom)
{
	EXPECT_EQ(Engine::getBinaryPath().str(), binariesFolder());
	EXPECT_EQ(Engine::getShaderCachePath().str(), "");
	EXPECT_EQ(Engine::getCacheFilePath().str(), "");
	ASSERT_NE(start({"-data_path", dataPath()}), nullptr);
	EXPECT_EQ(Engine::getBinaryPath().str(), binariesFolder());
	EXPECT_EQ(Engine::getShaderCachePath().str(), dataPath() + "/");
	EXPECT_EQ(Engine::getCacheFilePath().str(), dataPath() + "/orvanta.cache");
	EXPECT_EQ(Engine::getBuildConfiguration(), Engine::BUILD_CONFIG_RELEASE);
	EXPECT_STREQ(Profiler::getMicroprofileUrl(), "");
	Engine::shutdown();
	EXPECT_EQ(Engine::getCacheFilePath().str(), "");
}

TEST_F(EngineTest, DefaultDataFolderIsBesideTheBinaries)
{
	const std::string expected = binariesFolder() + "../data/";
	const std::string normalized = String::normalizePath(String(expected.c_str())).str();
	if (QDir(QString::fromStdString(normalized)).exists())
		GTEST_SKIP() << "a data folder exists beside the test binary";
	EXPECT_EQ(start({}), nullptr);
	EXPECT_EQ(std::string(Engine::getInitError()), "Data folder \"" + normalized + "\" does not exist");
}

TEST_F(EngineTest, LogFileReceivesTheCommandLineAndDataPath)
{
	Engine *engine = start({"-engine_log", logPath(), "-data_path", dataPath(), "-extern_plugin", "A,B",
		"-dpi_awareness", "-1", "-skip_guidsdb"});
	ASSERT_NE(engine, nullptr) << Engine::getInitError();
	EXPECT_EQ(std::string(Engine::getInitError()), "");

	const QByteArray log = folder.read("engine.log");
	const std::string command_line = "Engine: command line: -engine_log " + logPath() + " -data_path " + dataPath() +
		" -extern_plugin A,B -dpi_awareness -1 -skip_guidsdb\n";
	EXPECT_TRUE(log.contains(QByteArray::fromStdString(command_line))) << log.toStdString();
	EXPECT_TRUE(log.contains(QByteArray::fromStdString("Engine: data path: " + dataPath() + "/\n")));
	EXPECT_EQ(FileSystem::getDataPath().str(), dataPath() + "/");
	EXPECT_EQ(engine->getArguments().size(), 10);

	// The log outlives the engine: the editor goes on logging after shutdown.
	Engine::shutdown();
	Log::message("after the engine\n");
	EXPECT_TRUE(folder.read("engine.log").endsWith("Engine: shutdown\nafter the engine\n"));
}

// The log does not grow across runs: each start begins a new one beside the previous run's.
TEST_F(EngineTest, EachStartBeginsANewLogAndKeepsThePreviousRun)
{
	for (const char *run : {"first run\n", "second run\n", "third run\n"})
	{
		ASSERT_NE(start({"-engine_log", logPath(), "-data_path", dataPath()}), nullptr) << Engine::getInitError();
		Log::message("%s", run);
		Engine::shutdown();
	}
	const QByteArray log = folder.read("engine.log");
	const QByteArray previous = folder.read("engine.old.log");
	EXPECT_TRUE(log.contains("Engine: command line:")) << log.toStdString();
	EXPECT_TRUE(log.contains("third run\n"));
	EXPECT_FALSE(log.contains("second run"));
	EXPECT_TRUE(previous.contains("second run\n"));
	EXPECT_FALSE(previous.contains("first run"));
}

TEST_F(EngineTest, UnwritableLogFolderFallsBackToTheStateFolder)
{
	const char *old_state = std::getenv("XDG_STATE_HOME");
	const std::string saved = old_state ? old_state : "";
	::setenv("XDG_STATE_HOME", folder.file("state").toUtf8().constData(), 1);

	// Relative to the binaries folder, inside a folder that does not exist there.
	LogCapture capture;
	Engine *engine = start({"-engine_log", "no_such_folder_here/engine_fallback.log", "-data_path", dataPath()});
	if (old_state)
		::setenv("XDG_STATE_HOME", saved.c_str(), 1);
	else
		::unsetenv("XDG_STATE_HOME");

	ASSERT_NE(engine, nullptr);
	const std::string fallback = folder.file("state/Orvanta/engine_fallback.log").toStdString();
	EXPECT_EQ(std::string(Log::getPath()), fallback);
	const std::string warning = "Engine: can't open the log file \"" + binariesFolder() +
		"no_such_folder_here/engine_fallback.log\", logging to \"" + fallback + "\"\n";
	EXPECT_TRUE(capture.contains(Log::LEVEL_WARNING, warning));
	EXPECT_TRUE(folder.read("state/Orvanta/engine_fallback.log").contains("Engine: command line:"));
}

TEST_F(EngineTest, OptionsAreMatchedAsTheEditorWritesThem)
{
	const struct
	{
		const char *what;
		std::vector<std::string> options;
		int auto_quit;
		int warnings;
	} cases[] = {
		{"none", {}, 0, 0},
		{"one dash", {"-auto_quit", "1"}, 1, 0},
		{"two dashes", {"--auto_quit", "1"}, 1, 0},
		{"later wins", {"-auto_quit", "1", "-auto_quit", "0"}, 0, 0},
		{"last without value", {"-auto_quit"}, 0, 1},
		{"next option is no value", {"-auto_quit", "-dpi_awareness", "-1"}, 0, 1},
		{"case-sensitive", {"-Auto_quit", "1"}, 0, 0},
		{"no dash", {"auto_quit", "1"}, 0, 0},
		{"not a number", {"-auto_quit", "yes"}, 0, 1},
		{"editor options ignored",
			{"-extern_plugin", "A", "-boot_config_autosave", "0", "-main_window", "0", "-video_offscreen", "1",
				"-vr_app", "null", "-skip_guidsdb", "-auto_quit", "1"},
			1, 0},
	};
	for (const auto &c : cases)
	{
		std::vector<std::string> options = c.options;
		options.insert(options.begin(), {"-data_path", dataPath()});
		LogCapture capture;
		Engine *engine = start(options);

		ASSERT_NE(engine, nullptr) << c.what << ": " << Engine::getInitError();
		EXPECT_EQ(Console::getInt("auto_quit"), c.auto_quit) << c.what;
		EXPECT_EQ(capture.count(Log::LEVEL_WARNING, "Engine: option"), c.warnings) << c.what;
		Engine::shutdown();
	}
}

TEST_F(EngineTest, AutoQuitEndsTheEngineAfterOneFrame)
{
	Engine *engine = start({"-data_path", dataPath(), "-auto_quit", "1"});
	ASSERT_NE(engine, nullptr);
	EXPECT_EQ(Console::getInt("auto_quit"), 1);
	EXPECT_FALSE(engine->isDone());
	engine->iterate();
	EXPECT_TRUE(engine->isDone());
	EXPECT_EQ(engine->getFrame(), 1);
}

TEST_F(EngineTest, WithoutAutoQuitTheEngineKeepsRunning)
{
	Engine *engine = start({"-data_path", dataPath()});
	ASSERT_NE(engine, nullptr);
	for (int i = 0; i < 3; ++i)
		engine->iterate();
	EXPECT_FALSE(engine->isDone());
	EXPECT_EQ(engine->getFrame(), 3);
}

TEST_F(EngineTest, EditorLogicsRunOncePerFrameInRegistrationOrder)
{
	std::vector<std::string> calls;
	RecordingLogic first("first", calls);
	RecordingLogic second("second", calls);
	Engine *engine = start({"-data_path", dataPath()});
	ASSERT_NE(engine, nullptr);
	engine->addEditorLogic(&first);
	engine->addEditorLogic(&second);
	engine->addEditorLogic(&first); // already there
	engine->iterate();
	EXPECT_EQ(calls, (std::vector<std::string>{"first.init", "second.init", "first.update", "second.update",
						 "first.postUpdate", "second.postUpdate"}));

	calls.clear();
	engine->removeEditorLogic(&first);
	engine->iterate();
	EXPECT_EQ(calls, (std::vector<std::string>{"second.update", "second.postUpdate"}));

	calls.clear();
	Engine::shutdown();
	EXPECT_EQ(calls, (std::vector<std::string>{"second.shutdown"}));
	Engine::shutdown(); // safe when no longer running
	EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EngineTest, LogicRemovedDuringAFrameIsNotCalledAgain)
{
	class Remover : public EditorLogic
	{
	public:
		EditorLogic *victim = nullptr;
		int update() override
		{
			Engine::get()->removeEditorLogic(victim);
			delete victim; // the editor may destroy what it unregisters
			return 1;
		}
	};
	std::vector<std::string> calls;
	Remover remover;
	remover.victim = new RecordingLogic("victim", calls);
	Engine *engine = start({"-data_path", dataPath()});
	ASSERT_NE(engine, nullptr);
	engine->addEditorLogic(&remover);
	engine->addEditorLogic(remover.victim);
	engine->iterate(); // ASan reports a call into the deleted logic
	EXPECT_EQ(calls, (std::vector<std::string>{"victim.init"}));
	Engine::shutdown(); // before the remover goes out of scope
}

// A tool runs frames of its own from inside one (its slot runs in the frame's wait): each inner
// frame runs whole, and the engine says it is in a frame all the while, waits included.
TEST_F(EngineTest, FramesRunFromInsideAFrame)
{
	class Nesting : public EditorLogic
	{
	public:
		int nested = 0;
		int updates = 0;
		std::vector<bool> iterating_in_wait;
		int update() override
		{
			++updates;
			if (nested > 0)
			{
				const int frames = nested;
				nested = 0;
				for (int i = 0; i < frames; ++i)
					Engine::get()->iterate();
			}
			return 1;
		}
	};
	class Proxy : public CustomSystemProxy
	{
	public:
		std::vector<bool> *seen = nullptr;
		void waitForEvents(long long) override { seen->push_back(Engine::get()->isIterating()); }
	};
	Nesting logic;
	Proxy proxy;
	proxy.seen = &logic.iterating_in_wait;
	Engine *engine = start({"-data_path", dataPath()}, &proxy);
	ASSERT_NE(engine, nullptr);
	engine->addEditorLogic(&logic);
	Console::setInt("engine_max_fps", 1); // every frame waits
	EXPECT_FALSE(engine->isIterating());
	logic.nested = 30;
	engine->iterate();
	EXPECT_FALSE(engine->isIterating());
	EXPECT_EQ(engine->getFrame(), 31);
	EXPECT_EQ(logic.updates, 31) << "each inner frame runs the logics";
	EXPECT_EQ(logic.iterating_in_wait, std::vector<bool>(31, true));
	engine->iterate();
	EXPECT_EQ(engine->getFrame(), 32);
	Engine::shutdown();
}

TEST_F(EngineTest, LoadingScreenIsRenderedWhileTheEngineStarts)
{
	std::vector<std::pair<std::string, int>> renders;
	const int id = LoadingScreen::getEventRenderBegin().connect([&renders] {
		const char *message = LoadingScreen::getMessage();
		renders.emplace_back(message ? message : "(null)", LoadingScreen::getProgress());
	});
	Engine *engine = start({"-data_path", dataPath()});
	LoadingScreen::getEventRenderBegin().disconnect(id);
	ASSERT_NE(engine, nullptr);
	const std::string message = "<b>Engine</b> starting LOADING_PROGRESS%";
	EXPECT_EQ(renders, (std::vector<std::pair<std::string, int>>{{message, 0}, {message, 100}}));
}

TEST_F(EngineTest, RestartsAfterShutdownAndRefusesASecondEngine)
{
	Trace::setEnabled(true);
	Trace::take();
	for (int round = 0; round < 3; ++round)
	{
		Engine *engine = start({"-data_path", dataPath(), "-microprofile_enabled", "1"});
		ASSERT_NE(engine, nullptr) << "round " << round;
		EXPECT_EQ(Engine::get(), engine);
		EXPECT_TRUE(Console::isVariable("engine_version_info"));
		EXPECT_TRUE(Profiler::isInitialized());

		LogCapture capture;
		EXPECT_EQ(start({"-data_path", dataPath()}), nullptr);
		EXPECT_EQ(std::string(Engine::getInitError()), "Engine is already running");
		EXPECT_TRUE(capture.contains(Log::LEVEL_ERROR, "Engine is already running\n"));
		EXPECT_EQ(Engine::get(), engine);

		Engine::shutdown();
		EXPECT_EQ(Engine::get(), nullptr);
		EXPECT_FALSE(Profiler::isInitialized());
		EXPECT_TRUE(Console::getCommandNames().empty());
		EXPECT_EQ(FileSystem::getDataPath().str(), "");
	}
	Trace::setEnabled(false);
	const Vector<String> expected = {"engine started", "engine shutdown", "engine started", "engine shutdown",
		"engine started", "engine shutdown"};
	EXPECT_EQ(Trace::take(), expected);
}

TEST_F(EngineTest, ConsoleHoldsTheEngineCommandsAndVariables)
{
	ASSERT_NE(start({"-data_path", dataPath()}), nullptr);
	EXPECT_EQ(Console::getCommandNames(),
		(Vector<String>{"editor_load", "editor_module", "editor_quit", "editor_reload", "quit",
			"render_streaming_textures_list"}));
	EXPECT_EQ(Console::getVariableNames(), (Vector<String>{"auto_quit", "engine_max_fps", "engine_version_info",
											   "show_visualizer", "visualizer_fix_flicker"}));
	EXPECT_EQ(Console::getInt("engine_max_fps"), 60);
	// The build's version, branch and revision, then the build date ("Mmm dd yyyy") as the last
	// eleven characters, which the editor's About window brackets.
	const std::string version = Console::getString("engine_version_info").str();
	EXPECT_EQ(version.rfind("3.4.0.2 ver-3.4.1-7a3c90e4 ", 0), 0u) << version;
	EXPECT_TRUE(std::regex_search(version, std::regex(" [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4}$"))) << version;

	LogCapture capture;
	EXPECT_TRUE(Console::run("engine_version_info"));
	EXPECT_TRUE(Console::run("quit"));
	ASSERT_EQ(capture.lines().size(), 2u);
	EXPECT_EQ(capture.lines()[0], LogCapture::Line(Log::LEVEL_MESSAGE, "engine_version_info = " + version + "\n"));
	EXPECT_EQ(capture.lines()[1].first, Log::LEVEL_WARNING);
}

// Records the waits the engine asks for instead of waiting.
class WaitRecorder : public CustomSystemProxy
{
public:
	void waitForEvents(long long timeout_us) override { waits.push_back(timeout_us); }
	std::vector<long long> waits;
};

TEST_F(EngineTest, EachFrameWaitsOutTheRestOfItsTimeAtTheConsolesRate)
{
	struct Case
	{
		const char *what;
		const char *max_fps; // as typed into the console; nullptr keeps the default
		long long longest_wait; // microseconds; 0: no wait at all
	};
	const Case cases[] = {
		{"default, a 60 Hz display", nullptr, 16666},
		{"30 frames a second", "30", 33333},
		{"1000 frames a second", "1000", 1000},
		{"limit lifted", "0", 0},
		{"negative lifts it too", "-5", 0},
	};
	for (const Case &c : cases)
	{
		WaitRecorder proxy;
		Engine *engine = start({"-data_path", dataPath()}, &proxy);
		ASSERT_NE(engine, nullptr) << c.what;
		if (c.max_fps)
			ASSERT_TRUE(Console::run((std::string("engine_max_fps ") + c.max_fps).c_str())) << c.what;
		for (int i = 0; i < 3; ++i)
			engine->iterate();
		EXPECT_EQ(engine->getFrame(), 3) << c.what;
		if (c.longest_wait == 0)
			EXPECT_TRUE(proxy.waits.empty()) << c.what;
		else
		{
			ASSERT_EQ(proxy.waits.size(), 3u) << c.what;
			for (long long wait : proxy.waits)
			{
				EXPECT_LE(wait, c.longest_wait) << c.what;
				EXPECT_GT(wait, 0) << c.what;
			}
		}
		Engine::shutdown();
	}
}

TEST_F(EngineTest, AFrameWithoutAProxySleepsOutItsTime)
{
	Engine *engine = start({"-data_path", dataPath()});
	ASSERT_NE(engine, nullptr);
	ASSERT_TRUE(Console::run("engine_max_fps 50"));
	const auto begin = std::chrono::steady_clock::now();
	for (int i = 0; i < 3; ++i)
		engine->iterate();
	const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
	EXPECT_GE(spent.count(), 3 * 20 - 3);
}

TEST_F(EngineTest, BootConfigAndSystemScriptComeFromTheDataFolder)
{
	folder.write("data/configs/editor.boot", "video_width=800\n");
	folder.write("data/core/orvanta.osc", "show_visualizer 1\n");
	ASSERT_NE(start({"-data_path", dataPath(), "-boot_config", "configs/editor.boot", "-system_script",
				  "core/orvanta.osc"}),
		nullptr);
	EXPECT_EQ(BootConfig::getPath().str(), "configs/editor.boot");
	EXPECT_EQ(BootConfig::getInt("video_width"), 800);
	EXPECT_EQ(BootConfig::getInt("video_height"), 900);
	EXPECT_EQ(Console::getInt("show_visualizer"), 1);
}

TEST_F(EngineTest, MissingBootConfigAndScriptOnlyWarn)
{
	BootConfig::setInt("video_width", 5);
	LogCapture capture;
	ASSERT_NE(start({"-data_path", dataPath(), "-system_script", "core/missing.osc"}), nullptr);
	EXPECT_EQ(BootConfig::getPath().str(), "configs/default.boot");
	EXPECT_EQ(BootConfig::getInt("video_width"), 1600); // the engine's defaults
	EXPECT_TRUE(capture.contains(Log::LEVEL_WARNING, "Editor::load(): can't open \"core/missing.osc\"\n"));
	EXPECT_EQ(capture.count(Log::LEVEL_WARNING), 2);
}

TEST_F(EngineTest, ProfilerRunsOnlyWhenAskedFor)
{
	ASSERT_NE(start({"-data_path", dataPath()}), nullptr);
	EXPECT_FALSE(Profiler::isInitialized());
	EXPECT_EQ(Profiler::beginMicro("off", false), -1);
	Engine::shutdown();
	ASSERT_NE(start({"-data_path", dataPath(), "-microprofile_enabled", "0"}), nullptr);
	EXPECT_FALSE(Profiler::isInitialized());
}

TEST_F(EngineTest, ProfilerMarkersOnlyWhileRunning)
{
	EXPECT_EQ(Profiler::beginMicro("before", false), -1);
	ASSERT_NE(start({"-data_path", dataPath(), "-microprofile_enabled", "1"}), nullptr);
	const int first = Profiler::beginMicro("a", false);
	const int second = Profiler::beginMicro("b", false);
	EXPECT_GE(first, 0);
	EXPECT_GT(second, first);
	Profiler::endMicro(second);
	Profiler::endMicro(first);
	Profiler::endMicro(first); // closing twice is harmless
}

TEST_F(EngineTest, KeepsTheSystemProxy)
{
	CustomSystemProxy proxy;
	Engine *engine = start({"-data_path", dataPath()}, &proxy);
	ASSERT_NE(engine, nullptr);
	EXPECT_EQ(engine->getSystemProxy(), &proxy);
}

namespace
{

// A host's window for the engine, counting the frames it is asked to draw.
class CountingWindow : public EngineWindow
{
public:
	void renderFrame() override { ++frames; }
	int frames = 0;
};

class WindowProxy : public CustomSystemProxy
{
public:
	EngineWindow *getMainWindow() override { return window; }
	EngineWindow *window = nullptr;
};

} // namespace

TEST_F(EngineTest, TheMainWindowIsTheProxysAndDrawsOncePerFrame)
{
	CountingWindow window;
	WindowProxy proxy;
	proxy.window = &window;
	EXPECT_EQ(WindowManager::getMainWindow(), nullptr) << "no engine";

	Engine *engine = start({"-data_path", dataPath()}, &proxy);
	ASSERT_NE(engine, nullptr);
	ASSERT_TRUE(Console::run("engine_max_fps 0"));
	EXPECT_EQ(WindowManager::getMainWindow(), &window);
	engine->iterate();
	engine->iterate();
	EXPECT_EQ(window.frames, 2);

	proxy.window = nullptr; // a host that gives none: frames run without it
	EXPECT_EQ(WindowManager::getMainWindow(), nullptr);
	engine->iterate();
	EXPECT_EQ(window.frames, 2);

	proxy.window = &window;
	Engine::shutdown();
	EXPECT_EQ(WindowManager::getMainWindow(), nullptr) << "the engine ended";

	// A plain proxy gives no window.
	CustomSystemProxy plain;
	ASSERT_NE(start({"-data_path", dataPath()}, &plain), nullptr);
	EXPECT_EQ(WindowManager::getMainWindow(), nullptr);
}
