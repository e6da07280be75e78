#pragma once

#include <zedaraveri/manipulators/Gizmo.h>

#include <Orvanta/Camera.h>
#include <Orvanta/Math.h>
#include <Orvanta/Vector.h>

#include <QObject>
#include <QPointF>

#include <vector>

namespace manipulators
{

// One drag of a manipulator handle over world nodes: move along a world axis, turn about a world
// axis through the pivot, or scale along the first node's own axis. The nodes follow the cursor
// while it lasts; finish() leaves one undo step (SetNodeTransformAction), cancel() puts them back.
// A change of the history in the middle (an undo, a node removed) cancels the drag before it
// happens, so the history acts on the world it recorded; the world unloaded ends it too. GUI thread only.
class TransformDrag : public QObject
{
	Q_OBJECT

public:
	explicit TransformDrag(QObject *parent = nullptr);
	~TransformDrag() override;

	// The handles for these nodes in the mode: at the mean of the world nodes' positions, along the
	// world axes (scale: along the first node's own axes). False without a world node among them.
	static bool makeGizmo(int mode, const Orvanta::Vector<int> &ids, const Orvanta::Camera &camera, int width,
		int height, Gizmo *gizmo);

	// Takes the gizmo's handle at the widget pixel. False (nothing starts) for no handle there or no
	// world node among the IDs. A drag still running is finished first.
	bool begin(int mode, const Orvanta::Vector<int> &ids, const Orvanta::Camera &camera, int width, int height,
		const QPointF &pos);
	// Follows the cursor; a pixel whose ray gives no answer (parallel to the axis, behind the camera)
	// keeps the last placement.
	void update(const Orvanta::Camera &camera, int width, int height, const QPointF &pos);
	// Ends the drag with one undo step of the nodes that changed; false when none did.
	bool finish();
	// Ends the drag and puts every node back.
	void cancel();

	bool isActive() const { return active_; }
	int getMode() const { return mode_; }
	int getAxis() const { return axis_; }

signals:
	// The drag ended (finished, cancelled or ended by a change of the history).
	void ended();

private:
	struct Entry
	{
		int id = -1;
		Orvanta::Math::dmat4 original;       // local
		Orvanta::Math::dmat4 originalWorld;
		Orvanta::Math::dmat4 live;           // local, as last placed
	};

	// The cursor's place along the axis line, as a distance from the pivot.
	bool axisParameter(const Orvanta::Camera &camera, int width, int height, const QPointF &pos, double &t) const;
	// The cursor's angle about the pivot on the screen, radians, counter-clockwise.
	double screenAngle(const QPointF &pos) const;
	// Gives the entry's node this world transform and tells the editor.
	void place(Entry &entry, const Orvanta::Math::dmat4 &world);
	void historyChanged();
	void restore();
	void end();

	bool active_ = false;
	// Set while this drag writes the history itself.
	bool applying_ = false;
	int mode_ = 0;
	int axis_ = Gizmo::NO_AXIS;
	Orvanta::Math::dvec3 pivot_;
	Orvanta::Math::dvec3 direction_;
	double length_ = 1.0;
	double start_t_ = 0.0;
	QPointF center_;
	double last_angle_ = 0.0;
	double angle_ = 0.0;
	std::vector<Entry> entries_;
};

} // namespace manipulators
