#pragma once

#include <zedaraveri/nodes/NodeRecord.h>
#include <zedaraveri/undo/Action.h>

#include <Orvanta/Vector.h>

#include <memory>
#include <vector>

namespace OrvantaEditor
{

class Selector;

// Removes nodes with their children. Undo puts every one of them back as it was (ID, name, parent,
// place among its siblings, transform, mesh, materials) and gives back the selection of that moment.
class RemoveNodesAction : public Action
{
public:
	// A node under another one of the list goes with it; IDs of no node are skipped.
	explicit RemoveNodesAction(const Orvanta::Vector<int> &ids);
	~RemoveNodesAction() override;

	// Whether a node of the world is selected, so that removeSelected would remove something.
	static bool canRemoveSelected();
	// Removes the selected nodes as one undo step; false when no node is selected.
	static bool removeSelected();

	void apply() override;
	void undo() override;
	QString getName() const override;

private:
	Orvanta::Vector<int> ids_;
	std::vector<nodes::NodeRecord> records_;
	std::unique_ptr<Selector> selection_;
};

} // namespace OrvantaEditor
