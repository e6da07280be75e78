#include <zedaraveri/nodes/NodeIconProvider.h>

#include <zedaraveri/controls/NodeReferenceControls.h>
#include <zedaraveri/nodes/NodeIconStorage.h>

#include <Orvanta/Trace.h>

namespace nodes
{

NodeIconProvider::NodeIconProvider(NodeIconStorage *storage, NodeReferenceControls *referenceControls)
	: storage_(storage)
	, reference_controls_(referenceControls)
{
	Orvanta::Trace::record("created nodes::NodeIconProvider");
}

NodeIconProvider::~NodeIconProvider()
{
	Orvanta::Trace::record("destroyed nodes::NodeIconProvider");
}

QIcon NodeIconProvider::getIcon(const Orvanta::Ptr<Orvanta::Node> &node) const
{
	if (!storage_ || !node)
		return QIcon();
	const bool edited = reference_controls_ && reference_controls_->isEditedReferenceFromHierarchy(node);
	return storage_->getIcon(node->getType(), edited);
}

QIcon NodeIconProvider::getIcon(int nodeType) const
{
	return storage_ ? storage_->getIcon(nodeType) : QIcon();
}

} // namespace nodes
