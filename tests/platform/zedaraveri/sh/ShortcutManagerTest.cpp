#include <zedaraveri/core/Keyboard.h>
#include <zedaraveri/sh/IShorcutManagerKeyboard.h>
#include <zedaraveri/sh/IShortcutManagerSettings.h>
#include <zedaraveri/sh/ActionBinding.h>
#include <zedaraveri/sh/ShortcutManager.h>

#include "LogLines.h"
#include "TempFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace
{

// What the fakes report; shared so a test can change it after the manager owns the fakes.
struct World
{
	QString layoutName = "English (United States) - QWERTY";
	int modifiers = 0;
	bool autoPreset = true;
	QString preset;
	QStringList customBindings;
	int presetWrites = 0;
};

class FakeKeyboard : public sh::IShorcutManagerKeyboard
{
public:
	explicit FakeKeyboard(World *world) : world_(world) {}
	const char *getKeyName(Orvanta::Input::KEY) override { return ""; }
	int getModifiers() const override { return world_->modifiers; }
	Orvanta::String getUserLocale() const override { return "en_US"; }
	Orvanta::String getLayoutName(uint32_t) const override { return world_->layoutName.toUtf8().constData(); }
	Orvanta::Vector<uint32_t> getUserLayouts() const override { return {0x00e0001f}; }
	Orvanta::Input::KEY getKey(const QKeyEvent *event) const override { return core::orvantaKey(event); }
	core::Keyboard &getKeyboard() override { return core::Keyboard::get(); }

private:
	World *world_;
};

class FakeSettings : public sh::IShortcutManagerSettings
{
public:
	explicit FakeSettings(World *world) : world_(world) {}
	bool getAutoPreset(bool) const override { return world_->autoPreset; }
	void setAutoPreset(bool enabled) override { world_->autoPreset = enabled; }
	QString getPreset(const QString &def) const override { return world_->preset.isEmpty() ? def : world_->preset; }
	void setPreset(QString name) override
	{
		world_->preset = name;
		++world_->presetWrites;
	}
	QStringList getCustomBindings(const QStringList &) const override { return world_->customBindings; }
	void setCustomBindings(const QStringList &bindings) override { world_->customBindings = bindings; }

private:
	World *world_;
};

class ShortcutManagerTest : public ::testing::Test
{
protected:
	// A manager over the editor's presets, as the editor sets it up; the application's events reach it.
	std::unique_ptr<sh::ShortcutManager> makeManager(const QString &defaultPreset = ":/presets/orvanta2.preset",
		const QString &folder = ":/presets/")
	{
		auto manager = std::make_unique<sh::ShortcutManager>(std::make_unique<FakeKeyboard>(&world_),
			std::make_unique<FakeSettings>(&world_));
		manager->init();
		manager->setDefaultPresetPath(defaultPreset);
		manager->setPresetsDirPath(folder);
		qApp->installEventFilter(manager.get());
		return manager;
	}

	void key(QEvent::Type type, int qtKey, bool autoRepeat = false)
	{
		QKeyEvent event(type, qtKey, Qt::NoModifier, QString(), autoRepeat);
		QCoreApplication::sendEvent(&target_, &event);
	}
	void button(QEvent::Type type, Qt::MouseButton which)
	{
		QMouseEvent event(type, QPointF(1, 1), which, which, Qt::NoModifier);
		QCoreApplication::sendEvent(&target_, &event);
	}
	void wheel(int delta)
	{
		QWheelEvent event(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
			Qt::NoScrollPhase, false);
		QCoreApplication::sendEvent(&target_, &event);
	}

	World world_;
	QObject target_;
};

struct ChoiceCase
{
	const char *name;
	QString layoutName;
	bool autoPreset;
	QString stored;
	QString expected;
};

TEST_F(ShortcutManagerTest, PicksTheStoredPresetElseTheLayoutsElseTheDefault)
{
	const ChoiceCase cases[] = {
		{"plain QWERTY", "English (United States) - QWERTY", true, "", "ORVANTA 2"},
		{"AZERTY layout", "French (France) - AZERTY", true, "", "ORVANTA 2 AZERTY"},
		{"QWERTZ layout", "German (Germany) - QWERTZ", true, "", "ORVANTA 2 QWERTZ"},
		{"AZERTY without auto choice", "French (France) - AZERTY", false, "", "ORVANTA 2"},
		{"stored choice wins", "French (France) - AZERTY", true, "3ds Max", "3ds Max"},
		{"stored choice not installed", "German (Germany) - QWERTZ", true, "Gone", "ORVANTA 2 QWERTZ"},
	};
	for (const ChoiceCase &c : cases)
	{
		world_ = World();
		world_.layoutName = c.layoutName;
		world_.autoPreset = c.autoPreset;
		world_.preset = c.stored;
		auto manager = makeManager();
		QSignalSpy changed(manager.get(), &sh::ShortcutManager::presetChanged);
		EXPECT_EQ(manager->loadPresets(), 4) << c.name;
		EXPECT_EQ(manager->getCurrentPresetName(), c.expected) << c.name;
		EXPECT_EQ(changed.count(), 1) << c.name;
		EXPECT_EQ(world_.presetWrites, 0) << c.name;
	}
	EXPECT_EQ(makeManager()->getPresetNames(), QStringList());
	auto manager = makeManager();
	manager->loadPresets();
	EXPECT_EQ(manager->getPresetNames(),
		QStringList({"3ds Max", "ORVANTA 2", "ORVANTA 2 AZERTY", "ORVANTA 2 QWERTZ"}));
}

TEST_F(ShortcutManagerTest, DamagedPresetsAreLoggedAndSkipped)
{
	TempFolder folder;
	// One preset file: a name and the given controls.
	const auto preset = [](const char *name, const QByteArray &controls) {
		return QByteArray(R"({"name": ")") + name + R"(", "controls": [)" + controls + "]}";
	};
	const QByteArray undo = R"({"name": "undo", "key": 90, "modifier": 67108864, "button": 0, "wheel": 0})";
	const QByteArray a1 = R"({"name": "a", "key": 1, "modifier": 0, "button": 0, "wheel": 0})";
	const QByteArray good = preset("Good", undo);
	folder.write("presets/good.preset", good);
	folder.write("presets/cut.preset", good.left(40));
	folder.write("presets/fraction.preset", preset("F", QByteArray(a1).replace("\"key\": 1", "\"key\": 1.5")));
	folder.write("presets/missing.preset", preset("M", QByteArray(a1).replace(", \"wheel\": 0", "")));
	folder.write("presets/twice.preset", preset("T", a1 + ", " + a1));
	folder.write("presets/unnamed.preset", R"({"controls": []})");
	folder.write("presets/text.preset", preset("X", QByteArray(a1).replace("\"key\": 1", "\"key\": \"W\"")));
	folder.write("presets/same name.preset", good);
	folder.write("presets/not a preset.txt", "ignored");

	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	auto manager = makeManager(folder.file("presets/missing default.preset"), folder.file("presets"));
	EXPECT_EQ(manager->loadPresets(), 1);
	EXPECT_EQ(manager->getCurrentPresetName(), "Good");
	EXPECT_EQ(manager->getBinding("undo"), (sh::Binding{Qt::Key_Z, Qt::ControlModifier, 0, 0}));

	const QString p = folder.file("presets/");
	EXPECT_EQ(errors.lines(), QStringList({
		QString("Shortcut preset %1missing default.preset: cannot read it (No such file or directory). Skipped.\n").arg(p),
		QString("Shortcut preset %1cut.preset: not JSON (unterminated string at offset 41). Skipped.\n").arg(p),
		QString("Shortcut preset %1fraction.preset: control \"a\" has no integer \"key\". Skipped.\n").arg(p),
		QString("Shortcut preset %1missing.preset: control \"a\" has no integer \"wheel\". Skipped.\n").arg(p),
		QString("Shortcut preset %1text.preset: control \"a\" has no integer \"key\". Skipped.\n").arg(p),
		QString("Shortcut preset %1twice.preset: control \"a\" is named twice. Skipped.\n").arg(p),
		QString("Shortcut preset %1unnamed.preset: no \"name\". Skipped.\n").arg(p)}));
	EXPECT_EQ(warnings.lines(), QStringList({QString("Shortcut preset %1same name.preset: the name \"Good\" is taken by "
		"%1good.preset. Skipped.\n").arg(p)}));
}

TEST_F(ShortcutManagerTest, PresetsReadAheadLoadAsIfReadAtTheLoadAndFollowALaterPathChange)
{
	TempFolder folder;
	const QByteArray preset = R"({"name": "Mine", "controls": [{"name": "undo", "key": 90, "modifier": 0,
		"button": 0, "wheel": 0}]})";
	folder.write("presets/mine.preset", preset);
	folder.write("presets/cut.preset", preset.left(20));
	folder.write("other/theirs.preset", QByteArray(preset).replace("Mine", "Theirs"));

	const auto loaded = [&](bool readAhead, const QString &laterFolder) {
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		auto manager = makeManager(folder.file("presets/mine.preset"), folder.file("presets"));
		if (readAhead)
			manager->preloadPresets();
		EXPECT_TRUE(errors.lines().isEmpty()) << "nothing is logged before the load";
		if (!laterFolder.isEmpty())
			manager->setPresetsDirPath(laterFolder);
		const int count = manager->loadPresets();
		return std::make_tuple(count, manager->getPresetNames(), errors.lines());
	};
	const auto direct = loaded(false, QString());
	EXPECT_EQ(std::get<0>(direct), 1) << "the default preset in its own folder is read once";
	EXPECT_EQ(std::get<2>(direct).size(), 1);
	EXPECT_EQ(loaded(true, QString()), direct);
	EXPECT_EQ(std::get<1>(loaded(true, folder.file("other"))), QStringList({"Mine", "Theirs"}));
}

TEST_F(ShortcutManagerTest, WithoutAnyPresetNothingIsBound)
{
	TempFolder folder;
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	auto manager = makeManager(folder.file("none.preset"), folder.file("empty"));
	EXPECT_EQ(manager->loadPresets(), 0);
	EXPECT_EQ(manager->getCurrentPresetName(), "");
	EXPECT_TRUE(manager->getBinding("undo").isEmpty());
	EXPECT_EQ(errors.countStartingWith("Shortcut presets: none could be loaded"), 1);
	LogLines messages(Orvanta::Log::LEVEL_MESSAGE);
	char name[] = "editor_hotkey_list";
	char *argv[] = {name};
	manager->printShortcutList(1, argv);
	EXPECT_EQ(messages.lines(), QStringList({"No shortcut preset is loaded.\n"}));
}

struct ListCase
{
	std::vector<const char *> arguments;
	QStringList expected; // empty: every control
};

TEST_F(ShortcutManagerTest, PrintShortcutListFiltersByName)
{
	auto manager = makeManager();
	manager->loadPresets();
	const ListCase cases[] = {
		{{"editor_hotkey_list", "world_sa"},
			{"Shortcuts of \"ORVANTA 2\":\n", "  world_save: Ctrl+S\n", "  world_save_as: Ctrl+Shift+S\n"}},
		{{"editor_hotkey_list", "ZOOM_IN", "redo"},
			{"Shortcuts of \"ORVANTA 2\":\n", "  camera_zoom_in: Wheel Up\n", "  camera_zoom_in_step: Num +\n",
				"  redo: Ctrl+Y\n", "  redo_alt: Ctrl+Shift+Z\n"}},
		{{"editor_hotkey_list", "nothing-like-this"}, {"No shortcut matches \"nothing-like-this\".\n"}},
		{{"editor_hotkey_list", "orbit"},
			{"Shortcuts of \"ORVANTA 2\":\n", "  camera_orbit: Alt+Left Button\n", "  camera_orbit_left: Num 4\n",
				"  camera_orbit_right: Num 6\n", "  camera_orbit_up: Num 8\n", "  camera_orbit_down: Num 2\n"}},
		{{"editor_hotkey_list"}, QStringList()},
		{{"editor_hotkey_list", ""}, QStringList()},
		{{}, QStringList()},
	};
	for (const ListCase &c : cases)
	{
		std::vector<char *> argv;
		for (const char *argument : c.arguments)
			argv.push_back(const_cast<char *>(argument));
		LogLines messages(Orvanta::Log::LEVEL_MESSAGE);
		manager->printShortcutList(int(argv.size()), argv.empty() ? nullptr : argv.data());
		if (!c.expected.isEmpty())
		{
			EXPECT_EQ(messages.lines(), c.expected);
			continue;
		}
		ASSERT_EQ(messages.lines().size(), 190);
		EXPECT_EQ(messages.lines().first(), "Shortcuts of \"ORVANTA 2\":\n");
		EXPECT_EQ(messages.lines()[1], "  camera_move_forward: W\n");
	}
}

TEST_F(ShortcutManagerTest, TracksHeldKeysButtonsAndWheelUntilCleared)
{
	auto manager = makeManager();
	manager->loadPresets();
	key(QEvent::KeyPress, Qt::Key_W);
	button(QEvent::MouseButtonPress, Qt::RightButton);
	wheel(120);
	EXPECT_TRUE(manager->isKeyPressed(Qt::Key_W));
	EXPECT_TRUE(manager->isControlPressed("camera_move_forward"));
	EXPECT_TRUE(manager->isControlPressed("camera_look"));
	EXPECT_TRUE(manager->isControlPressed("camera_speed_up"));
	EXPECT_FALSE(manager->isControlPressed("camera_speed_down"));
	EXPECT_TRUE(manager->isControlPressed("camera_zoom_in"));
	EXPECT_FALSE(manager->isControlPressed("camera_move_backward"));

	// The same control with a modifier held is another shortcut.
	world_.modifiers = sh::IShorcutManagerKeyboard::MODIFIER_CONTROL;
	EXPECT_FALSE(manager->isControlPressed("camera_move_forward"));
	world_.modifiers = 0;

	// The wheel counts for one frame.
	manager->update();
	EXPECT_FALSE(manager->isControlPressed("camera_zoom_in"));
	EXPECT_TRUE(manager->isControlPressed("camera_look"));

	manager->clearState();
	EXPECT_FALSE(manager->isKeyPressed(Qt::Key_W));
	EXPECT_FALSE(manager->isControlPressed("camera_move_forward"));
	EXPECT_FALSE(manager->isControlPressed("camera_look"));
	EXPECT_FALSE(manager->isButtonPressed(Qt::RightButton));
}

TEST_F(ShortcutManagerTest, ReleasesAutoRepeatAndDeactivationUpdateTheState)
{
	auto manager = makeManager();
	manager->loadPresets();
	key(QEvent::KeyPress, Qt::Key_S);
	key(QEvent::KeyRelease, Qt::Key_S, true); // auto-repeat: still held
	EXPECT_TRUE(manager->isKeyPressed(Qt::Key_S));
	key(QEvent::KeyRelease, Qt::Key_S);
	EXPECT_FALSE(manager->isKeyPressed(Qt::Key_S));

	button(QEvent::MouseButtonPress, Qt::LeftButton);
	button(QEvent::MouseButtonPress, Qt::MiddleButton);
	button(QEvent::MouseButtonRelease, Qt::LeftButton);
	EXPECT_FALSE(manager->isButtonPressed(Qt::LeftButton));
	EXPECT_TRUE(manager->isButtonPressed(Qt::MiddleButton));

	key(QEvent::KeyPress, Qt::Key_D);
	QEvent deactivate(QEvent::ApplicationDeactivate);
	QCoreApplication::sendEvent(qApp, &deactivate);
	EXPECT_FALSE(manager->isKeyPressed(Qt::Key_D));
	EXPECT_FALSE(manager->isButtonPressed(Qt::MiddleButton));
}

TEST_F(ShortcutManagerTest, ModifierKeysHeldAreDroppedWhenTheKeyboardNoLongerReportsThem)
{
	auto manager = makeManager();
	manager->loadPresets();
	key(QEvent::KeyPress, Qt::Key_Shift);
	key(QEvent::KeyPress, Qt::Key_W);
	world_.modifiers = sh::IShorcutManagerKeyboard::MODIFIER_SHIFT;
	// Bound to Shift itself: the Shift it holds is no extra modifier.
	EXPECT_TRUE(manager->isControlPressed("camera_move_fast"));
	manager->update();
	EXPECT_TRUE(manager->isKeyPressed(Qt::Key_Shift));

	// Shift was released in another window: the release never came.
	world_.modifiers = 0;
	manager->update();
	EXPECT_FALSE(manager->isKeyPressed(Qt::Key_Shift));
	EXPECT_TRUE(manager->isKeyPressed(Qt::Key_W));
}

TEST_F(ShortcutManagerTest, AfterShutdownEventsAreIgnored)
{
	auto manager = makeManager();
	manager->loadPresets();
	key(QEvent::KeyPress, Qt::Key_W);
	manager->shutdown();
	EXPECT_FALSE(manager->isKeyPressed(Qt::Key_W));
	key(QEvent::KeyPress, Qt::Key_A);
	EXPECT_FALSE(manager->isKeyPressed(Qt::Key_A));
}

TEST_F(ShortcutManagerTest, UserBindingsAndPresetChoiceAreKeptInTheSettings)
{
	{
		auto manager = makeManager();
		manager->loadPresets();
		ASSERT_TRUE(manager->setBinding("undo", {Qt::Key_U, Qt::ControlModifier, 0, 0}));
		ASSERT_TRUE(manager->setCurrentPreset("3ds Max"));
		EXPECT_EQ(world_.preset, "3ds Max");
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		EXPECT_FALSE(manager->setBinding("no_such_control", {Qt::Key_U, 0, 0, 0}));
		EXPECT_FALSE(manager->setCurrentPreset("No Such Preset"));
		EXPECT_EQ(errors.lines(), QStringList({"Shortcut \"no_such_control\" does not exist; nothing is changed.\n",
			"Shortcut preset \"No Such Preset\" is not installed.\n"}));
		EXPECT_EQ(manager->getCurrentPresetName(), "3ds Max");
	}
	EXPECT_EQ(world_.customBindings, QStringList({QString("undo=%1,%2,0,0").arg(int(Qt::Key_U)).arg(int(Qt::ControlModifier))}));

	world_.customBindings << "broken" << "=1,2,3,4" << "copy=1,2,three,4";
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	auto manager = makeManager();
	manager->loadPresets();
	EXPECT_EQ(warnings.countStartingWith("Shortcut setting \""), 3);
	EXPECT_EQ(manager->getCurrentPresetName(), "3ds Max");
	EXPECT_EQ(manager->getShortcutText("undo"), "Ctrl+U");
	EXPECT_EQ(manager->getShortcutText("copy"), "Ctrl+C");
	manager->resetBindings();
	EXPECT_EQ(manager->getShortcutText("undo"), "Ctrl+Z");
	EXPECT_EQ(world_.customBindings, QStringList());
}

TEST_F(ShortcutManagerTest, AnActionFollowsItsControlsKeyBinding)
{
	auto manager = makeManager();
	QAction exit(nullptr);
	// Bound before the presets load, as the editor binds its menu: the load itself brings the key.
	sh::bindActionToControl(&exit, manager.get(), "quit");
	EXPECT_TRUE(exit.shortcut().isEmpty());

	struct Step
	{
		const char *name;
		std::function<void()> change;
		QKeySequence expected;
	};
	sh::ShortcutManager *m = manager.get();
	const Step steps[] = {
		{"presets loaded", [m] { m->loadPresets(); }, QKeySequence(Qt::CTRL | Qt::Key_Q)},
		{"user's own key", [m] { m->setBinding("quit", {Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier, 0, 0}); },
			QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X)},
		{"mouse binding", [m] { m->setBinding("quit", {0, Qt::ControlModifier, Qt::LeftButton, 0}); }, QKeySequence()},
		{"wheel binding", [m] { m->setBinding("quit", {Qt::Key_Q, 0, 0, 1}); }, QKeySequence()},
		{"bindings reset", [m] { m->resetBindings(); }, QKeySequence(Qt::CTRL | Qt::Key_Q)},
		{"preset without the control", [m] { m->setCurrentPreset("3ds Max"); }, QKeySequence()},
		{"preset with it", [m] { m->setCurrentPreset("ORVANTA 2 QWERTZ"); }, QKeySequence(Qt::CTRL | Qt::Key_Q)},
	};
	for (const Step &step : steps)
	{
		step.change();
		EXPECT_EQ(exit.shortcut(), step.expected) << step.name << ": " << exit.shortcut().toString().toStdString();
	}

	manager.reset(); // the action outlives the manager and keeps its last key
	EXPECT_EQ(exit.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

struct PlaceholderCase
{
	QString text;
	QString expected;
	int count;
};

TEST_F(ShortcutManagerTest, PlaceholdersAreReplacedByTheShortcuts)
{
	auto manager = makeManager();
	manager->loadPresets();
	ASSERT_TRUE(manager->setBinding("paste", sh::Binding()));
	const PlaceholderCase cases[] = {
		{"Save the world ({{world_save}})", "Save the world (Ctrl+S)", 1},
		{"{{undo}} / {{redo}}", "Ctrl+Z / Ctrl+Y", 2},
		{"Paste ({{paste}})", "Paste (not set)", 1},
		{"Unknown {{no_such_control}} stays", "Unknown {{no_such_control}} stays", 0},
		{"No placeholder, 50% {done}", "No placeholder, 50% {done}", 0},
		{"", "", 0},
	};
	for (const PlaceholderCase &c : cases)
	{
		int count = -1;
		EXPECT_EQ(manager->replaceShortcutPlaceholders(c.text, count), c.expected);
		EXPECT_EQ(count, c.count) << c.text.toStdString();
	}
}

TEST(ShortcutManagerInstance, OneManagerAtATime)
{
	World world;
	QObject presenter;
	sh::ShortcutManager *first =
		sh::createShortcutManager(new FakeKeyboard(&world), new FakeSettings(&world), &presenter);
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(first->parent(), &presenter);
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	EXPECT_EQ(sh::createShortcutManager(new FakeKeyboard(&world), new FakeSettings(&world), nullptr), first);
	EXPECT_EQ(errors.lines(), QStringList({"The shortcut manager exists already; the existing one is kept.\n"}));

	QSignalSpy destroyed(first, &QObject::destroyed);
	sh::destroyShortcutManager();
	EXPECT_EQ(destroyed.count(), 1);
	sh::destroyShortcutManager();

	// Once its presenter is gone, a new one can be made.
	{
		QObject other;
		sh::createShortcutManager(new FakeKeyboard(&world), new FakeSettings(&world), &other);
	}
	sh::ShortcutManager *next = sh::createShortcutManager(new FakeKeyboard(&world), new FakeSettings(&world), nullptr);
	ASSERT_NE(next, nullptr);
	sh::destroyShortcutManager();
}

} // namespace
