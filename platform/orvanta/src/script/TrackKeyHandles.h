#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/Ptr.h>

#include <functional>

namespace Orvanta
{

class Gui;
class Player;
class Track;
class WidgetHandles;

namespace script
{

// The track editor's picture of its track in the scene viewport: the path through the position
// keys and a point on each, drawn over the picture (Visualizer layer "Tracker"), each point a handle
// in the viewport's Gui that drags its key across the view. A drag is one edit of the track: it
// tells the editor when it starts and ends (editor2_callbacks.manipulatorPressed and
// manipulatorReleased), and a drag that is cut off (the view goes) puts the key back.
class TrackKeyHandles
{
public:
	// changed runs after each move of a key by a drag.
	TrackKeyHandles(Track &track, std::function<void()> changed);
	~TrackKeyHandles();
	TrackKeyHandles(const TrackKeyHandles &) = delete;
	TrackKeyHandles &operator=(const TrackKeyHandles &) = delete;

	// The viewport's widget tree the handles go into; null takes them out. A drag in progress is cut off.
	void setGui(const Ptr<Gui> &gui);
	// Shows the track as the player's camera sees it; null shows nothing (a drag is cut off).
	// highlighted: the position key drawn in the selection's colour (-1 for none).
	void update(const Ptr<Player> &player, int highlighted);
	// The track was replaced or lost keys: a drag ends where it is, the key left as it is now.
	void trackReplaced();
	// Takes everything out of the view (the panel's shutdown).
	void clear();

	bool isDragging() const { return drag_key_ >= 0; }
	int getDraggedKey() const { return drag_key_; }

private:
	void pressed();
	void dragged();
	void released();
	// Ends the drag; restore puts the key back where the drag found it.
	void endDrag(bool restore);
	bool cursorRay(Math::dvec3 &origin, Math::dvec3 &direction) const;
	bool planeHit(const Math::dvec3 &origin, const Math::dvec3 &direction, Math::dvec3 &hit) const;

	Track &track_;
	std::function<void()> changed_;
	Ptr<Gui> gui_;
	Ptr<WidgetHandles> widget_;
	Ptr<Player> player_;

	int drag_key_ = -1;
	Math::dvec3 drag_start_;
	// The plane the key moves in (through its start, facing the camera as the press found it), and
	// where the key lies from the cursor's point on it, so a key never jumps to the cursor.
	Math::dvec3 plane_normal_;
	Math::dvec3 grab_offset_;
};

} // namespace script
} // namespace Orvanta
