#include "TrackKeyHandles.h"

#include <Orvanta/Camera.h>
#include <Orvanta/Gui.h>
#include <Orvanta/Player.h>
#include <Orvanta/ScriptHost.h>
#include <Orvanta/Track.h>
#include <Orvanta/Visualizer.h>
#include <Orvanta/WidgetHandles.h>

#include <cmath>
#include <string>
#include <utility>

namespace Orvanta
{
namespace script
{

namespace
{

const char *const layer_name = "Tracker";
const uint32_t path_color = 0xffc83cffu;
const uint32_t key_color = 0xffc83cffu;
const uint32_t highlighted_color = 0x4fc3ffffu;
const uint32_t dragged_color = 0xffffffffu;
const int key_size = 9;

// The editor's callbacks, called as a script calls them: only when the editor lends them.
void tellEditor(const char *function)
{
	if (!ScriptHost::isExternDefine("HAS_EDITOR2"))
		return;
	const std::string name = std::string("editor2_callbacks.") + function;
	if (ScriptHost::isFunction(name.c_str(), 0))
		ScriptHost::call(name.c_str(), nullptr, 0);
}

} // namespace

TrackKeyHandles::TrackKeyHandles(Track &track, std::function<void()> changed)
	: track_(track)
	, changed_(std::move(changed))
{
}

// Quiet: no callbacks to the editor, which may be gone, and no layer change, as this may run when the
// process ends (the engine's shutdown clears the layers).
TrackKeyHandles::~TrackKeyHandles()
{
	if (!widget_)
		return;
	for (int callback : {Widget::CALLBACK_PRESSED, Widget::CALLBACK_CHANGED, Widget::CALLBACK_RELEASED})
		widget_->setCallback(callback, nullptr);
	widget_->cancelPress();
	if (gui_)
		gui_->removeChild(widget_);
}

void TrackKeyHandles::setGui(const Ptr<Gui> &gui)
{
	if (gui == gui_)
		return;
	endDrag(true);
	if (gui_ && widget_)
		gui_->removeChild(widget_);
	gui_ = gui;
	if (!gui_)
		return;
	if (!widget_)
	{
		widget_ = WidgetHandles::create(gui_);
		widget_->setCallback(Widget::CALLBACK_PRESSED, [this] { pressed(); });
		widget_->setCallback(Widget::CALLBACK_CHANGED, [this] { dragged(); });
		widget_->setCallback(Widget::CALLBACK_RELEASED, [this] { released(); });
	}
	widget_->setHandles({});
	gui_->addChild(widget_, Widget::ALIGN_EXPAND);
}

void TrackKeyHandles::update(const Ptr<Player> &player, int highlighted)
{
	if (player != player_)
		endDrag(true);
	player_ = player;
	if (!player_)
	{
		if (widget_)
			widget_->setHandles({});
		Visualizer::clearLayer(layer_name);
		return;
	}
	const auto &keys = track_.getPositionKeys();
	Vector<Visualizer::Line> lines;
	Vector<Visualizer::Point> points;
	for (int i = 0; i < keys.size(); ++i)
	{
		if (i > 0)
			lines.append(Visualizer::Line{keys[i - 1].value, keys[i].value, path_color});
		const uint32_t color = i == drag_key_ ? dragged_color : i == highlighted ? highlighted_color : key_color;
		points.append(Visualizer::Point{keys[i].value, key_size, color});
	}
	Visualizer::setLayer(layer_name, lines, points);

	if (!widget_ || !gui_)
		return;
	const Ptr<Camera> camera = player_->getCamera();
	Vector<WidgetHandles::Handle> handles;
	for (int i = 0; i < keys.size(); ++i)
	{
		WidgetHandles::Handle handle;
		handle.id = i;
		if (camera->project(keys[i].value, gui_->getWidth(), gui_->getHeight(), handle.x, handle.y))
			handles.append(handle);
	}
	widget_->setHandles(handles);
}

void TrackKeyHandles::trackReplaced()
{
	endDrag(false);
}

void TrackKeyHandles::clear()
{
	setGui(nullptr);
	update(nullptr, -1);
}

void TrackKeyHandles::pressed()
{
	const int key = widget_ ? widget_->getPressedHandle() : -1;
	Math::dvec3 origin, direction, hit;
	if (key < 0 || key >= track_.getPositionKeys().size() || !player_ || !cursorRay(origin, direction))
		return;
	drag_key_ = key;
	drag_start_ = track_.getPositionKeys()[key].value;
	plane_normal_ = player_->getCamera()->getForward();
	grab_offset_ = planeHit(origin, direction, hit) ? drag_start_ - hit : Math::dvec3();
	tellEditor("manipulatorPressed");
}

void TrackKeyHandles::dragged()
{
	Math::dvec3 origin, direction, hit;
	if (drag_key_ < 0 || !cursorRay(origin, direction) || !planeHit(origin, direction, hit))
		return;
	if (track_.setPositionKeyValue(drag_key_, hit + grab_offset_) && changed_)
		changed_();
}

void TrackKeyHandles::released()
{
	if (drag_key_ < 0)
		return;
	// A press the Gui cut off puts the key back, as a drag the tracker cuts off does.
	endDrag(widget_ && widget_->isCancelled());
}

void TrackKeyHandles::endDrag(bool restore)
{
	if (drag_key_ < 0)
		return;
	const int key = drag_key_;
	drag_key_ = -1;
	if (widget_)
		widget_->cancelPress();
	if (restore && track_.setPositionKeyValue(key, drag_start_) && changed_)
		changed_();
	tellEditor("manipulatorReleased");
}

bool TrackKeyHandles::cursorRay(Math::dvec3 &origin, Math::dvec3 &direction) const
{
	if (!player_ || !gui_ || !widget_ || gui_->getWidth() <= 0 || gui_->getHeight() <= 0)
		return false;
	player_->getCamera()->getRay(widget_->getCursorX() + 0.5, widget_->getCursorY() + 0.5, gui_->getWidth(),
		gui_->getHeight(), origin, direction);
	return true;
}

// A cursor at or above the plane's horizon finds no point: the key stays where it was last put.
bool TrackKeyHandles::planeHit(const Math::dvec3 &origin, const Math::dvec3 &direction, Math::dvec3 &hit) const
{
	const double facing = Math::dot(direction, plane_normal_);
	if (facing < 1e-6)
		return false;
	const double distance = Math::dot(drag_start_ - origin, plane_normal_) / facing;
	if (!(distance > 0.0) || !std::isfinite(distance))
		return false;
	hit = origin + direction * distance;
	return true;
}

} // namespace script
} // namespace Orvanta
