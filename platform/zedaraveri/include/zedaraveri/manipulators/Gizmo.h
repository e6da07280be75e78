#pragma once

#include <Orvanta/Camera.h>
#include <Orvanta/Math.h>

#include <QPointF>
#include <QVector>

class QPainter;

namespace manipulators
{

// The three handles of a manipulator as a viewport shows them: arrows (move), boxes (scale) or
// rings (rotate) along three axes through a pivot, the same number of pixels long at any
// distance. Anything a viewport lets the user drag can be drawn and hit-tested through it.
class Gizmo
{
public:
	static constexpr int NO_AXIS = -1;
	// Length of a handle on the screen.
	static constexpr double HANDLE_PIXELS = 90.0;
	// How near the cursor must come to a handle to take it.
	static constexpr double HIT_PIXELS = 7.0;

	Gizmo() = default;
	// mode is one of EditorManipulators::Mode; axes are world directions (made unit length).
	Gizmo(int mode, const Orvanta::Math::dvec3 &pivot, const Orvanta::Math::dvec3 (&axes)[3],
		const Orvanta::Camera &camera, int width, int height);

	// False when the pivot is not in front of the camera: nothing to draw or hit.
	bool isVisible() const { return visible_; }
	int getMode() const { return mode_; }
	const Orvanta::Math::dvec3 &getPivot() const { return pivot_; }
	const Orvanta::Math::dvec3 &getAxis(int axis) const { return axes_[axis]; }
	// A handle's length in world units at the pivot.
	double getHandleLength() const { return length_; }
	// The pivot on the screen.
	QPointF getCenter() const { return center_; }

	// The handle nearest the widget pixel, within HIT_PIXELS; NO_AXIS for none.
	int hitTest(const QPointF &pos) const;
	// Draws the handles; the highlighted one (NO_AXIS for none) in the highlight colour.
	void draw(QPainter &painter, int highlighted = NO_AXIS) const;

private:
	// The handle's line on the screen: from the pivot to its end, or around its ring.
	QVector<QPointF> outline(int axis) const;

	int mode_ = 0;
	Orvanta::Math::dvec3 pivot_;
	Orvanta::Math::dvec3 axes_[3];
	Orvanta::Camera camera_;
	int width_ = 0;
	int height_ = 0;
	double length_ = 0.0;
	QPointF center_;
	bool visible_ = false;
};

} // namespace manipulators
