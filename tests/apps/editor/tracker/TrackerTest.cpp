#include "tracker/Tracker.h"

#include "TempFolder.h"
#include "TraceRecording.h"

#include <zedaraveri/Dialogs.h>

#include <Orvanta/Console.h>
#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Gui.h>
#include <Orvanta/Log.h>
#include <Orvanta/ScriptHost.h>
#include <Orvanta/Trace.h>
#include <Orvanta/WidgetBox.h>

#include <QMainWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using Orvanta::ScriptHost;
using Orvanta::Variable;

namespace
{

// A stand-in track editor script: counts its calls, and its answers are set by each test.
class TrackerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		std::string binary = "/opt/project/bin/OrvantaEditor";
		std::string option = "-data_path";
		std::string data = folder.path().toStdString();
		char *argv[] = {&binary[0], &option[0], &data[0], nullptr};
		engine = Orvanta::Engine_internal_init(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3, argv);
		ASSERT_NE(engine, nullptr) << Orvanta::Engine::getInitError();
		log_listener = Orvanta::Log::addListener([this](Orvanta::Log::Level level, const char *text) {
			if (level == Orvanta::Log::LEVEL_ERROR)
				errors.push_back(text);
		});
	}
	void TearDown() override
	{
		Orvanta::Log::removeListener(log_listener);
		Orvanta::Engine::shutdown();
	}

	void addScript(const std::vector<std::string> &skip = {})
	{
		const std::map<std::string, int> functions = {{"tracker_init", 4}, {"tracker_shutdown", 0},
			{"tracker_update", 0}, {"set_viewport_gui", 1}, {"set_viewport_player", 1}, {"load_track", 1},
			{"save_track", 1}, {"clear_track", 0}};
		for (const auto &function : functions)
		{
			if (std::find(skip.begin(), skip.end(), function.first) != skip.end())
				continue;
			const std::string name = function.first;
			ScriptHost::addFunction(name.c_str(), function.second, [this, name](const Variable *args, int) {
				++calls[name];
				if (name == "tracker_init")
					return panel_result;
				if (name == "load_track")
				{
					if (load_result == 0)
						Orvanta::Console::setLastError("broken.track: no keys");
					return Variable(load_result);
				}
				if (name == "save_track")
				{
					saved_paths.push_back(args[0].getString().str());
					if (save_result == 0)
						Orvanta::Console::setLastError("Can't save track \"a.track\": its folder is read-only");
					return Variable(save_result);
				}
				return Variable();
			});
		}
	}
	// A panel of 600 x 280.
	static Variable panel()
	{
		Orvanta::Ptr<Orvanta::WidgetVBox> box = Orvanta::WidgetVBox::create(nullptr);
		box->setWidth(600);
		box->setHeight(280);
		return Orvanta::toVariable(box);
	}

	TempFolder folder;
	Orvanta::Engine *engine = nullptr;
	int log_listener = 0;
	std::vector<std::string> errors;
	std::map<std::string, int> calls;
	std::vector<std::string> saved_paths;
	Variable panel_result = panel();
	int load_result = 1;
	int save_result = 1;
	QMainWindow mainWindow;
};

TEST_F(TrackerTest, RecordsItsLifeAndLeavesTheCallbackGroupWhenDeleted)
{
	addScript();
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	auto *tracker = new Tracker(&mainWindow);
	EXPECT_TRUE(ScriptHost::isExternDefine("HAS_EDITOR2"));
	EXPECT_TRUE(ScriptHost::isFunction("editor2_callbacks.browseMaterialClicked", 2));
	tracker->init(nullptr, nullptr);
	EXPECT_EQ(tracker->windowTitle(), "Tracker");
	EXPECT_EQ(tracker->objectName(), "Tracker");
	tracker->shutdown();
	EXPECT_EQ(calls["tracker_shutdown"], 1);
	delete tracker;
	EXPECT_FALSE(ScriptHost::isExternGroup("Editor2Callbacks"));
	EXPECT_FALSE(ScriptHost::isFunction("editor2_callbacks.manipulatorPressed", 0));
	EXPECT_EQ(takeTrace(),
		(std::vector<std::string>{"created Tracker", "init Tracker", "shutdown Tracker", "destroyed Tracker"}));
	Orvanta::Trace::setEnabled(false);
}

TEST_F(TrackerTest, AManipulatorPressIsReportedOnceUntilItsRelease)
{
	addScript();
	Tracker tracker(&mainWindow);
	QSignalSpy pressed(&tracker, &Tracker::manipulatorPressed);
	QSignalSpy released(&tracker, &Tracker::manipulatorReleased);
	ScriptHost::call("editor2_callbacks.manipulatorPressed", nullptr, 0);
	ScriptHost::call("editor2_callbacks.manipulatorPressed", nullptr, 0);
	ScriptHost::call("editor2_callbacks.manipulatorReleased", nullptr, 0);
	EXPECT_EQ(pressed.count(), 1);
	EXPECT_EQ(released.count(), 1);
	ScriptHost::call("editor2_callbacks.manipulatorPressed", nullptr, 0);
	EXPECT_EQ(pressed.count(), 2);
}

TEST_F(TrackerTest, UpdatesRunEachIterationWhileEnabledAndOnceMoreOnHide)
{
	addScript();
	mainWindow.show();
	Tracker tracker(&mainWindow);
	tracker.init(nullptr, nullptr);
	tracker.show();
	EXPECT_EQ(calls["set_viewport_player"], 1);
	tracker.engineUpdate();
	EXPECT_EQ(calls["tracker_update"], 1);
	tracker.setTrackUpdateEnabled(false);
	tracker.engineUpdate();
	EXPECT_EQ(calls["tracker_update"], 1);
	tracker.hide();
	EXPECT_EQ(calls["tracker_update"], 2);
	EXPECT_EQ(calls["set_viewport_gui"], 2);
	EXPECT_EQ(calls["set_viewport_player"], 2);
}

TEST_F(TrackerTest, ThePanelSizesTheWindow)
{
	addScript();
	Tracker tracker(&mainWindow);
	tracker.init(nullptr, nullptr);
	ASSERT_TRUE(tracker.hasTrackEditor());
	EXPECT_EQ(tracker.size(), QSize(600, 300));
	EXPECT_EQ(tracker.sizeHint(), QSize(600, 300)) << "a dock area lays out by the hint";
	EXPECT_EQ(tracker.minimumSize(), QSize(200, 150));
	EXPECT_EQ(tracker.getGui()->getNumChildren(), 1);
	EXPECT_EQ(tracker.getGui()->getChildFlags(0), Orvanta::Widget::ALIGN_EXPAND);
}

TEST_F(TrackerTest, ClearAsksFirstAndOnlyYesClearsTheTrackAndTitle)
{
	addScript();
	Tracker tracker(&mainWindow);
	tracker.init(nullptr, nullptr);
	tracker.setWindowTitle("Tracker - camera.track");
	struct Case
	{
		QMessageBox::StandardButton answer;
		int clears;
		QString title;
	};
	for (const Case &c : {Case{QMessageBox::No, 0, "Tracker - camera.track"}, Case{QMessageBox::Yes, 1, "Tracker"}})
	{
		QString asked;
		Dialogs::Functions answers;
		answers.message = [&](const Dialogs::Message &message) {
			asked = message.title + "|" + message.text;
			return static_cast<int>(c.answer);
		};
		Dialogs::Override answering(answers);
		tracker.clearTrack();
		EXPECT_EQ(asked, "Confirm|Clear tracks?");
		EXPECT_EQ(calls["clear_track"], c.clears);
		EXPECT_EQ(tracker.windowTitle(), c.title);
	}
}

TEST_F(TrackerTest, ATrackThatDoesNotLoadGivesTheTitleBackAndSaysWhy)
{
	addScript();
	Tracker tracker(&mainWindow);
	tracker.init(nullptr, nullptr);
	tracker.setWindowTitle("Tracker - old.track");
	load_result = 0;
	QString shown;
	Dialogs::Functions answers;
	answers.message = [&](const Dialogs::Message &message) {
		shown = message.title + "|" + message.text;
		return static_cast<int>(QMessageBox::Ok);
	};
	answers.browseAssetTrack = [](const Dialogs::TrackCallback &callback, const Orvanta::OGUID &, Dialogs::DialogMode) {
		callback(Orvanta::OGUID::generate());
	};
	Dialogs::Override answering(answers);
	tracker.browseTrack();
	EXPECT_EQ(calls["load_track"], 1);
	EXPECT_EQ(tracker.windowTitle(), "Tracker");
	EXPECT_EQ(shown, "Error|Can't load track\nbroken.track: no keys");

	// An empty choice does nothing.
	tracker.loadTrack(Orvanta::OGUID());
	EXPECT_EQ(calls["load_track"], 1);
}

TEST_F(TrackerTest, SavingGoesToTheChosenPathAndAnEmptyPathSavesNothing)
{
	addScript();
	Tracker tracker(&mainWindow);
	tracker.init(nullptr, nullptr);
	QString chosen;
	Dialogs::Functions answers;
	answers.saveAssetTrack = [&](const Dialogs::PathCallback &path, const Dialogs::GuidCallback &guid,
								 const Orvanta::OGUID &, Dialogs::DialogMode) {
		path(chosen);
		guid(Orvanta::OGUID());
	};
	Dialogs::Override answering(answers);
	chosen = folder.path() + "/tracks/a.track";
	tracker.saveTrack();
	EXPECT_EQ(saved_paths, std::vector<std::string>{chosen.toStdString()});
	EXPECT_EQ(tracker.windowTitle(), "Tracker");

	chosen.clear();
	errors.clear();
	tracker.saveTrack();
	EXPECT_EQ(saved_paths.size(), 1u);
	ASSERT_EQ(errors.size(), 1u);
	EXPECT_NE(errors[0].find("\"!fpath.isEmpty()\""), std::string::npos) << errors[0];
	EXPECT_NE(errors[0].find("in file tracker/Tracker, line 248"), std::string::npos) << errors[0];
}

TEST_F(TrackerTest, SaveWritesTheLoadedTrackBackToItsFileWithoutAsking)
{
	addScript();
	Tracker tracker(&mainWindow);
	tracker.init(nullptr, nullptr);
	folder.write("camera.track", "{}");
	const Orvanta::OGUID guid = Orvanta::OGUID::generate();
	ASSERT_TRUE(Orvanta::FileSystem::addGUID("camera.track", guid));
	int asked = 0;
	QStringList shown;
	Dialogs::Functions answers;
	answers.saveAssetTrack = [&](const Dialogs::PathCallback &, const Dialogs::GuidCallback &, const Orvanta::OGUID &,
								 Dialogs::DialogMode) { ++asked; };
	answers.message = [&](const Dialogs::Message &message) {
		if (message.title == "Confirm")
			return static_cast<int>(QMessageBox::Yes);
		shown << message.title + "|" + message.text;
		return static_cast<int>(QMessageBox::Ok);
	};
	Dialogs::Override answering(answers);
	tracker.loadTrack(guid);
	ASSERT_EQ(tracker.trackAsset(), guid);
	tracker.saveTrack();
	EXPECT_EQ(asked, 0);
	EXPECT_EQ(saved_paths, std::vector<std::string>{Orvanta::FileSystem::guidToPath(guid).str()});
	EXPECT_TRUE(shown.isEmpty());

	// A refused save says why and keeps the track's file as the one to save to.
	save_result = 0;
	tracker.saveTrack();
	EXPECT_EQ(shown, QStringList{"Error|Can't save track\nCan't save track \"a.track\": its folder is read-only"});
	EXPECT_EQ(tracker.trackAsset(), guid);

	// Cleared, the track is new again: Save asks for a file.
	tracker.clearTrack();
	EXPECT_TRUE(tracker.trackAsset().isEmpty());
	save_result = 1;
	tracker.saveTrack();
	EXPECT_EQ(asked, 1);
}

TEST_F(TrackerTest, ASaveAsThatFailsNamesNoFileInTheTitle)
{
	addScript();
	Tracker tracker(&mainWindow);
	tracker.init(nullptr, nullptr);
	const Orvanta::OGUID imported = Orvanta::OGUID::generate();
	int shown = 0;
	Dialogs::Functions answers;
	answers.saveAssetTrack = [&](const Dialogs::PathCallback &path, const Dialogs::GuidCallback &guid,
								 const Orvanta::OGUID &, Dialogs::DialogMode) {
		path(folder.path() + "/b.track");
		guid(imported);
	};
	answers.message = [&](const Dialogs::Message &) {
		++shown;
		return static_cast<int>(QMessageBox::Ok);
	};
	Dialogs::Override answering(answers);
	save_result = 0;
	tracker.saveTrack();
	EXPECT_EQ(shown, 1);
	EXPECT_EQ(tracker.windowTitle(), "Tracker");
	EXPECT_TRUE(tracker.trackAsset().isEmpty());

	save_result = 1;
	tracker.saveTrack();
	EXPECT_EQ(shown, 1);
	EXPECT_EQ(tracker.trackAsset(), imported);
	EXPECT_TRUE(tracker.windowTitle().startsWith("Tracker - ")) << tracker.windowTitle().toStdString();
}

TEST_F(TrackerTest, AMissingFunctionOrNoWidgetLeavesAnEmptyWorkingWindow)
{
	struct Case
	{
		const char *name;
		std::vector<std::string> missing;
		Variable result;
		const char *error;
	};
	const Case cases[] = {
		{"no update", {"tracker_update"}, panel(),
			"Tracker: the track editor script has no function \"tracker_update\" taking 0 arguments\n"},
		{"not a widget", {}, Variable(7), "Tracker: \"tracker_init\" gave no widget; the track editor is not available\n"},
		{"nothing", {}, Variable(), "Tracker: \"tracker_init\" gave no widget; the track editor is not available\n"},
	};
	for (const Case &c : cases)
	{
		ScriptHost::clear();
		calls.clear();
		errors.clear();
		addScript(c.missing);
		panel_result = c.result;
		Tracker tracker(&mainWindow);
		tracker.init(nullptr, nullptr);
		EXPECT_FALSE(tracker.hasTrackEditor()) << c.name;
		EXPECT_EQ(tracker.getGui()->getNumChildren(), 0) << c.name;
		EXPECT_NE(std::find(errors.begin(), errors.end(), c.error), errors.end()) << c.name;
		// With a function missing none runs at all.
		if (!c.missing.empty())
		{
			EXPECT_EQ(calls["tracker_init"], 0) << c.name;
		}
		tracker.show();
		tracker.engineUpdate();
		tracker.hide();
		tracker.shutdown();
	}
}

TEST_F(TrackerTest, AMaterialRequestNamingNoTwoValueFunctionIsLoggedAndIgnored)
{
	addScript();
	Tracker tracker(&mainWindow);
	tracker.init(nullptr, nullptr);
	int browsed = 0;
	Dialogs::Functions answers;
	answers.browseAssetMaterial = [&](const Dialogs::GuidCallback &callback, const Orvanta::OGUID &,
									  Dialogs::DialogMode) {
		++browsed;
		callback(Orvanta::OGUID::generate());
	};
	Dialogs::Override answering(answers);
	const Variable unknown[] = {Variable("no_such_function"), Variable(1)};
	ScriptHost::call("editor2_callbacks.browseMaterialClicked", unknown, 2);
	EXPECT_EQ(browsed, 0);
	EXPECT_NE(std::find(errors.begin(), errors.end(),
				  "Tracker: no script function \"no_such_function\" taking 2 arguments for the chosen material\n"),
		errors.end());

	std::vector<std::string> applied;
	ScriptHost::addFunction("apply_material", 2, [&](const Variable *args, int) {
		applied.push_back(std::to_string(args[0].getString().size()) + "|" + args[1].getString().str());
		return Variable();
	});
	const Variable known[] = {Variable("apply_material"), Variable(5)};
	ScriptHost::call("editor2_callbacks.browseMaterialClicked", known, 2);
	EXPECT_EQ(browsed, 1);
	EXPECT_EQ(applied, std::vector<std::string>{"40|5"});
}

} // namespace
