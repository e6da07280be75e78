#include <zedaraveri/manipulators/TransformDrag.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/manipulators/EditorManipulators.h>
#include <zedaraveri/nodes/ContentNodes.h>
#include <zedaraveri/nodes/SetNodeTransformAction.h>
#include <zedaraveri/undo/Undo.h>

#include <Orvanta/Node.h>
#include <Orvanta/World.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace manipulators
{

namespace
{

using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;

const double PI = 3.14159265358979323846;
// A scale never reaches zero: the rotation would be lost with it.
const double MIN_SCALE = 0.01;

// The world nodes of the IDs, leaving out any whose ancestor is among them: it moves with that one.
Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> topNodes(const Orvanta::Vector<int> &ids)
{
	const Orvanta::Vector<int> world = nodes::worldNodeIDs(ids);
	const std::unordered_set<int> chosen(world.begin(), world.end());
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> result;
	for (int id : world)
	{
		const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(id);
		if (!node)
			continue;
		bool underChosen = false;
		for (Orvanta::Ptr<Orvanta::Node> parent = node->getParent(); parent && !underChosen; parent = parent->getParent())
			underChosen = chosen.count(parent->getID()) != 0;
		if (!underChosen)
			result.append(node);
	}
	return result;
}

dmat4 rotationAbout(int axis, double radians)
{
	return axis == 0 ? Orvanta::Math::rotateX(radians)
		: axis == 1 ? Orvanta::Math::rotateY(radians) : Orvanta::Math::rotateZ(radians);
}

void tellEditor(int id)
{
	if (EditorLogic *logic = depr::g.editorLogic)
		emit logic->onNodeUpdated(id);
}

} // namespace

TransformDrag::TransformDrag(QObject *parent)
	: QObject(parent)
{
	if (OrvantaEditor::Undo *undo = OrvantaEditor::Undo::instance())
	{
		connect(undo, &OrvantaEditor::Undo::aboutToChange, this, &TransformDrag::historyChanged);
		// A forgotten history (the world closing) has no warning.
		connect(undo, &OrvantaEditor::Undo::changed, this, &TransformDrag::historyChanged);
	}
	// An empty history says nothing when the world goes, and the next world reuses the node IDs.
	if (EditorLogic *logic = depr::g.editorLogic)
		connect(logic, &EditorLogic::onClear, this, &TransformDrag::historyChanged);
}

TransformDrag::~TransformDrag()
{
	if (active_)
		restore();
}

bool TransformDrag::makeGizmo(int mode, const Orvanta::Vector<int> &ids, const Orvanta::Camera &camera, int width,
	int height, Gizmo *gizmo)
{
	const auto nodes = topNodes(ids);
	if (nodes.empty())
		return false;
	dvec3 pivot;
	for (const auto &node : nodes)
		pivot = pivot + node->getWorldTransform().getTranslate();
	pivot = pivot * (1.0 / nodes.size());
	dvec3 axes[3] = {dvec3(1, 0, 0), dvec3(0, 1, 0), dvec3(0, 0, 1)};
	if (mode == EditorManipulators::MODE_SCALE)
	{
		const dmat4 world = nodes[0]->getWorldTransform();
		for (int i = 0; i < 3; ++i)
		{
			const dvec3 column = Orvanta::Math::getColumn(world, i);
			if (Orvanta::Math::dot(column, column) > 1e-24)
				axes[i] = column;
		}
	}
	*gizmo = Gizmo(mode, pivot, axes, camera, width, height);
	return true;
}

bool TransformDrag::begin(int mode, const Orvanta::Vector<int> &ids, const Orvanta::Camera &camera, int width,
	int height, const QPointF &pos)
{
	if (active_)
		finish();
	Gizmo gizmo;
	if (!makeGizmo(mode, ids, camera, width, height, &gizmo))
		return false;
	const int axis = gizmo.hitTest(pos);
	if (axis == Gizmo::NO_AXIS)
		return false;
	mode_ = mode;
	axis_ = axis;
	pivot_ = gizmo.getPivot();
	direction_ = gizmo.getAxis(axis);
	length_ = std::max(gizmo.getHandleLength(), 1e-9);
	center_ = gizmo.getCenter();
	if (mode_ == EditorManipulators::MODE_ROTATE)
		last_angle_ = screenAngle(pos);
	else if (!axisParameter(camera, width, height, pos, start_t_))
		return false;
	angle_ = 0.0;
	entries_.clear();
	for (const auto &node : topNodes(ids))
	{
		Entry entry;
		entry.id = node->getID();
		entry.original = entry.live = node->getTransform();
		entry.originalWorld = node->getWorldTransform();
		entries_.push_back(entry);
	}
	active_ = true;
	return true;
}

bool TransformDrag::axisParameter(
	const Orvanta::Camera &camera, int width, int height, const QPointF &pos, double &t) const
{
	dvec3 origin;
	dvec3 ray;
	camera.getRay(pos.x(), pos.y(), width, height, origin, ray);
	// The cursor's point on the plane that holds the axis and faces the camera best; its distance
	// along the axis is what the user sees as the handle's place under the cursor.
	const dvec3 toPivot = pivot_ - camera.position;
	const dvec3 normal = Orvanta::Math::normalize(toPivot - direction_ * Orvanta::Math::dot(direction_, toPivot));
	const double facing = Orvanta::Math::dot(normal, ray);
	if (std::abs(facing) < 1e-6)
		return false;
	const double s = Orvanta::Math::dot(normal, pivot_ - origin) / facing;
	if (s <= camera.znear)
		return false;
	t = Orvanta::Math::dot(direction_, origin + ray * s - pivot_);
	t = std::max(-camera.zfar, std::min(camera.zfar, t));
	return true;
}

double TransformDrag::screenAngle(const QPointF &pos) const
{
	return std::atan2(-(pos.y() - center_.y()), pos.x() - center_.x());
}

void TransformDrag::update(const Orvanta::Camera &camera, int width, int height, const QPointF &pos)
{
	if (!active_)
		return;
	dmat4 change;
	bool local = false;
	if (mode_ == EditorManipulators::MODE_ROTATE)
	{
		const double angle = screenAngle(pos);
		double step = angle - last_angle_;
		// Across the half turn the angle jumps by a full one.
		if (step > PI)
			step -= 2.0 * PI;
		else if (step < -PI)
			step += 2.0 * PI;
		last_angle_ = angle;
		angle_ += step;
		// Counter-clockwise on the screen is a positive turn about an axis that points at the viewer.
		const double sign = Orvanta::Math::dot(direction_, camera.getForward()) > 0.0 ? -1.0 : 1.0;
		change = dmat4::translation(pivot_) * rotationAbout(axis_, angle_ * sign)
			* dmat4::translation(pivot_ * -1.0);
	}
	else
	{
		double t = 0.0;
		if (!axisParameter(camera, width, height, pos, t))
			return;
		if (mode_ == EditorManipulators::MODE_TRANSLATE)
			change = dmat4::translation(direction_ * (t - start_t_));
		else
		{
			const double factor = std::max(MIN_SCALE, 1.0 + (t - start_t_) / length_);
			change(axis_, axis_) = factor;
			local = true;
		}
	}
	for (Entry &entry : entries_)
	{
		if (local)
		{
			const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(entry.id);
			if (!node)
				continue;
			entry.live = entry.original * change;
			node->setTransform(entry.live);
			tellEditor(entry.id);
		}
		else
			place(entry, change * entry.originalWorld);
	}
}

void TransformDrag::place(Entry &entry, const dmat4 &world)
{
	// A node removed meanwhile is skipped; its entry stays for the end of the drag to skip too.
	const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(entry.id);
	if (!node)
		return;
	node->setWorldTransform(world);
	entry.live = node->getTransform();
	tellEditor(entry.id);
}

bool TransformDrag::finish()
{
	if (!active_)
		return false;
	OrvantaEditor::SetNodeTransformAction::Values changed;
	for (const Entry &entry : entries_)
		if (Orvanta::World::getNodeByID(entry.id) && entry.live != entry.original)
			changed.emplace_back(entry.id, entry.live);
	// The step is made from the original placement, so that it records what undo goes back to.
	restore();
	end();
	if (changed.empty())
		return false;
	applying_ = true;
	OrvantaEditor::Undo::apply(new OrvantaEditor::SetNodeTransformAction(changed));
	applying_ = false;
	return true;
}

void TransformDrag::cancel()
{
	if (!active_)
		return;
	restore();
	end();
}

void TransformDrag::historyChanged()
{
	if (!active_ || applying_)
		return;
	restore();
	end();
}

void TransformDrag::restore()
{
	for (const Entry &entry : entries_)
	{
		const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(entry.id);
		if (!node || node->getTransform() == entry.original)
			continue;
		node->setTransform(entry.original);
		tellEditor(entry.id);
	}
}

void TransformDrag::end()
{
	active_ = false;
	entries_.clear();
	emit ended();
}

} // namespace manipulators
