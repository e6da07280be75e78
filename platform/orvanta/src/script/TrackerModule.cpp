// The track editor behind the editor's "Tracker" window: a panel of engine widgets listing a camera
// track's keys, adding keys where the viewport's camera stands, and the track's length and unit
// time. Its functions carry the plain names the window looks up ("tracker_init", ...).
#include "BuiltinModules.h"

#include <Orvanta/Console.h>
#include <Orvanta/Gui.h>
#include <Orvanta/Log.h>
#include <Orvanta/Player.h>
#include <Orvanta/ScriptHost.h>
#include <Orvanta/Track.h>
#include <Orvanta/WidgetBox.h>
#include <Orvanta/WidgetButton.h>
#include <Orvanta/WidgetEditLine.h>
#include <Orvanta/WidgetLabel.h>
#include <Orvanta/WidgetListBox.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace Orvanta
{
namespace script
{

namespace
{

const double degrees_per_radian = 180.0 / 3.14159265358979323846;
// A new key comes this long after the last one; the user sets the pace with the length.
const double key_step = 1.0;

struct TrackerState
{
	Track track;
	// Counts the track's changes, so the panel and the camera follow only what changed.
	long long revision = 0;
	long long shown_revision = -1;

	Ptr<WidgetVBox> panel;
	Ptr<WidgetListBox> keys;
	Ptr<WidgetEditLine> length;
	Ptr<WidgetEditLine> unit_time;

	Ptr<Gui> viewport_gui;
	Ptr<Player> viewport_player;
	// The key the camera was last put on, with the track's revision then.
	int applied_key = -1;
	long long applied_revision = -1;
};

TrackerState &tracker()
{
	static TrackerState instance;
	return instance;
}

int numKeyRows(const Track &track)
{
	return static_cast<int>(std::max(track.getPositionKeys().size(), track.getRotationKeys().size()));
}

// A text that is a finite number and nothing else.
bool parseNumber(const String &text, double &value)
{
	const char *begin = text.get();
	char *end = nullptr;
	const double parsed = std::strtod(begin, &end);
	if (end == begin || *end != '\0' || !std::isfinite(parsed))
		return false;
	value = parsed;
	return true;
}

String numberText(double value)
{
	return String::format("%g", value);
}

// Euler angles in degrees of R = Rz * Ry * Rx, the order track keys use.
Math::dvec3 eulerDegrees(const Math::dmat4 &m)
{
	const Math::dmat4 r = Math::rotationOf(m);
	const double sy = std::max(-1.0, std::min(1.0, -r(2, 0)));
	Math::dvec3 angles;
	angles.y = std::asin(sy);
	if (std::abs(sy) < 0.9999999)
	{
		angles.x = std::atan2(r(2, 1), r(2, 2));
		angles.z = std::atan2(r(1, 0), r(0, 0));
	}
	else
	{
		// Looking straight up or down: X and Z turn about the same axis; Z takes it all.
		angles.x = 0.0;
		angles.z = std::atan2(-r(0, 1), r(1, 1));
	}
	return Math::dvec3(angles.x * degrees_per_radian, angles.y * degrees_per_radian, angles.z * degrees_per_radian);
}

String keyText(const Track &track, int row)
{
	const auto &positions = track.getPositionKeys();
	const auto &rotations = track.getRotationKeys();
	const bool has_position = row < static_cast<int>(positions.size());
	const Track::Key &key = has_position ? positions[row] : rotations[row];
	return String::format("%.3f s: %s (%.2f, %.2f, %.2f)", key.time, has_position ? "position" : "rotation",
		key.value.x, key.value.y, key.value.z);
}

void trackChanged()
{
	++tracker().revision;
}

void refreshPanel(TrackerState &state)
{
	if (!state.keys || state.shown_revision == state.revision)
		return;
	state.shown_revision = state.revision;
	const int current = state.keys->getCurrentItem();
	state.keys->clear();
	for (int row = 0; row < numKeyRows(state.track); ++row)
		state.keys->addItem(keyText(state.track, row).get());
	state.keys->setCurrentItem(current);
	state.length->setText(numberText(state.track.getDuration()).get());
	state.unit_time->setText(numberText(state.track.getUnitTime()).get());
}

void addKey()
{
	TrackerState &state = tracker();
	if (!state.viewport_player)
	{
		Console::setLastError("Tracker: no viewport to take a key from");
		Log::warning("Tracker: no viewport to take a key from\n");
		return;
	}
	Track &track = state.track;
	double time = 0.0;
	if (!track.getPositionKeys().empty())
		time = track.getPositionKeys()[track.getPositionKeys().size() - 1].time + key_step;
	if (!track.getRotationKeys().empty())
		time = std::max(time, track.getRotationKeys()[track.getRotationKeys().size() - 1].time + key_step);
	const Math::dmat4 world = state.viewport_player->getWorldTransform();
	const int row = track.addPositionKey(time, world.getTranslate());
	if (row < 0 || track.addRotationKey(time, eulerDegrees(world)) < 0)
	{
		if (row >= 0)
			track.removePositionKey(row);
		Log::warning("Tracker: the camera's place is not finite; no key added\n");
		return;
	}
	track.setDuration(std::max(track.getDuration(), time));
	trackChanged();
	// The new key is where the camera already is: selecting it must not move the camera.
	state.applied_key = row;
	state.applied_revision = state.revision;
	if (state.keys)
	{
		refreshPanel(state);
		state.keys->setCurrentItem(row);
	}
}

void removeKey()
{
	TrackerState &state = tracker();
	const int row = state.keys ? state.keys->getCurrentItem() : -1;
	if (row < 0)
		return;
	state.track.removePositionKey(row);
	state.track.removeRotationKey(row);
	state.keys->setCurrentItem(-1);
	trackChanged();
}

void lengthEdited()
{
	TrackerState &state = tracker();
	double seconds = 0.0;
	if (!parseNumber(state.length->getText(), seconds) || !state.track.setDuration(seconds))
		Log::warning("Tracker: the length must be a number of seconds, 0 or more\n");
	state.length->setText(numberText(state.track.getDuration()).get());
	trackChanged();
}

void unitTimeEdited()
{
	TrackerState &state = tracker();
	double unit = 0.0;
	if (!parseNumber(state.unit_time->getText(), unit) || unit <= 0.0 || !state.track.setFps(1.0 / unit))
		Log::warning("Tracker: the unit time must be a number of seconds above 0\n");
	state.unit_time->setText(numberText(state.track.getUnitTime()).get());
	trackChanged();
}

// Puts the viewport's camera on the selected key once each time the selection or the track
// changes; between those the user may move the camera freely to take the next key.
void followSelectedKey(TrackerState &state)
{
	const int row = state.keys ? state.keys->getCurrentItem() : -1;
	if (row < 0 || !state.viewport_player)
		return;
	if (row == state.applied_key && state.applied_revision == state.revision)
		return;
	state.applied_key = row;
	state.applied_revision = state.revision;
	const Track &track = state.track;
	Math::dmat4 world = state.viewport_player->getWorldTransform();
	Math::dmat4 placed = row < static_cast<int>(track.getRotationKeys().size())
		? Track::getRotationMatrix(track.getRotationKeys()[row].value)
		: Math::rotationOf(world);
	const Math::dvec3 position =
		row < static_cast<int>(track.getPositionKeys().size()) ? track.getPositionKeys()[row].value : world.getTranslate();
	placed(0, 3) = position.x;
	placed(1, 3) = position.y;
	placed(2, 3) = position.z;
	state.viewport_player->setWorldTransform(placed);
}

Ptr<WidgetHBox> makeRow(const Ptr<Gui> &gui, std::initializer_list<Ptr<Widget>> widgets)
{
	Ptr<WidgetHBox> box = WidgetHBox::create(gui);
	for (const Ptr<Widget> &widget : widgets)
		if (widget)
			box->addChild(widget);
	return box;
}

// tracker_init(gui, load, save, clear): the panel, around the three buttons given.
Variable init(const Variable *args, int)
{
	const Ptr<Gui> gui = toWidget<Gui>(args[0]);
	if (!gui)
	{
		Console::setLastError("tracker_init: the first value must be a Gui");
		return Variable();
	}
	TrackerState &state = tracker();
	state.panel = WidgetVBox::create(gui);
	state.keys = WidgetListBox::create(gui);
	state.length = WidgetEditLine::create(gui);
	state.unit_time = WidgetEditLine::create(gui);
	Ptr<WidgetButton> add_key = WidgetButton::create(gui, "Add Key");
	Ptr<WidgetButton> remove_key = WidgetButton::create(gui, "Remove Key");
	add_key->setCallback(Widget::CALLBACK_CLICKED, addKey);
	remove_key->setCallback(Widget::CALLBACK_CLICKED, removeKey);
	state.length->setCallback(Widget::CALLBACK_CHANGED, lengthEdited);
	state.unit_time->setCallback(Widget::CALLBACK_CHANGED, unitTimeEdited);

	state.panel->addChild(makeRow(gui, {toWidget<WidgetButton>(args[1]), toWidget<WidgetButton>(args[2]),
		toWidget<WidgetButton>(args[3])}));
	state.panel->addChild(WidgetLabel::create(gui, "Keys: time, position"));
	state.panel->addChild(state.keys, Widget::ALIGN_EXPAND);
	state.panel->addChild(makeRow(gui, {add_key, remove_key}));
	// One field a row, so the panel fits a narrow dock.
	state.panel->addChild(makeRow(gui, {WidgetLabel::create(gui, "Length"), state.length}));
	state.panel->addChild(makeRow(gui, {WidgetLabel::create(gui, "Unit time"), state.unit_time}));
	state.shown_revision = -1;
	refreshPanel(state);
	state.panel->arrange();
	return toVariable(state.panel);
}

Variable update(const Variable *, int)
{
	TrackerState &state = tracker();
	refreshPanel(state);
	followSelectedKey(state);
	return Variable();
}

Variable setViewportGui(const Variable *args, int)
{
	tracker().viewport_gui = toWidget<Gui>(args[0]);
	return Variable();
}

Variable setViewportPlayer(const Variable *args, int)
{
	TrackerState &state = tracker();
	const Variable &value = args[0];
	state.viewport_player = std::strcmp(value.getTypeName(), "Player") == 0 ? value.getObject<Player>() : nullptr;
	// Another camera: it goes to the selected key at the next update.
	state.applied_key = -1;
	return Variable();
}

Variable loadTrack(const Variable *args, int)
{
	Track track;
	String error;
	if (!track.load(args[0].getString().get(), &error))
	{
		Console::setLastError(error.get());
		return Variable(0);
	}
	TrackerState &state = tracker();
	state.track = std::move(track);
	if (state.keys)
		state.keys->setCurrentItem(-1);
	trackChanged();
	return Variable(1);
}

Variable saveTrack(const Variable *args, int)
{
	const String path = args[0].getString();
	String error;
	if (path.empty())
		error = "Can't save track: no path given";
	else if (tracker().track.save(path.get(), &error))
		return Variable(1);
	Console::setLastError(error.get());
	return Variable(0);
}

Variable clearTrack(const Variable *, int)
{
	TrackerState &state = tracker();
	state.track.clear();
	if (state.keys)
		state.keys->setCurrentItem(-1);
	trackChanged();
	return Variable();
}

// The panel goes; the track stays until cleared or the module is installed again.
Variable shutdown(const Variable *, int)
{
	TrackerState &state = tracker();
	state.panel.reset();
	state.keys.reset();
	state.length.reset();
	state.unit_time.reset();
	state.viewport_gui.reset();
	state.viewport_player.reset();
	state.applied_key = -1;
	return Variable();
}

} // namespace

void installTrackerModule()
{
	tracker() = TrackerState();
	ScriptHost::addFunction("tracker_init", 4, init);
	ScriptHost::addFunction("tracker_shutdown", 0, shutdown);
	ScriptHost::addFunction("tracker_update", 0, update);
	ScriptHost::addFunction("set_viewport_gui", 1, setViewportGui);
	ScriptHost::addFunction("set_viewport_player", 1, setViewportPlayer);
	ScriptHost::addFunction("load_track", 1, loadTrack);
	ScriptHost::addFunction("save_track", 1, saveTrack);
	ScriptHost::addFunction("clear_track", 0, clearTrack);
}

} // namespace script
} // namespace Orvanta
