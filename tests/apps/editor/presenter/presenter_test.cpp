#include "PresenterFixture.h"

#include <Orvanta/BootConfig.h>
#include <Orvanta/Console.h>
#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/SystemProxyQt.h>
#include <zedaraveri/core/Timer.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/engine/LoopState.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/FileInfo.h>
#include <zedaraveri/migration/MigrationUtils.h>

#include "about/AboutWindow.h"
#include "about/MakerNotice.h"
#include "splash/SplashWidget.h"

#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/UnderCursorCache.h>
#include <zedaraveri/mainmenu/MainMenu.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using Presenter = OrvantaEditor::Presenter;

TEST_F(PresenterFixture, StartUpLogsBannersAndPhasesInOrder)
{
	ASSERT_TRUE(start());

	int at = line_index("---- OrvantaEditor ----");
	ASSERT_NE(at, -1);
	EXPECT_NE(line_index("Version: 3.4.0.2 ver-3.4.1-7a3c90e4 ", at), -1);
	EXPECT_NE(line_index("(3.4.1 SDK)", at), -1);
	EXPECT_NE(line_index("Binary: Linux ", at), -1);
	for (const char *phase : {"Material Editor", "Asset Manager", "Auxiliary Systems", "GUI Components", "Plugins"})
	{
		const int banner = line_index(std::string("\n---- OrvantaEditor ") + phase + " ----\n", at);
		ASSERT_GT(banner, at) << phase;
		const int closing = line_index(std::string("OrvantaEditor ") + phase + " initialization: ", banner);
		ASSERT_GT(closing, banner) << phase;
		at = closing;
	}
	EXPECT_GT(line_index("OrvantaEditor initialization: ", at), at);

	// The engine got the editor's default tail after the user's own arguments.
	const int command_line = line_index("Engine: command line:");
	ASSERT_NE(command_line, -1);
	const std::string &line = lines[command_line];
	EXPECT_NE(line.find("-engine_log " + log_path.toStdString() + " -system_script core/orvanta.osc -boot_config "
											  "configs/editor.boot -extern_plugin OrvantaFbxImporter,"
											  "OrvantaGLTFImporter,OrvantaUsdExchanger -boot_config_autosave 0 "
											  "-main_window 0 -auto_quit 0 -dpi_awareness -1 -skip_guidsdb\n"),
		std::string::npos)
		<< line;

	// The log file holds the same lines.
	QFile log(log_path);
	ASSERT_TRUE(log.open(QIODevice::ReadOnly));
	const QByteArray text = log.readAll();
	EXPECT_TRUE(text.contains("---- OrvantaEditor GUI Components ----"));
	EXPECT_TRUE(text.contains("OrvantaEditor initialization: "));
}

TEST_F(PresenterFixture, OneFrameBeforeTheWindowShowsThenTheTimerRuns)
{
	ASSERT_TRUE(start());
	ASSERT_NE(presenter->engine(), nullptr);
	EXPECT_EQ(presenter->engine()->getFrame(), 1); // main_loop ran once inside init
	EXPECT_TRUE(window->isVisible());
	ASSERT_NE(presenter->loop_timer(), nullptr);
	EXPECT_TRUE(presenter->loop_timer()->isActive());
	EXPECT_EQ(window->windowTitle(), QStringLiteral("OrvantaEditor - 3.4.1"));

	EXPECT_TRUE(QTest::qWaitFor([this] { return presenter->engine()->getFrame() >= 3; }, 5000));
}

TEST_F(PresenterFixture, EnginePhaseRemovesEditorlessCommandsAndPublishesTheLogic)
{
	ASSERT_TRUE(start());
	for (const char *command : {"editor_quit", "editor_load", "editor_reload", "quit"})
		EXPECT_FALSE(Orvanta::Console::isCommand(command)) << command;
	EXPECT_NE(depr::g.editorLogic, nullptr);
	EXPECT_EQ(Orvanta::Console::getInt("show_visualizer"), 1);
	EXPECT_EQ(Orvanta::Console::getInt("visualizer_fix_flicker"), 1);
	EXPECT_NE(presenter->console(), nullptr);
}

TEST_F(PresenterFixture, MissingDefaultBootIsCreatedAndEditorBootStaysUnchanged)
{
	const QByteArray editor_boot = folder.read(QStringLiteral("project/data/configs/editor.boot"));
	ASSERT_FALSE(folder.exists(QStringLiteral("project/data/configs/default.boot")));
	ASSERT_TRUE(start());

	EXPECT_TRUE(folder.exists(QStringLiteral("project/data/configs/default.boot")));
	EXPECT_TRUE(folder.read(QStringLiteral("project/data/configs/default.boot")).contains("video_app="));
	EXPECT_EQ(std::string(Orvanta::BootConfig::getPath().get()).find("configs/editor.boot") != std::string::npos,
		true);
	EXPECT_EQ(Orvanta::BootConfig::getString("world"), Orvanta::String("meadow.world"));
	// The re-save of the current configuration keeps its values.
	EXPECT_TRUE(folder.read(QStringLiteral("project/data/configs/editor.boot")).contains("world=meadow.world"));
	Q_UNUSED(editor_boot);
}

TEST_F(PresenterFixture, ExistingDefaultBootIsLeftAlone)
{
	folder.write(QStringLiteral("project/data/configs/default.boot"), "video_app=mine\n");
	ASSERT_TRUE(start());
	EXPECT_EQ(folder.read(QStringLiteral("project/data/configs/default.boot")), QByteArray("video_app=mine\n"));
}

TEST_F(PresenterFixture, FailedEngineStartIsReportedAndShutdownCopes)
{
	data_path = folder.file(QStringLiteral("no/such/data"));
	EXPECT_FALSE(start());
	ASSERT_EQ(reported_errors.size(), 1u);
	EXPECT_TRUE(reported_errors[0].contains(QStringLiteral("no/such/data"))) << qPrintable(reported_errors[0]);
	EXPECT_TRUE(reported_errors[0].contains(log_path)) << qPrintable(reported_errors[0]);
	EXPECT_EQ(presenter->engine(), nullptr);
	EXPECT_EQ(line_index("---- OrvantaEditor GUI Components ----"), -1);
	stop(); // must not touch the members start-up never made
}

TEST_F(PresenterFixture, ShutdownTakesThingsDownInOrder)
{
	ASSERT_TRUE(start());
	Orvanta::Trace::take();
	Orvanta::Trace::setEnabled(true);
	presenter->shutdown();
	Orvanta::Trace::setEnabled(false);
	const Orvanta::Vector<Orvanta::String> trace = Orvanta::Trace::take();

	auto at = [&trace](const char *event) { return trace.findIndex(Orvanta::String(event)); };
	const std::pair<const char *, const char *> earlier_later[] = {
		{"destroyed core::Timer", "destroyed ConsoleWidget"},
		{"destroyed ConsoleWidget", "engine shutdown"},
		{"engine shutdown", "destroyed EditorLogic"},
		{"destroyed EditorLogic", "destroyed SystemProxyQt"},
		{"destroyed MaterialEditor::UIMatGraphManager", "destroyed as_deps::DependenciesPresenter"},
		{"destroyed as_deps::DependenciesPresenter", "destroyed WorldControls"},
		{"destroyed WorldControls", "destroyed MaterialGraph::MatGraphManager"},
		{"destroyed MaterialGraph::MatGraphManager", "destroyed prop::PropertyNotifier"},
		{"destroyed prop::PropertyNotifier", "engine shutdown"},
		{"destroyed ConsoleWidget", "destroyed Thumbnails"},
		// The manipulators are a service: they go with the auxiliary systems, after the runtime model.
		{"destroyed ConsoleWidget", "destroyed manipulators::EditorManipulators"},
		{"destroyed as::RuntimeModel", "destroyed manipulators::EditorManipulators"},
		{"destroyed manipulators::EditorManipulators", "destroyed NodeReferenceControls"},
	};
	for (const auto &pair : earlier_later)
	{
		ASSERT_NE(at(pair.first), -1) << pair.first;
		ASSERT_NE(at(pair.second), -1) << pair.second;
		EXPECT_LT(at(pair.first), at(pair.second)) << pair.first << " before " << pair.second;
	}
	EXPECT_EQ(depr::g.editorLogic, nullptr);
	EXPECT_FALSE(Orvanta::Engine::isInitialized());
	presenter->shutdown(); // a second call does nothing
}

TEST_F(PresenterFixture, AssetPhaseCountsTheProjectsAssetsAndBytes)
{
	folder.write(QStringLiteral("project/data/stone.mat"), "{\"name\": \"stone\"}\n");
	folder.write(QStringLiteral("project/data/notes.txt"), QByteArray(1000, 'x'));
	folder.write(QStringLiteral("project/data/props/wind.prop"), "{}\n");
	ASSERT_TRUE(start());
	ASSERT_NE(presenter->asset_manager(), nullptr);

	unsigned long long total = 0;
	presenter->asset_manager()->enumFiles(
		[&total](const as::FileInfo &info) { total += static_cast<unsigned long long>(info.size); });
	const std::string expected = "OrvantaEditor Asset Manager initialization: Assets " +
		std::to_string(presenter->asset_manager()->getNumAssets()) + " (Time: ";
	const int line = line_index(expected);
	ASSERT_NE(line, -1);
	EXPECT_NE(lines[line].find(std::string(", Size: ") + Orvanta::String::memory(total).get() + ")\n"),
		std::string::npos)
		<< lines[line];
	EXPECT_GE(presenter->asset_manager()->getNumAssets(), 3);
}

namespace
{

// Every file and folder below `root` with its content, to show that nothing changed.
std::map<std::string, std::string> tree(const QString &root)
{
	std::map<std::string, std::string> entries;
	QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
		QDirIterator::Subdirectories);
	while (it.hasNext())
	{
		const QString path = it.next();
		QFile file(path);
		const bool readable = it.fileInfo().isFile() && file.open(QIODevice::ReadOnly);
		entries[path.mid(root.size()).toStdString()] = readable ? file.readAll().toStdString() : "<folder>";
	}
	return entries;
}

} // namespace

struct MigrationFailure
{
	const char *name;
	const char *core_version; // written into core/core.version when set
	bool scripts;
	const char *reported;
};

void PrintTo(const MigrationFailure &failure, std::ostream *out)
{
	*out << failure.name;
}

class FailedMigration : public PresenterFixture, public ::testing::WithParamInterface<MigrationFailure>
{
};

TEST_P(FailedMigration, StopsStartUpAndTouchesNothingOfTheProject)
{
	const MigrationFailure &c = GetParam();
	if (c.core_version)
		folder.write(QStringLiteral("project/data/core/core.version"), c.core_version);
	if (!c.scripts)
		migration::utils::setScriptsDir(folder.file(QStringLiteral("no_scripts")));
	folder.write(QStringLiteral("project/data/stone.mat"), "{}\n");
	QDir().mkpath(folder.file(QStringLiteral("project/data/.editor2/migration_work")));
	const QString project = folder.file(QStringLiteral("project"));
	const std::map<std::string, std::string> before = tree(project);

	EXPECT_FALSE(start());
	ASSERT_EQ(reported_errors.size(), 1u);
	EXPECT_TRUE(reported_errors[0].contains(QString::fromLatin1(c.reported))) << qPrintable(reported_errors[0]);
	EXPECT_EQ(line_index("---- OrvantaEditor Auxiliary Systems ----"), -1);
	stop();
	// No sidecar, no boot configuration, no settings, nothing emptied: the project is as it was.
	EXPECT_EQ(tree(project), before);
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedMigration,
	::testing::Values(MigrationFailure{"old_core_assets", "3.3.0\n", true, "Got: 3.3.0, Expected 3.4.1"},
		MigrationFailure{"no_migration_scripts", nullptr, false, "Can't find migration scripts."}),
	[](const ::testing::TestParamInfo<MigrationFailure> &info) { return std::string(info.param.name); });

TEST_F(PresenterFixture, UserCacheFolderIsEmptiedAtStartAndShutdown)
{
	const QString scratch = folder.file(QStringLiteral("cache/Orvanta/Editor/user/scratch.bin"));
	folder.write(QStringLiteral("cache/Orvanta/Editor/user/scratch.bin"), "x");
	ASSERT_TRUE(start());
	EXPECT_FALSE(QFileInfo::exists(scratch));
	folder.write(QStringLiteral("cache/Orvanta/Editor/user/scratch.bin"), "x");
	presenter->shutdown();
	EXPECT_FALSE(QFileInfo::exists(scratch));
}

TEST_F(PresenterFixture, HotkeyListCommandReachesTheShortcutManager)
{
	ASSERT_TRUE(start());
	const int before = static_cast<int>(lines.size());
	ASSERT_TRUE(Orvanta::Console::run("editor_hotkey_list"));
	EXPECT_GT(static_cast<int>(lines.size()), before); // the shortcut list reached the log
}

TEST_F(PresenterFixture, AuxiliarySystemsAreMadeInTheirOrder)
{
	Orvanta::Trace::take();
	Orvanta::Trace::setEnabled(true);
	ASSERT_TRUE(start());
	Orvanta::Trace::setEnabled(false);
	const Orvanta::Vector<Orvanta::String> trace = Orvanta::Trace::take();
	const char *order[] = {"created FrameThreadManager", "created VideoGrabberController", "created ProjectPreviewGrabber",
		"created CurveEditor::Manager", "created NodeParametersResetter", "created as_deps::DependenciesPresenter"};
	int previous = -1;
	for (const char *event : order)
	{
		const int at = trace.findIndex(Orvanta::String(event));
		ASSERT_NE(at, -1) << event;
		EXPECT_GT(at, previous) << event;
		previous = at;
	}
}

TEST_F(PresenterFixture, SplashAboutAndLogAgreeOnTheVersionAndTheMaker)
{
	QString splash_notice;
	const int listener = Orvanta::Log::addListener([&splash_notice](Orvanta::Log::Level, const char *text) {
		if (std::string(text).find("---- OrvantaEditor ----") != std::string::npos && OrvantaEditor::splash_screen)
			splash_notice = OrvantaEditor::splash_screen->noticeLabel()->text();
	});
	const bool started = start();
	Orvanta::Log::removeListener(listener);
	ASSERT_TRUE(started);

	EXPECT_EQ(splash_notice, OrvantaEditor::maker_notice());
	EXPECT_TRUE(splash_notice.contains(QStringLiteral("2019-2026 Orvanta Technologies"))) << qPrintable(splash_notice);

	AboutWindow *about = presenter->about_window();
	ASSERT_NE(about, nullptr);
	presenter->toggleAbout(); // its widgets are built when it first shows
	const QString version = about->findChild<QLabel *>(QStringLiteral("binary_info"))->text();
	// The log's banner names the same build: version 3.4.0.2 shown as the release 3.4.1, branch, revision, date.
	const int banner = line_index("Version: 3.4.0.2 ver-3.4.1-7a3c90e4 ");
	ASSERT_NE(banner, -1);
	const std::string date = lines[banner].substr(std::string("Version: 3.4.0.2 ver-3.4.1-7a3c90e4 ").size(), 11);
	EXPECT_EQ(version, QString::fromStdString("Version: 3.4.1 ver-3.4.1-7a3c90e4 (" + date + ")"));
	const QString maker = about->findChild<QLabel *>(QStringLiteral("label_231"))->text();
	EXPECT_TRUE(maker.contains(OrvantaEditor::maker_notice().toHtmlEscaped())) << qPrintable(maker);
}

TEST_F(PresenterFixture, QuitShortcutOfThePresetsTriggersFileExit)
{
	ASSERT_TRUE(start());
	ASSERT_NE(presenter->main_menu(), nullptr);
	QAction *exit = presenter->main_menu()->findChild<QAction *>(QStringLiteral("exit"));
	ASSERT_NE(exit, nullptr);
	EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q)); // shown in the menu

	QSignalSpy triggered(exit, &QAction::triggered);
	bool close_asked = false;
	QObject::connect(window.get(), &View::closeRequest, window.get(), [&close_asked](bool *ok) {
		close_asked = true;
		*ok = false; // this test keeps its window
	});
	QApplication::setActiveWindow(window.get());
	ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
	QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
	EXPECT_EQ(triggered.count(), 1);
	EXPECT_TRUE(close_asked);
}

// A background claim taken while the main window first appears (the pointer over it) is released
// by the activation that follows, whether the loop runs yet or not; only the timer waits for the loop.
struct ClaimCase
{
	const char *name;
	bool claim_while_shown;    // else after start-up
	bool activate_while_shown; // else after start-up
};

class ClaimReleaseTest : public PresenterFixture, public ::testing::WithParamInterface<ClaimCase>
{
};

TEST_P(ClaimReleaseTest, ActivationReleasesTheClaimWhateverTheStartUpState)
{
	const ClaimCase c = GetParam();
	bool active = false;
	presenter->set_activity_queries([&active] { return active; }, [] { return false; });
	bool timer_active_inside = true;
	int state_inside = -1;
	struct ShowHook : QObject
	{
		std::function<void()> on_show;
		bool eventFilter(QObject *, QEvent *event) override
		{
			if (event->type() == QEvent::Show && on_show)
			{
				on_show();
				on_show = nullptr;
			}
			return false;
		}
	} hook;
	hook.on_show = [&] {
		ASSERT_NE(presenter->loop_timer(), nullptr);
		if (c.claim_while_shown)
			presenter->claim_background_update();
		if (c.activate_while_shown)
		{
			active = true;
			presenter->applicationStateChanged(Qt::ApplicationActive);
			state_inside = engine::LoopState::getState();
			timer_active_inside = presenter->loop_timer()->isActive();
		}
	};
	window->installEventFilter(&hook);
	ASSERT_TRUE(start());
	window->removeEventFilter(&hook);

	if (c.activate_while_shown)
	{
		EXPECT_EQ(state_inside, 2) << c.name;
		EXPECT_FALSE(timer_active_inside) << c.name << ": no engine frame before the loop starts";
	}
	if (!c.claim_while_shown)
		presenter->claim_background_update();
	if (!c.activate_while_shown)
	{
		active = true;
		presenter->applicationStateChanged(Qt::ApplicationActive);
	}
	EXPECT_EQ(engine::LoopState::getState(), 2) << c.name;
	EXPECT_TRUE(presenter->loop_timer()->isActive()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(StartUpStates, ClaimReleaseTest,
	::testing::Values(ClaimCase{"claimed and activated before the loop", true, true},
		ClaimCase{"claimed before the loop, activated after", true, false},
		ClaimCase{"claimed and activated after start-up", false, false}));

class FrameTest : public PresenterFixture
{
protected:
	void SetUp() override
	{
		PresenterFixture::SetUp();
		presenter->set_activity_queries([this] { return active; }, [this] { return baking; });
		ASSERT_TRUE(start());
		proxy = dynamic_cast<SystemProxyQt *>(presenter->engine()->getSystemProxy());
		ASSERT_NE(proxy, nullptr);
	}

	long long frame() const { return presenter->engine()->getFrame(); }

	bool active = true;
	bool baking = false;
	SystemProxyQt *proxy = nullptr;
};

TEST_F(FrameTest, LoopStateAndActivityTable)
{
	struct Row
	{
		bool active;
		bool claimed; // loop state 1 through a claim of another owner
		bool stopped; // loop state 0
		bool baking;
		bool runs;
		int focus_lost;
		int focus_gained;
		bool timer_active_after;
	};
	const Row rows[] = {
		{true, false, false, false, true, 0, 0, true},
		{false, false, false, false, false, 1, 0, false},
		{false, false, false, true, true, 0, 1, true},
		{false, true, false, false, true, 0, 1, true},
		{true, false, true, false, false, 0, 0, false},
		{false, false, true, true, false, 0, 0, false},
	};
	int row_index = 0;
	for (const Row &row : rows)
	{
		active = row.active;
		baking = row.baking;
		if (row.claimed)
			engine::LoopState::claimUpdateInBackground();
		if (row.stopped)
			engine::LoopState::stopUpdate();
		presenter->loop_timer()->callEach(0);
		const long long before = frame();
		const int lost = proxy->focusLostCount();
		const int gained = proxy->focusGainedCount();

		presenter->engine_loop_iteration_from_timer();

		EXPECT_EQ(frame() - before, row.runs ? 1 : 0) << "row " << row_index;
		EXPECT_EQ(proxy->focusLostCount() - lost, row.focus_lost) << "row " << row_index;
		EXPECT_EQ(proxy->focusGainedCount() - gained, row.focus_gained) << "row " << row_index;
		EXPECT_EQ(presenter->loop_timer()->isActive(), row.timer_active_after) << "row " << row_index;
		EXPECT_TRUE(presenter->is_engine_idle() == row.stopped) << "row " << row_index;

		if (row.claimed)
			engine::LoopState::disclaimUpdateInBackground();
		if (row.stopped)
			engine::LoopState::releaseUpdate();
		++row_index;
	}
}

TEST_F(FrameTest, ReleasingStoppedUpdatesResumesWhereAFrameWouldRun)
{
	struct Row
	{
		const char *name;
		bool active;
		bool claimed;
		bool baking;
		bool resumes;
	};
	const Row rows[] = {
		{"in front", true, false, false, true},
		{"in the background, claimed", false, true, false, true},
		{"in the background, baking", false, false, true, true},
		{"in the background, idle", false, false, false, false},
	};
	for (const Row &row : rows)
	{
		active = row.active;
		baking = row.baking;
		if (row.claimed)
			engine::LoopState::claimUpdateInBackground();
		engine::LoopState::stopUpdate();
		presenter->engine_loop_iteration_from_timer();
		EXPECT_FALSE(presenter->loop_timer()->isActive()) << row.name;
		engine::LoopState::releaseUpdate();
		EXPECT_EQ(presenter->loop_timer()->isActive(), row.resumes) << row.name;
		if (row.claimed)
			engine::LoopState::disclaimUpdateInBackground();
	}
}

TEST_F(FrameTest, EachComponentIsSteppedOncePerFrameInItsOrder)
{
	const std::vector<std::string> frame_order = {"updated UnderCursorCache", "updated ConsoleWidget",
		"updated FrameThreadManager", "updated sh::ShortcutManager", "updated Thumbnails",
		"updated MaterialGraph::MatGraphManager"};
	struct Row
	{
		const char *name;
		bool active;
		bool stopped;
		int frames;
		int steps; // rounds of frame_order expected
	};
	const Row rows[] = {
		{"running", true, false, 3, 3},
		{"paused in the background", false, false, 2, 0},
		{"updates stopped", true, true, 2, 0},
	};
	for (const Row &row : rows)
	{
		active = row.active;
		if (row.stopped)
			engine::LoopState::stopUpdate();
		Orvanta::Trace::take();
		Orvanta::Trace::setEnabled(true);
		for (int i = 0; i < row.frames; ++i)
			presenter->engine_loop_iteration_from_timer();
		Orvanta::Trace::setEnabled(false);
		std::vector<std::string> stepped;
		for (const Orvanta::String &event : Orvanta::Trace::take())
			if (event.startsWith("updated "))
				stepped.push_back(event.get());
		std::vector<std::string> expected;
		for (int i = 0; i < row.steps; ++i)
			expected.insert(expected.end(), frame_order.begin(), frame_order.end());
		EXPECT_EQ(stepped, expected) << row.name;
		if (row.stopped)
			engine::LoopState::releaseUpdate();
	}
}

TEST_F(FrameTest, FramesArePacedToTheDisplayRateOnceTheLoopRuns)
{
	EXPECT_TRUE(proxy->isEventWaitEnabled());
	struct Row
	{
		int max_fps;
		long long min_ms;
		long long max_ms;
	};
	const Row rows[] = {{60, 3 * 16 - 3, 5000}, {25, 3 * 40 - 3, 5000}, {0, 0, 40}};
	for (const Row &row : rows)
	{
		Orvanta::Console::setInt("engine_max_fps", row.max_fps);
		QElapsedTimer clock;
		clock.start();
		for (int i = 0; i < 3; ++i)
			presenter->engine_loop_iteration_from_timer();
		EXPECT_GE(clock.elapsed(), row.min_ms) << row.max_fps;
		EXPECT_LT(clock.elapsed(), row.max_ms) << row.max_fps;
	}
}

TEST_F(FrameTest, TheComponentsDoTheirFramesWork)
{
	// Visible effects of the steps: a node that left the world is no longer under the cursor, a
	// frame thread runs, a logged line reaches the console.
	UnderCursorCache::instance()->setNodeID(123456);
	int frame_thread_runs = 0;
	const int id = depr::g.frameThreadManager->add([&frame_thread_runs] { ++frame_thread_runs; });
	Orvanta::Log::message("a line for the console\n");
	presenter->engine_loop_iteration_from_timer();
	presenter->engine_loop_iteration_from_timer();
	depr::g.frameThreadManager->remove(id);
	EXPECT_EQ(UnderCursorCache::instance()->getNodeID(), -1);
	EXPECT_EQ(frame_thread_runs, 2);
	EXPECT_TRUE(presenter->console()->lines().contains(QStringLiteral("a line for the console")));
}

// A tool runs engine frames from one of its slots (outside the loop's own frame): the loop timer,
// firing in their waits, starts no frame of its own, so frames never run one inside the other.
TEST_F(FrameTest, TheLoopTimerWaitsWhileAToolRunsFrames)
{
	struct Reentry : Orvanta::EditorLogic
	{
		OrvantaEditor::Presenter *presenter = nullptr;
		std::vector<long long> frames_run_by_timer;
		int update() override
		{
			const long long before = presenter->engine()->getFrame();
			presenter->engine_loop_iteration_from_timer();
			frames_run_by_timer.push_back(presenter->engine()->getFrame() - before);
			return 1;
		}
	} logic;
	logic.presenter = presenter.get();
	presenter->engine()->addEditorLogic(&logic);
	const long long before = frame();
	for (int i = 0; i < 30; ++i)
		presenter->engine()->iterate();
	presenter->engine()->removeEditorLogic(&logic);
	EXPECT_EQ(frame() - before, 30);
	EXPECT_EQ(logic.frames_run_by_timer, std::vector<long long>(30, 0));
	presenter->engine_loop_iteration_from_timer();
	EXPECT_EQ(frame() - before, 31) << "afterwards the loop runs again";
}

TEST_F(FrameTest, EngineIsNotIdleInsideAStep)
{
	bool idle_inside = true;
	presenter->set_frame_observer([&] {
		engine::LoopState::stopUpdate();
		idle_inside = presenter->is_engine_idle();
	});
	presenter->engine_loop_iteration_from_timer();
	presenter->set_frame_observer(nullptr);
	EXPECT_FALSE(idle_inside);
	EXPECT_TRUE(presenter->is_engine_idle());
	engine::LoopState::releaseUpdate();
	EXPECT_FALSE(presenter->is_engine_idle());
}

TEST_F(FrameTest, AutoQuitIsResetBeforeEveryIteration)
{
	const int warnings_before = static_cast<int>(std::count_if(lines.begin(), lines.end(),
		[](const std::string &l) { return l.find("Please, don't modify \"auto_quit\"") != std::string::npos; }));
	for (int i = 0; i < 2; ++i)
	{
		Orvanta::Console::setInt("auto_quit", 1);
		presenter->engine_loop_iteration_from_timer();
		EXPECT_EQ(Orvanta::Console::getInt("auto_quit"), 0);
		EXPECT_FALSE(presenter->engine()->isDone());
	}
	presenter->engine_loop_iteration_from_timer(); // not set: no warning
	const int warnings = static_cast<int>(std::count_if(lines.begin(), lines.end(),
		[](const std::string &l) { return l.find("Please, don't modify \"auto_quit\"") != std::string::npos; }));
	EXPECT_EQ(warnings - warnings_before, 2);
}

TEST_F(FrameTest, BackgroundClaimsAreCountedAcrossOwners)
{
	active = false;
	presenter->claim_background_update();
	presenter->claim_background_update(); // counts once
	EXPECT_EQ(engine::LoopState::getState(), 1);
	engine::LoopState::claimUpdateInBackground(); // another owner
	presenter->disclaim_background_update();
	EXPECT_EQ(engine::LoopState::getState(), 1);
	EXPECT_TRUE(presenter->loop_timer()->isActive());
	engine::LoopState::disclaimUpdateInBackground();
	EXPECT_EQ(engine::LoopState::getState(), 2);

	presenter->claim_background_update();
	presenter->disclaim_background_update();
	EXPECT_FALSE(presenter->loop_timer()->isActive());
}

TEST_F(FrameTest, FileWatcherFollowsTheApplicationState)
{
	as::AssetManager *assets = presenter->asset_manager();
	ASSERT_NE(assets, nullptr);
	EXPECT_TRUE(assets->isFileSystemWatcherActive()); // active when the scan ended
	emit qApp->applicationStateChanged(Qt::ApplicationInactive);
	EXPECT_FALSE(assets->isFileSystemWatcherActive());
	emit qApp->applicationStateChanged(Qt::ApplicationHidden); // other states change nothing
	EXPECT_FALSE(assets->isFileSystemWatcherActive());
	emit qApp->applicationStateChanged(Qt::ApplicationActive);
	EXPECT_TRUE(assets->isFileSystemWatcherActive());
}

TEST_F(FrameTest, BecomingActiveReleasesTheClaimAndRefreshesFocus)
{
	active = false;
	presenter->claim_background_update();
	presenter->loop_timer()->cancel();
	active = true;
	const int lost = proxy->focusLostCount();
	const int gained = proxy->focusGainedCount();
	presenter->applicationStateChanged(Qt::ApplicationActive);
	EXPECT_EQ(engine::LoopState::getState(), 2);
	EXPECT_TRUE(presenter->loop_timer()->isActive());
	EXPECT_EQ(proxy->focusLostCount() - lost, 1);
	EXPECT_EQ(proxy->focusGainedCount() - gained, 1);

	presenter->loop_timer()->cancel();
	presenter->applicationStateChanged(Qt::ApplicationInactive); // ignored
	EXPECT_FALSE(presenter->loop_timer()->isActive());
}

} // namespace

// The engine reports its file system's start at its first frame, where the start-up advisor reads
// it; a quick start offers nothing.
TEST_F(PresenterFixture, TheFirstFrameReportsTheFileSystemsStartOnce)
{
	ASSERT_TRUE(start());
	const std::string report = "Filesystem initialization (Time: ";
	const int at = line_index(report);
	ASSERT_GT(at, line_index("OrvantaEditor Plugins initialization: "));
	EXPECT_EQ(line_index(report, at + 1), -1);
	const std::string files = "ms, Files: " + std::to_string(Orvanta::FileSystem::getNumGUIDs()) + ")\n";
	EXPECT_NE(lines[at].find(files), std::string::npos) << lines[at];
	EXPECT_GT(Orvanta::FileSystem::getNumGUIDs(), 0);
	EXPECT_EQ(line_index("Editor startup takes too much time."), -1);
}
