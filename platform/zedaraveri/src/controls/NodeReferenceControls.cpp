#include <zedaraveri/controls/NodeReferenceControls.h>

#include <zedaraveri/EditorLogic.h>

#include <Orvanta/Trace.h>

NodeReferenceControls::NodeReferenceControls(EditorLogic *logic, as::AssetManager *assetManager,
	core::FileCacher *fileCacher, QObject *parent)
	: QObject(parent)
	, asset_manager_(assetManager)
	, file_cacher_(fileCacher)
{
	Orvanta::Trace::record("created NodeReferenceControls");
	if (logic)
	{
		connect(logic, &EditorLogic::onNodeRemoved, this, [this](int id) { setEdited(id, false); });
		connect(logic, &EditorLogic::onWorldShutdown, this, [this] {
			const QSet<int> ended = edited_;
			for (int id : ended)
				setEdited(id, false);
		});
	}
}

NodeReferenceControls::~NodeReferenceControls()
{
	Orvanta::Trace::record("destroyed NodeReferenceControls");
}

void NodeReferenceControls::setEdited(int nodeId, bool edited)
{
	if (edited == edited_.contains(nodeId))
		return;
	if (edited)
		edited_.insert(nodeId);
	else
		edited_.remove(nodeId);
	emit editedChanged(nodeId, edited);
}

bool NodeReferenceControls::isEditedReferenceFromHierarchy(const Orvanta::Ptr<Orvanta::Node> &node) const
{
	for (Orvanta::Ptr<Orvanta::Node> it = node; it; it = it->getParent())
		if (edited_.contains(it->getID()))
			return true;
	return false;
}
