#include "LogCapture.h"
#include "ScriptEngineFixture.h"

#include <Orvanta/Camera.h>
#include <Orvanta/Console.h>
#include <Orvanta/Image.h>
#include <Orvanta/Gui.h>
#include <Orvanta/Player.h>
#include <Orvanta/ScriptHost.h>
#include <Orvanta/Track.h>
#include <Orvanta/WidgetButton.h>
#include <Orvanta/WidgetEditLine.h>
#include <Orvanta/Visualizer.h>
#include <Orvanta/WidgetHandles.h>
#include <Orvanta/WidgetListBox.h>

#include <QDir>
#include <QFile>

#include <cmath>
#include <string>
#include <vector>

using namespace Orvanta;

namespace
{

// Widgets of a class in the tree, depth first.
template <class T>
void collect(const Ptr<Widget> &root, std::vector<Ptr<T>> &found)
{
	if (Ptr<T> widget = std::dynamic_pointer_cast<T>(root))
		found.push_back(widget);
	for (int i = 0; i < root->getNumChildren(); ++i)
		collect(root->getChild(i), found);
}

template <class T>
Ptr<T> findWidget(const Ptr<Widget> &root, int index = 0)
{
	std::vector<Ptr<T>> found;
	collect(root, found);
	return index < static_cast<int>(found.size()) ? found[static_cast<size_t>(index)] : nullptr;
}

Ptr<WidgetButton> findButton(const Ptr<Widget> &root, const char *text)
{
	std::vector<Ptr<WidgetButton>> found;
	collect(root, found);
	for (const Ptr<WidgetButton> &button : found)
		if (button->getText().str() == text)
			return button;
	return nullptr;
}

Variable playerValue(const Ptr<Player> &player)
{
	return Variable::object(std::static_pointer_cast<void>(player), "Player");
}

// A camera at a place, turned by Euler angles in degrees (R = Rz * Ry * Rx).
Math::dmat4 placed(const Math::dvec3 &position, const Math::dvec3 &degrees)
{
	Math::dmat4 m = Track::getRotationMatrix(degrees);
	m(0, 3) = position.x;
	m(1, 3) = position.y;
	m(2, 3) = position.z;
	return m;
}

void expectNear(const Math::dvec3 &actual, const Math::dvec3 &expected, const char *what)
{
	EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
	EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
	EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
}

// The module driven as the editor's "Tracker" window drives it: by the ids looked up once.
class TrackerModuleTest : public ScriptEngineTest
{
protected:
	void SetUp() override
	{
		ScriptEngineTest::SetUp();
		engine = start();
		ASSERT_NE(engine, nullptr);
		ASSERT_TRUE(Console::run("editor_module Tracker"));
		for (const char *name : {"load_track", "save_track", "set_viewport_player"})
			ASSERT_GT(engine->getFunctionID(name, 1).getInt(), 0) << name;
		load = WidgetButton::create(gui, "Load");
		save = WidgetButton::create(gui, "Save");
		clear = WidgetButton::create(gui, "Clear");
		panel = toWidget(engine->runFunction(engine->getFunctionID("tracker_init", 4), toVariable(gui),
			toVariable(load), toVariable(save), toVariable(clear)));
		ASSERT_NE(panel, nullptr);
		keys = findWidget<WidgetListBox>(panel);
		ASSERT_NE(keys, nullptr);
		engine->runFunction(engine->getFunctionID("set_viewport_player", 1), playerValue(player));
	}
	void TearDown() override
	{
		engine->runFunction("tracker_shutdown");
		ScriptEngineTest::TearDown();
	}

	void update() { engine->runFunction("tracker_update"); }
	void addKeyAt(const Math::dvec3 &position, const Math::dvec3 &degrees)
	{
		player->setWorldTransform(placed(position, degrees));
		ASSERT_TRUE(findButton(panel, "Add Key")->runCallback(Widget::CALLBACK_CLICKED));
		update();
	}
	int call(const char *name, const std::string &path)
	{
		return engine->runFunction(name, Variable(path.c_str())).getInt();
	}
	// A position key of the module's track, as a save writes it.
	Math::dvec3 savedPositionKey(int index)
	{
		const std::string path = dataPath() + "/probe.track";
		Track saved;
		String error;
		if (call("save_track", path) != 1 || !saved.load(path.c_str(), &error) ||
			index >= saved.getPositionKeys().size())
		{
			ADD_FAILURE() << "no position key " << index << ": " << Console::getLastError().get() << error.get();
			return Math::dvec3();
		}
		return saved.getPositionKeys()[index].value;
	}

	Engine *engine = nullptr;
	Ptr<Gui> gui = Gui::create();
	Ptr<WidgetButton> load, save, clear;
	Ptr<Widget> panel;
	Ptr<WidgetListBox> keys;
	Ptr<Player> player = Player::create();
};

TEST_F(TrackerModuleTest, ThePanelHoldsTheGivenButtonsAndItsOwn)
{
	EXPECT_EQ(findButton(panel, "Load"), load);
	EXPECT_EQ(findButton(panel, "Save"), save);
	EXPECT_EQ(findButton(panel, "Clear"), clear);
	EXPECT_NE(findButton(panel, "Add Key"), nullptr);
	EXPECT_NE(findButton(panel, "Remove Key"), nullptr);
	EXPECT_GT(panel->getWidth(), 0);
	EXPECT_GT(panel->getHeight(), 0);
	// The module never calls the window's callbacks: the three buttons have no callback of its own.
	EXPECT_FALSE(load->runCallback(Widget::CALLBACK_CLICKED));

	// Without a Gui first there is no panel.
	const Variable bad = engine->runFunction(engine->getFunctionID("tracker_init", 4), Variable(1), Variable(),
		Variable(), Variable());
	EXPECT_EQ(toWidget(bad), nullptr);
	EXPECT_EQ(Console::getLastError().str(), "tracker_init: the first value must be a Gui");
}

TEST_F(TrackerModuleTest, KeysComeFromTheViewportCameraAndGoWithRemoveKey)
{
	addKeyAt({1, 2, 3}, {90, 0, 30});
	addKeyAt({10, 0, 5}, {80, 0, -45});
	// Both lists, in time order: each key taken is a position and a rotation.
	ASSERT_EQ(keys->getNumItems(), 4);
	EXPECT_EQ(keys->getItemText(0).str(), "0.000 s: position (1.00, 2.00, 3.00)");
	EXPECT_EQ(keys->getItemText(1).str(), "0.000 s: rotation (90.00, 0.00, 30.00)");
	EXPECT_EQ(keys->getItemText(2).str(), "1.000 s: position (10.00, 0.00, 5.00)");
	EXPECT_EQ(keys->getItemText(3).str(), "1.000 s: rotation (80.00, 0.00, -45.00)");
	EXPECT_EQ(keys->getCurrentItem(), 2);
	// The new key is where the camera stands: the camera did not move.
	expectNear(player->getWorldTransform().getTranslate(), {10, 0, 5}, "camera after adding");

	// Selecting a key puts the camera there once, a rotation row as well; the user may then move it.
	const Math::dmat4 first = placed({1, 2, 3}, {90, 0, 30});
	for (int row : {0, 1})
	{
		player->setWorldTransform(placed({7, 7, 7}, {}));
		keys->setCurrentItem(row);
		update();
		for (int i = 0; i < 16; ++i)
			EXPECT_NEAR(player->getWorldTransform().m[i], first.m[i], 1e-9) << row << " " << i;
	}
	player->setWorldTransform(placed({7, 7, 7}, {}));
	update();
	expectNear(player->getWorldTransform().getTranslate(), {7, 7, 7}, "camera moved by the user");

	// Remove Key takes the pair Add Key made, whichever of its rows is selected.
	ASSERT_TRUE(findButton(panel, "Remove Key")->runCallback(Widget::CALLBACK_CLICKED));
	update();
	ASSERT_EQ(keys->getNumItems(), 2);
	EXPECT_EQ(keys->getItemText(0).str(), "1.000 s: position (10.00, 0.00, 5.00)");
	EXPECT_EQ(keys->getItemText(1).str(), "1.000 s: rotation (80.00, 0.00, -45.00)");
	EXPECT_EQ(keys->getCurrentItem(), -1);
	// Nothing selected: Remove Key does nothing.
	findButton(panel, "Remove Key")->runCallback(Widget::CALLBACK_CLICKED);
	update();
	EXPECT_EQ(keys->getNumItems(), 2);
}

TEST_F(TrackerModuleTest, KeysOfAFileAreListedByTimeAndRemovedWithTheirPartnerOnly)
{
	// Two cuts at 1 s; a rotation alone at 0.5 s; a position alone at 3 s.
	writeData("cuts.track", "{\"duration\": 3, \"fps\": 30, \"tracks\": ["
							"{\"parameter\": \"position\", \"keys\": [[1, 1, 0, 0], [1, 2, 0, 0], [3, 3, 0, 0]]},"
							"{\"parameter\": \"rotation\", \"keys\": [[0.5, 5, 0, 0], [1, 10, 0, 0], [1, 20, 0, 0]]}]}");
	ASSERT_EQ(call("load_track", "cuts.track"), 1) << Console::getLastError().get();
	update();
	std::vector<std::string> rows;
	for (int i = 0; i < keys->getNumItems(); ++i)
		rows.push_back(keys->getItemText(i).str());
	EXPECT_EQ(rows, (std::vector<std::string>{"0.500 s: rotation (5.00, 0.00, 0.00)",
						"1.000 s: position (1.00, 0.00, 0.00)", "1.000 s: position (2.00, 0.00, 0.00)",
						"1.000 s: rotation (10.00, 0.00, 0.00)", "1.000 s: rotation (20.00, 0.00, 0.00)",
						"3.000 s: position (3.00, 0.00, 0.00)"}));

	// The second rotation of 1 s goes with the second position of 1 s; a key alone goes alone.
	keys->setCurrentItem(4);
	findButton(panel, "Remove Key")->runCallback(Widget::CALLBACK_CLICKED);
	keys->setCurrentItem(0);
	findButton(panel, "Remove Key")->runCallback(Widget::CALLBACK_CLICKED);
	update();
	rows.clear();
	for (int i = 0; i < keys->getNumItems(); ++i)
		rows.push_back(keys->getItemText(i).str());
	EXPECT_EQ(rows, (std::vector<std::string>{"1.000 s: position (1.00, 0.00, 0.00)",
						"1.000 s: rotation (10.00, 0.00, 0.00)", "3.000 s: position (3.00, 0.00, 0.00)"}));
}

// A level camera's matrices leave rounding such as -1.97e-31 degrees of roll: the key holds 0.
TEST_F(TrackerModuleTest, NegativeZeroAndRoundingShowAndSaveAsZero)
{
	addKeyAt({-0.0, 1e-12, -0.001}, {90, 0, 0});
	ASSERT_EQ(keys->getNumItems(), 2);
	EXPECT_EQ(keys->getItemText(0).str(), "0.000 s: position (0.00, 0.00, 0.00)");
	EXPECT_EQ(keys->getItemText(1).str(), "0.000 s: rotation (90.00, 0.00, 0.00)");
	ASSERT_EQ(call("save_track", dataPath() + "/camera.track"), 1) << Console::getLastError().get();
	Track camera;
	String error;
	ASSERT_TRUE(camera.load((dataPath() + "/camera.track").c_str(), &error)) << error.get();
	for (const Track::Key &key : {camera.getPositionKeys()[0], camera.getRotationKeys()[0]})
		for (int i = 0; i < 3; ++i)
			EXPECT_TRUE(key.value[i] == 0.0 || std::abs(key.value[i]) > 1e-6) << key.value[i];

	// A file's own -0 and tiny values show as 0 and -0 is written as 0.
	writeData("signed.track", "{\"duration\": -0, \"fps\": 30, \"tracks\": ["
							  "{\"parameter\": \"position\", \"keys\": [[-0, -0, -0.004, -1.97e-31]]}]}");
	ASSERT_EQ(call("load_track", "signed.track"), 1) << Console::getLastError().get();
	update();
	ASSERT_EQ(keys->getNumItems(), 1);
	EXPECT_EQ(keys->getItemText(0).str(), "0.000 s: position (0.00, 0.00, 0.00)");
	EXPECT_EQ(findWidget<WidgetEditLine>(panel, 0)->getText().str(), "0");
	ASSERT_EQ(call("save_track", dataPath() + "/signed.track"), 1) << Console::getLastError().get();
	QFile saved(QString::fromStdString(dataPath() + "/signed.track"));
	ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
	const QByteArray text = saved.readAll();
	EXPECT_FALSE(text.contains("-0,")) << text.constData();
	EXPECT_FALSE(text.contains("-0\n")) << text.constData();
	EXPECT_TRUE(text.contains("-0.004")) << text.constData();
}

TEST_F(TrackerModuleTest, WithoutAViewportAddKeyAddsNothing)
{
	engine->runFunction("set_viewport_player", Variable());
	LogCapture log;
	findButton(panel, "Add Key")->runCallback(Widget::CALLBACK_CLICKED);
	update();
	EXPECT_EQ(keys->getNumItems(), 0);
	EXPECT_TRUE(log.contains(Log::LEVEL_WARNING, "Tracker: no viewport to take a key from\n"));
}

TEST_F(TrackerModuleTest, ASavedTrackLoadsBackAsItWasSaved)
{
	addKeyAt({1, 2, 3}, {90, 0, 30});
	addKeyAt({4, 5, 6}, {45, 10, -20});
	Ptr<WidgetEditLine> length = findWidget<WidgetEditLine>(panel, 0);
	Ptr<WidgetEditLine> unit_time = findWidget<WidgetEditLine>(panel, 1);
	length->setText("12.5");
	length->runCallback(Widget::CALLBACK_CHANGED);
	unit_time->setText("0.04");
	unit_time->runCallback(Widget::CALLBACK_CHANGED);

	const std::string path = dataPath() + "/tracks/path.track";
	ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataPath() + "/tracks")));
	EXPECT_EQ(call("save_track", path), 1) << Console::getLastError().get();
	// Written beside, then renamed: nothing else is left in the folder.
	EXPECT_EQ(QDir(QString::fromStdString(dataPath() + "/tracks")).entryList(QDir::Files),
		QStringList{"path.track"});

	engine->runFunction("clear_track");
	update();
	EXPECT_EQ(keys->getNumItems(), 0);
	EXPECT_EQ(length->getText().str(), "0");

	EXPECT_EQ(call("load_track", "tracks/path.track"), 1) << Console::getLastError().get();
	update();
	ASSERT_EQ(keys->getNumItems(), 4);
	EXPECT_EQ(length->getText().str(), "12.5");
	EXPECT_EQ(unit_time->getText().str(), "0.04");
	Track read;
	String error;
	ASSERT_TRUE(read.load(path.c_str(), &error)) << error.get();
	ASSERT_EQ(read.getRotationKeys().size(), 2u);
	expectNear(read.getPositionKeys()[1].value, {4, 5, 6}, "position");
	expectNear(read.getRotationKeys()[1].value, {45, 10, -20}, "rotation");
	EXPECT_DOUBLE_EQ(read.getFps(), 25.0);
}

TEST_F(TrackerModuleTest, BadInputLeavesTheTrackAndSaysWhy)
{
	addKeyAt({1, 2, 3}, {});
	writeData("broken.track", "{\"duration\": 1, \"fps\": 30, \"tracks\": [{\"parameter\": \"position\", "
							  "\"keys\": [[0, 1, 2]]}]}");
	EXPECT_EQ(call("load_track", "broken.track"), 0);
	EXPECT_EQ(Console::getLastError().str().rfind("Can't load track", 0), 0u) << Console::getLastError().get();
	EXPECT_EQ(call("load_track", "missing.track"), 0);
	EXPECT_FALSE(Console::getLastError().empty());
	update();
	EXPECT_EQ(keys->getNumItems(), 2);

	EXPECT_EQ(call("save_track", ""), 0);
	EXPECT_EQ(Console::getLastError().str(), "Can't save track: no path given");

	// A length or unit time that is no number is refused and shown as it was.
	Ptr<WidgetEditLine> length = findWidget<WidgetEditLine>(panel, 0);
	Ptr<WidgetEditLine> unit_time = findWidget<WidgetEditLine>(panel, 1);
	for (const char *text : {"abc", "-1", "nan", ""})
	{
		length->setText(text);
		length->runCallback(Widget::CALLBACK_CHANGED);
		EXPECT_EQ(length->getText().str(), "0") << text;
		unit_time->setText(text);
		unit_time->runCallback(Widget::CALLBACK_CHANGED);
		EXPECT_EQ(unit_time->getText().str(), "0.0333333") << text;
	}
	// An empty track is refused by the writer.
	engine->runFunction("clear_track");
	EXPECT_EQ(call("save_track", dataPath() + "/empty.track"), 0);
	EXPECT_FALSE(QFile::exists(QString::fromStdString(dataPath() + "/empty.track")));
}

// The key handles in the viewport's Gui: the camera looks along +X at keys 10 units ahead.
TEST_F(TrackerModuleTest, AKeyDraggedInTheViewportMovesAcrossTheViewAndTellsTheEditor)
{
	int pressed = 0, released = 0;
	ASSERT_TRUE(ScriptHost::addExternGroup("Editor2Callbacks", "HAS_EDITOR2", "editor2_callbacks"));
	ScriptHost::addExternFunction("Editor2Callbacks", "manipulatorPressed", 0, [&](const Variable *, int) {
		++pressed;
		return Variable();
	});
	ScriptHost::addExternFunction("Editor2Callbacks", "manipulatorReleased", 0, [&](const Variable *, int) {
		++released;
		return Variable();
	});
	writeData("two.track", "{\"duration\": 1, \"fps\": 30, \"tracks\": ["
						   "{\"parameter\": \"position\", \"keys\": [[0, 10, 0, 0], [1, 10, 3, 0]]}]}");
	ASSERT_EQ(call("load_track", "two.track"), 1) << Console::getLastError().get();
	Ptr<Gui> view = Gui::create();
	view->setSize(200, 100);
	engine->runFunction("set_viewport_gui", toVariable(view));
	Camera camera;
	player->setCamera(camera);
	update();
	ASSERT_EQ(view->getNumChildren(), 1);
	double kx = 0.0, ky = 0.0;
	ASSERT_TRUE(camera.project({10, 0, 0}, 200, 100, kx, ky));
	const int x = static_cast<int>(kx), y = static_cast<int>(ky);

	// The path and its points are drawn over the viewport's picture.
	Image picture(200, 100);
	picture.fill(0x000000ffu);
	Visualizer::renderLayers(camera, picture);
	EXPECT_NE(picture.getPixel(x, y), 0x000000ffu);

	// Away from every key the press is the view's.
	EXPECT_FALSE(view->mousePress(5, 5));
	view->mouseRelease(5, 5);
	EXPECT_EQ(pressed, 0);

	// Ten pixels up moves the key up in the plane facing the camera, as far as the view shows it.
	ASSERT_TRUE(view->mousePress(x, y));
	view->mouseMove(x, y - 10);
	update();
	const Math::dvec3 moved = savedPositionKey(0);
	EXPECT_NEAR(moved.x, 10.0, 1e-9);
	EXPECT_NEAR(moved.y, 0.0, 1e-9);
	EXPECT_NEAR(moved.z, 10.0 * 10.0 / (50.0 / std::tan(30.0 * M_PI / 180.0)), 1e-6);
	EXPECT_EQ(keys->getItemText(0).str().rfind("0.000 s: position (10.00, 0.00, 1.15)", 0), 0u) << keys->getItemText(0).get();
	view->mouseRelease(x, y - 10);
	EXPECT_EQ(pressed, 1);
	EXPECT_EQ(released, 1);
	EXPECT_NEAR(savedPositionKey(0).z, moved.z, 1e-12);

	// The viewport goes during a drag: the key is put back and the drag ends once.
	ASSERT_TRUE(view->mousePress(x, y - 10));
	view->mouseMove(x + 30, y + 20);
	engine->runFunction("set_viewport_gui", toVariable(Ptr<Gui>()));
	view->mouseMove(x + 40, y + 20);
	view->mouseRelease(x + 40, y + 20);
	EXPECT_EQ(pressed, 2);
	EXPECT_EQ(released, 2);
	EXPECT_NEAR(savedPositionKey(0).z, moved.z, 1e-12);
	EXPECT_EQ(view->getNumChildren(), 0);

	// The track goes during a drag (a world change): the drag ends, the rest of it does nothing.
	engine->runFunction("set_viewport_gui", toVariable(view));
	update();
	ASSERT_TRUE(view->mousePress(x, y - 10));
	view->mouseMove(x, y);
	engine->runFunction("clear_track");
	view->mouseMove(x, y + 10);
	view->mouseRelease(x, y + 10);
	update();
	EXPECT_EQ(pressed, 3);
	EXPECT_EQ(released, 3);
	EXPECT_EQ(keys->getNumItems(), 0);
	picture.fill(0x000000ffu);
	Visualizer::renderLayers(camera, picture);
	EXPECT_EQ(picture.getPixel(x, y), 0x000000ffu);
}

} // namespace
