#include <zedaraveri/nodes/NodeRecord.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/Log.h>
#include <Orvanta/Node.h>

namespace nodes
{

std::vector<NodeRecord> NodeRecord::captureSubtree(int id)
{
	std::vector<NodeRecord> records;
	std::vector<Orvanta::Ptr<Orvanta::Node>> pending;
	if (Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(id))
		pending.push_back(node);
	// Iterative pre-order, children in order: a world may nest deeper than the stack allows.
	while (!pending.empty())
	{
		const Orvanta::Ptr<Orvanta::Node> node = pending.back();
		pending.pop_back();
		NodeRecord record;
		record.id = node->getID();
		record.type = node->getType();
		record.name = node->getName();
		record.mesh = node->getMeshPath();
		record.materials = node->getMaterialPaths();
		record.transform = node->getTransform();
		record.clone = node->clone();
		Orvanta::World::getNodePlace(record.id, record.place);
		records.push_back(record);
		for (int i = node->getNumChildren() - 1; i >= 0; --i)
			pending.push_back(node->getChild(i));
	}
	return records;
}

bool NodeRecord::restore(const std::vector<NodeRecord> &records)
{
	bool all = true;
	std::vector<bool> back(records.size(), false);
	for (size_t i = 0; i < records.size(); ++i)
	{
		const NodeRecord &record = records[i];
		// The recorded indexes counted every recorded node; those not back yet are not there to count.
		Orvanta::NodePlace place = record.place;
		for (size_t j = 0; j < records.size(); ++j)
		{
			if (back[j] || j == i)
				continue;
			const Orvanta::NodePlace &other = records[j].place;
			if (place.order >= 0 && other.order >= 0 && other.order < record.place.order)
				--place.order;
			if (place.parent >= 0 && other.parent == place.parent && other.child_index >= 0
				&& other.child_index < record.place.child_index)
				--place.child_index;
		}
		// A fresh copy each time: the record may be restored again after a redo removed this one.
		const Orvanta::Ptr<Orvanta::Node> node =
			record.clone ? record.clone->clone() : Orvanta::Node::create(record.type);
		node->setName(record.name.get());
		node->setMeshPath(record.mesh.get());
		node->setMaterialPaths(record.materials);
		node->setTransform(record.transform);
		Orvanta::String error;
		if (!Orvanta::World::addNode(node, record.id, place, &error))
		{
			Orvanta::Log::error("%s\n", error.get());
			all = false;
			continue;
		}
		back[i] = true;
		if (EditorLogic *logic = depr::g.editorLogic)
			emit logic->onNodeAdded(record.id);
	}
	return all;
}

void NodeRecord::remove(const std::vector<NodeRecord> &records)
{
	// Children first: a child removed with its parent is simply not found any more.
	for (auto it = records.rbegin(); it != records.rend(); ++it)
		Orvanta::World::removeNode(it->id);
}

} // namespace nodes
