#include <zedaraveri/nodes/ReparentNodesAction.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/Log.h>

#include <QCoreApplication>

namespace OrvantaEditor
{

namespace
{

void announce(int id)
{
	if (EditorLogic *logic = depr::g.editorLogic)
	{
		emit logic->onNodeReparented(id);
		// The local transform changed with the parent, though the node did not move in space.
		emit logic->onNodeUpdated(id);
	}
}

// A node of the world itself: a reference's content is rebuilt from its file, so a move would not last.
Orvanta::Ptr<Orvanta::Node> worldNode(int id)
{
	return Orvanta::World::isWorldNode(id) ? Orvanta::World::getNodeByID(id) : nullptr;
}

} // namespace

ReparentNodesAction::ReparentNodesAction(const Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> &nodes,
	const Orvanta::Ptr<Orvanta::Node> &new_parent, int index)
	: to_roots_(!new_parent)
	, parent_id_(new_parent ? new_parent->getID() : -1)
	, index_(index < 0 ? -1 : index)
{
	for (const Orvanta::Ptr<Orvanta::Node> &node : nodes)
		if (node && !ids_.contains(node->getID()))
			ids_.append(node->getID());
}

void ReparentNodesAction::apply()
{
	moves_.clear();
	if (!to_roots_ && !worldNode(parent_id_))
	{
		Orvanta::Log::warning("Can't move nodes under node %d: it is no longer in the world\n", parent_id_);
		return;
	}
	int index = to_roots_ ? -1 : index_;
	for (int id : ids_)
	{
		const Orvanta::Ptr<Orvanta::Node> node = worldNode(id);
		if (!node)
		{
			Orvanta::Log::warning("Can't move node %d: it is no longer in the world\n", id);
			continue;
		}
		Move move;
		move.id = id;
		move.transform = node->getTransform();
		Orvanta::World::getNodePlace(id, move.place);
		const Orvanta::Math::dmat4 world = node->getWorldTransform();
		// File order stays: the hierarchy alone changes.
		const Orvanta::NodePlace target{parent_id_, index, move.place.order};
		Orvanta::String error;
		if (!Orvanta::World::moveNode(id, target, &error))
		{
			Orvanta::Log::warning("%s\n", error.get());
			continue;
		}
		node->setWorldTransform(world);
		moves_.push_back(move);
		if (index >= 0)
		{
			Orvanta::NodePlace placed;
			Orvanta::World::getNodePlace(id, placed);
			index = placed.child_index + 1;
		}
		announce(id);
	}
}

void ReparentNodesAction::undo()
{
	// Last moved first: each node then finds the lists as they were just after its own move.
	for (auto it = moves_.rbegin(); it != moves_.rend(); ++it)
	{
		const Orvanta::Ptr<Orvanta::Node> node = worldNode(it->id);
		if (!node)
		{
			Orvanta::Log::warning("Can't move node %d back: it is no longer in the world\n", it->id);
			continue;
		}
		Orvanta::String error;
		if (!Orvanta::World::moveNode(it->id, it->place, &error))
		{
			Orvanta::Log::warning("%s\n", error.get());
			continue;
		}
		node->setTransform(it->transform);
		announce(it->id);
	}
}

QString ReparentNodesAction::getName() const
{
	return QCoreApplication::translate("ReparentNodesAction", "Reparent Nodes");
}

} // namespace OrvantaEditor
