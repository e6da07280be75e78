#include <zedaraveri/nodes/RemoveNodesAction.h>

#include <zedaraveri/controls/NodeControls.h>
#include <zedaraveri/nodes/ContentNodes.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/Undo.h>

#include <Orvanta/Node.h>
#include <Orvanta/World.h>

#include <QCoreApplication>

namespace OrvantaEditor
{

namespace
{

bool hasAncestorAmong(const Orvanta::Ptr<Orvanta::Node> &node, const Orvanta::Vector<int> &ids)
{
	for (Orvanta::Ptr<Orvanta::Node> parent = node->getParent(); parent; parent = parent->getParent())
		if (ids.contains(parent->getID()))
			return true;
	return false;
}

} // namespace

RemoveNodesAction::RemoveNodesAction(const Orvanta::Vector<int> &ids)
{
	for (int id : ids)
	{
		// A reference's content would come back with the reference's next read: only the reference goes.
		const Orvanta::Ptr<Orvanta::Node> node = nodes::isWorldNode(id) ? Orvanta::World::getNodeByID(id) : nullptr;
		if (node && !ids_.contains(id) && !hasAncestorAmong(node, ids))
			ids_.append(id);
	}
}

RemoveNodesAction::~RemoveNodesAction() = default;

bool RemoveNodesAction::canRemoveSelected()
{
	const SelectorNodes *selected = Selection::getSelectorNodes();
	return selected && !nodes::worldNodeIDs(selected->getIDs()).empty();
}

bool RemoveNodesAction::removeSelected()
{
	if (!canRemoveSelected())
		return false;
	Undo::apply(new RemoveNodesAction(Selection::getSelectorNodes()->getIDs()));
	return true;
}

void RemoveNodesAction::apply()
{
	// Nodes being dragged into place are let go before they leave the world under the tool's hands.
	if (NodeControls *controls = depr::g.nodeControls)
		controls->finishPlaceNodes();
	const Selector *selector = Selection::getSelector();
	selection_.reset(selector ? selector->clone() : nullptr);
	// Every place is read before anything goes, so that each record counts the others as present.
	records_.clear();
	for (int id : ids_)
	{
		const std::vector<nodes::NodeRecord> subtree = nodes::NodeRecord::captureSubtree(id);
		records_.insert(records_.end(), subtree.begin(), subtree.end());
	}
	for (int id : ids_)
		Orvanta::World::removeNode(id);
}

void RemoveNodesAction::undo()
{
	nodes::NodeRecord::restore(records_);
	Selection::setSelector(selection_ ? selection_->clone() : nullptr);
}

QString RemoveNodesAction::getName() const
{
	return QCoreApplication::translate("RemoveNodesAction", "Delete Nodes");
}

} // namespace OrvantaEditor
