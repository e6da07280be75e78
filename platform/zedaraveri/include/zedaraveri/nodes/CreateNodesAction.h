#pragma once

#include <zedaraveri/nodes/NodeRecord.h>
#include <zedaraveri/undo/Action.h>

#include <vector>

namespace OrvantaEditor
{

// Puts new nodes into the world; undo takes them out, redo puts them back with the same IDs.
class CreateNodesAction : public Action
{
public:
	// Parents before their children; each record's ID is the node's (World::getNewNodeID).
	explicit CreateNodesAction(std::vector<nodes::NodeRecord> records);

	void apply() override;
	void undo() override;
	QString getName() const override;

	const std::vector<nodes::NodeRecord> &getRecords() const { return records_; }

private:
	std::vector<nodes::NodeRecord> records_;
};

} // namespace OrvantaEditor
