#include "tools/randomizer/model/NodeReplacer.h"

#include "tools/randomizer/model/RandomTransform.h"
#include "tools/randomizer/model/ReplacementNode.h"
#include "tools/randomizer/model/WeightedPick.h"

#include <zedaraveri/nodes/CreateNodesAction.h>
#include <zedaraveri/nodes/NodeRecord.h>
#include <zedaraveri/nodes/RemoveNodesAction.h>
#include <zedaraveri/nodes/SetNodeTransformAction.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/world/NodeExtensions.h>

#include <Orvanta/Game.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/World.h>

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <memory>
#include <vector>

namespace randomizer
{

namespace
{

using Orvanta::Node;
using Orvanta::Ptr;
using Orvanta::Math::dmat4;

// The editor mark of nodes a tool must leave alone.
constexpr int EXTENSION_LEFT_ALONE = 2;

struct Replacement
{
	Ptr<Node> old_node;
	Ptr<Node> new_node;
	dmat4 world; // where the new node goes
	int depth = 0; // of the old node: parents are put back before their children
	int id = -1;
	int parent_replacement = -1; // index into the list, or -1
};

int depthOf(const Node &node)
{
	int depth = 0;
	for (Ptr<Node> up = node.getParent(); up; up = up->getParent())
		++depth;
	return depth;
}

Ptr<Node> referencedNode(const Node &node)
{
	if (node.getType() != Node::NODE_REFERENCE)
		return nullptr;
	return static_cast<const Orvanta::NodeReference &>(node).getReference();
}

bool leftAlone(const Node &node)
{
	if (!Orvanta::World::isWorldNode(node.getID()))
		return true;
	const world::NodeExtensions *extensions = world::NodeExtensions::get();
	return extensions && extensions->checkExtension(node.getID(), EXTENSION_LEFT_ALONE);
}

nodes::NodeRecord recordOf(const Ptr<Node> &node, int id, int parent, const dmat4 &local)
{
	nodes::NodeRecord record;
	record.id = id;
	record.type = node->getType();
	record.name = node->getName();
	record.mesh = node->getMeshPath();
	record.materials = node->getMaterialPaths();
	record.transform = local;
	record.place.parent = parent;
	record.clone = node;
	return record;
}

// The new node and the nodes it holds (a loaded ".node" file's hierarchy), parents first, each
// with a new ID.
void appendRecords(const Replacement &replacement, int parent, const dmat4 &local,
	std::vector<nodes::NodeRecord> &records)
{
	records.push_back(recordOf(replacement.new_node, replacement.id, parent, local));
	std::vector<std::pair<Ptr<Node>, int>> pending;
	for (int i = replacement.new_node->getNumChildren() - 1; i >= 0; --i)
		pending.emplace_back(replacement.new_node->getChild(i), replacement.id);
	while (!pending.empty())
	{
		const auto next = pending.back();
		pending.pop_back();
		const int id = Orvanta::World::getNewNodeID();
		records.push_back(recordOf(next.first, id, next.second, next.first->getTransform()));
		for (int i = next.first->getNumChildren() - 1; i >= 0; --i)
			pending.emplace_back(next.first->getChild(i), id);
	}
}

} // namespace

ReplaceOutcome replaceSelectedNodes(const as::AssetManager *assets, const ReplaceSettings &settings)
{
	ReplaceOutcome outcome;
	const OrvantaEditor::SelectorNodes *selector = OrvantaEditor::Selection::getSelectorNodes();
	if (!selector || selector->isEmpty())
		return outcome;

	QVector<int> weights;
	for (const ReplacementRow &row : settings.rows)
		weights.append(row.weight);
	const WeightedPick pick(weights);

	std::vector<Replacement> replacements;
	Orvanta::Vector<Ptr<Node>> moved;
	for (const Ptr<Node> &node : selector->getNodes())
	{
		if (leftAlone(*node))
			continue;
		const int row = pick.pick(Orvanta::Game::getRandomFloat(0.0f, 1.0f));
		if (row < 0)
		{
			moved.append(node);
			continue;
		}
		const ReplacementNode made = assets
			? ReplacementNode::create(*assets, settings.rows[row].guid, settings.use_node_reference)
			: ReplacementNode();
		if (made.status != ReplacementNode::MADE)
		{
			if (made.status == ReplacementNode::UNREADABLE)
				qWarning().noquote().nospace() << "Can't open node " << made.path;
			++outcome.failed;
			continue;
		}
		Replacement replacement;
		replacement.old_node = node;
		replacement.new_node = made.node;
		if (made.node->getName() != node->getName())
			made.node->setName(node->getName().get());
		const Ptr<Node> referenced = referencedNode(*node);
		replacement.world = randomTransform(settings.ranges, referenced ? *referenced : *node);
		// The referenced contents, not the reference itself, land on the drawn transform.
		if (settings.use_node_reference)
			if (const Ptr<Node> contents = referencedNode(*made.node))
				replacement.world = replacement.world * Orvanta::Math::inverse(contents->getTransform());
		replacement.depth = depthOf(*node);
		replacements.push_back(replacement);
	}
	if (replacements.empty() && moved.empty())
		return outcome;

	// A replaced node's replacement goes under the replacement of its nearest replaced ancestor:
	// under the old parent it would leave the world with it.
	QHash<int, int> replaced_ids;
	for (int i = 0; i < static_cast<int>(replacements.size()); ++i)
		replaced_ids.insert(replacements[i].old_node->getID(), i);
	for (Replacement &replacement : replacements)
		for (Ptr<Node> up = replacement.old_node->getParent(); up; up = up->getParent())
			if (replaced_ids.contains(up->getID()))
			{
				replacement.parent_replacement = replaced_ids.value(up->getID());
				break;
			}
	std::vector<int> order(replacements.size());
	for (int i = 0; i < static_cast<int>(order.size()); ++i)
		order[i] = i;
	std::stable_sort(order.begin(), order.end(),
		[&](int a, int b) { return replacements[a].depth < replacements[b].depth; });

	std::vector<nodes::NodeRecord> records;
	Orvanta::Vector<int> removed;
	for (Replacement &replacement : replacements)
		replacement.id = Orvanta::World::getNewNodeID();
	for (int index : order)
	{
		const Replacement &replacement = replacements[index];
		int parent = -1;
		dmat4 parent_world;
		if (replacement.parent_replacement >= 0)
		{
			const Replacement &above = replacements[replacement.parent_replacement];
			parent = above.id;
			parent_world = above.world;
		}
		else if (const Ptr<Node> old_parent = replacement.old_node->getParent())
		{
			parent = old_parent->getID();
			parent_world = old_parent->getWorldTransform();
		}
		appendRecords(replacement, parent, Orvanta::Math::inverse(parent_world) * replacement.world, records);
		removed.append(replacement.old_node->getID());
	}

	auto *result = new OrvantaEditor::SelectorNodes();
	for (const Replacement &replacement : replacements)
		result->extendID(replacement.id);

	OrvantaEditor::Undo::begin();
	const OrvantaEditor::Selector *current = OrvantaEditor::Selection::getSelector();
	OrvantaEditor::SelectionAction::applySelection(current ? current->clone() : nullptr);
	if (!moved.empty())
	{
		OrvantaEditor::SetNodeTransformAction::Values transforms;
		for (const Ptr<Node> &node : moved)
		{
			const dmat4 world = randomTransform(settings.ranges, *node);
			const Ptr<Node> parent = node->getParent();
			transforms.emplace_back(
				node->getID(), parent ? Orvanta::Math::inverse(parent->getWorldTransform()) * world : world);
			result->extendID(node->getID());
		}
		OrvantaEditor::Undo::apply(new OrvantaEditor::SetNodeTransformAction(std::move(transforms)));
	}
	if (!records.empty())
	{
		OrvantaEditor::Undo::apply(new OrvantaEditor::CreateNodesAction(std::move(records)));
		OrvantaEditor::Undo::apply(new OrvantaEditor::RemoveNodesAction(removed));
	}
	OrvantaEditor::SelectionAction::applySelection(result);
	OrvantaEditor::Undo::commit();

	outcome.replaced = static_cast<int>(replacements.size());
	outcome.moved = moved.size();
	outcome.undo_step = true;
	return outcome;
}

} // namespace randomizer
