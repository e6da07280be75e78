// The track editor behind the editor's "Tracker" window: a panel of engine widgets listing a camera
// track's keys, adding keys where the viewport's camera stands, and the track's length and unit
// time. Its functions carry the plain names the window looks up ("tracker_init", ...).
#include "BuiltinModules.h"
#include "TrackKeyHandles.h"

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
#include <memory>
#include <utility>
#include <vector>

namespace Orvanta
{
namespace script
{

namespace
{

const double degrees_per_radian = 180.0 / 3.14159265358979323846;
// A new key comes this long after the last one; the user sets the pace with the length.
const double key_step = 1.0;
// Below this a value taken from the camera is the rounding of its matrices (a level camera's roll of
// 1e-31 degrees), not a place or angle the user meant.
const double noise = 1e-9;

// One row of the key list: a position or a rotation key, by its index in its list.
struct KeyRow
{
	bool rotation = false;
	int index = -1;
};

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
	// The path and the key handles in the viewport; made by the installer, over this state's track.
	std::unique_ptr<TrackKeyHandles> handles;
};

TrackerState &tracker()
{
	static TrackerState instance;
	return instance;
}

// The keys of both lists in time order, a position before a rotation of the same time (Add Key makes
// them in pairs, so a pair stays together).
std::vector<KeyRow> keyRows(const Track &track)
{
	const auto &positions = track.getPositionKeys();
	const auto &rotations = track.getRotationKeys();
	std::vector<KeyRow> rows;
	rows.reserve(static_cast<size_t>(positions.size() + rotations.size()));
	int p = 0, r = 0;
	while (p < positions.size() || r < rotations.size())
	{
		const bool position = r >= rotations.size() || (p < positions.size() && positions[p].time <= rotations[r].time);
		rows.push_back(position ? KeyRow{false, p++} : KeyRow{true, r++});
	}
	return rows;
}

int rowOf(const Track &track, bool rotation, int index)
{
	const std::vector<KeyRow> rows = keyRows(track);
	for (size_t row = 0; row < rows.size(); ++row)
		if (rows[row].rotation == rotation && rows[row].index == index)
			return static_cast<int>(row);
	return -1;
}

const Track::Key &keyOf(const Track &track, const KeyRow &row)
{
	return row.rotation ? track.getRotationKeys()[row.index] : track.getPositionKeys()[row.index];
}

// The key of the other list that Add Key made with this one: the same time and the same place among
// the keys of that time; -1 for none.
int partnerOf(const Track &track, const KeyRow &row)
{
	const auto &own = row.rotation ? track.getRotationKeys() : track.getPositionKeys();
	const auto &other = row.rotation ? track.getPositionKeys() : track.getRotationKeys();
	const double time = own[row.index].time;
	int rank = 0;
	for (int i = row.index - 1; i >= 0 && own[i].time == time; --i)
		++rank;
	for (int i = 0; i < other.size(); ++i)
		if (other[i].time == time && rank-- == 0)
			return i;
	return -1;
}

Math::dvec3 withoutNoise(const Math::dvec3 &value)
{
	Math::dvec3 cleaned = value;
	for (int i = 0; i < 3; ++i)
		if (std::abs(cleaned[i]) < noise)
			cleaned[i] = 0.0;
	return cleaned;
}

// A number with that many decimals; one that rounds to zero shows as 0, never as "-0.00".
String fixedText(double value, int decimals)
{
	const double half_unit = 0.5 * std::pow(10.0, -decimals);
	return String::format("%.*f", decimals, std::abs(value) < half_unit ? 0.0 : value);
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
	// Adding zero shows -0 as 0.
	return String::format("%g", value + 0.0);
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

String keyText(const Track &track, const KeyRow &row)
{
	const Track::Key &key = keyOf(track, row);
	return String::format("%s s: %s (%s, %s, %s)", fixedText(key.time, 3).get(),
		row.rotation ? "rotation" : "position", fixedText(key.value.x, 2).get(), fixedText(key.value.y, 2).get(),
		fixedText(key.value.z, 2).get());
}

// A change that moves or drops keys: a drag in progress ends first, as its key may be gone.
void trackChanged()
{
	TrackerState &state = tracker();
	if (state.handles)
		state.handles->trackReplaced();
	++state.revision;
}

// A key moved by its handle: the list follows, the camera stays where the user is looking from.
void keyDragged()
{
	TrackerState &state = tracker();
	++state.revision;
	state.applied_revision = state.revision;
}

void refreshPanel(TrackerState &state)
{
	if (!state.keys || state.shown_revision == state.revision)
		return;
	state.shown_revision = state.revision;
	const int current = state.keys->getCurrentItem();
	state.keys->clear();
	for (const KeyRow &row : keyRows(state.track))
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
	const int index = track.addPositionKey(time, withoutNoise(world.getTranslate()));
	if (index < 0 || track.addRotationKey(time, withoutNoise(eulerDegrees(world))) < 0)
	{
		if (index >= 0)
			track.removePositionKey(index);
		Log::warning("Tracker: the camera's place is not finite; no key added\n");
		return;
	}
	track.setDuration(std::max(track.getDuration(), time));
	trackChanged();
	const int row = rowOf(track, false, index);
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
	const int selected = state.keys ? state.keys->getCurrentItem() : -1;
	const std::vector<KeyRow> rows = keyRows(state.track);
	if (selected < 0 || selected >= static_cast<int>(rows.size()))
		return;
	const KeyRow row = rows[static_cast<size_t>(selected)];
	const int partner = partnerOf(state.track, row);
	if (row.rotation)
	{
		state.track.removeRotationKey(row.index);
		state.track.removePositionKey(partner);
	}
	else
	{
		state.track.removePositionKey(row.index);
		state.track.removeRotationKey(partner);
	}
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

KeyRow selectedRow(const TrackerState &state)
{
	const int selected = state.keys ? state.keys->getCurrentItem() : -1;
	const std::vector<KeyRow> rows = keyRows(state.track);
	return selected >= 0 && selected < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(selected)] : KeyRow();
}

// Puts the viewport's camera on the selected key once each time the selection or the track
// changes; between those the user may move the camera freely to take the next key. The camera takes
// the key's own value and the track's other value at the key's time.
void followSelectedKey(TrackerState &state, const KeyRow &row)
{
	const int selected = state.keys ? state.keys->getCurrentItem() : -1;
	if (row.index < 0 || !state.viewport_player)
		return;
	if (selected == state.applied_key && state.applied_revision == state.revision)
		return;
	state.applied_key = selected;
	state.applied_revision = state.revision;
	const Track &track = state.track;
	const Track::Key &key = keyOf(track, row);
	const Math::dmat4 world = state.viewport_player->getWorldTransform();
	Math::dvec3 position = world.getTranslate();
	Math::dvec3 rotation;
	track.sample(key.time, position, rotation);
	(row.rotation ? rotation : position) = key.value;
	Math::dmat4 placed = row.rotation || !track.getRotationKeys().empty() ? Track::getRotationMatrix(rotation)
																			 : Math::rotationOf(world);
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
	state.panel->addChild(WidgetLabel::create(gui, "Keys: time, position or rotation"));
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
	// Once a frame: the row list is rebuilt from both key lists.
	const KeyRow row = selectedRow(state);
	followSelectedKey(state, row);
	if (state.handles)
		state.handles->update(state.viewport_gui ? state.viewport_player : nullptr, row.rotation ? -1 : row.index);
	return Variable();
}

Variable setViewportGui(const Variable *args, int)
{
	TrackerState &state = tracker();
	state.viewport_gui = toWidget<Gui>(args[0]);
	if (state.handles)
		state.handles->setGui(state.viewport_gui);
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
	if (state.handles)
		state.handles->clear();
	return Variable();
}

} // namespace

void installTrackerModule()
{
	TrackerState &state = tracker();
	state = TrackerState();
	state.handles = std::make_unique<TrackKeyHandles>(state.track, keyDragged);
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
