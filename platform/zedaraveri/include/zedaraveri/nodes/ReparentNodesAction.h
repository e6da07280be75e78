#pragma once

#include <zedaraveri/undo/Action.h>

#include <Orvanta/Math.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>
#include <Orvanta/World.h>

#include <vector>

namespace OrvantaEditor
{

// Moves nodes, with their children, under another parent or to the roots, where each keeps its place in
// space (its local transform is worked out again from its world transform) and its file order. Undo
// puts each back under its old parent, at its old index, with its old local transform.
//
// Nodes are found by ID each time, so a node that another action's undo put back (as a new object with
// its old ID) is still the one moved. A node no longer in the world, or a new parent that has left it,
// is skipped with a logged line; a node is never moved under itself or one of its descendants.
class ReparentNodesAction : public Action
{
public:
	// new_parent null: the nodes become roots. index: where the first node goes among new_parent's
	// children (counted without it; -1: after the last), the others following it in the order given;
	// ignored for roots. Null entries and repeats are dropped.
	ReparentNodesAction(const Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> &nodes,
		const Orvanta::Ptr<Orvanta::Node> &new_parent, int index);

	void apply() override;
	void undo() override;
	QString getName() const override;

private:
	// Where a moved node was, for its undo.
	struct Move
	{
		int id = -1;
		Orvanta::NodePlace place;
		Orvanta::Math::dmat4 transform;
	};

	Orvanta::Vector<int> ids_;
	bool to_roots_ = true;
	int parent_id_ = -1;
	int index_ = -1;
	std::vector<Move> moves_;
};

} // namespace OrvantaEditor
