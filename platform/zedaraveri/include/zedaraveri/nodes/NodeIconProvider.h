#pragma once

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>

#include <QIcon>

class NodeReferenceControls;

namespace nodes
{

class NodeIconStorage;

// The icon the editor shows for a node: its type's icon, framed while the node belongs to a node
// reference being edited.
class NodeIconProvider
{
public:
	NodeIconProvider(NodeIconStorage *storage, NodeReferenceControls *referenceControls);
	~NodeIconProvider();
	NodeIconProvider(const NodeIconProvider &) = delete;
	NodeIconProvider &operator=(const NodeIconProvider &) = delete;

	QIcon getIcon(const Orvanta::Ptr<Orvanta::Node> &node) const;
	QIcon getIcon(int nodeType) const;

	NodeIconStorage *getStorage() const { return storage_; }

private:
	NodeIconStorage *storage_;
	NodeReferenceControls *reference_controls_;
};

} // namespace nodes
