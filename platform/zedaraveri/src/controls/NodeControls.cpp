#include <zedaraveri/controls/NodeControls.h>

#include <Orvanta/Trace.h>

NodeControls::NodeControls(nodes::NodeIconProvider *iconProvider, QObject *parent)
	: QObject(parent)
	, icon_provider_(iconProvider)
{
	Orvanta::Trace::record("created NodeControls");
}

NodeControls::~NodeControls()
{
	Orvanta::Trace::record("destroyed NodeControls");
}

void NodeControls::init()
{
}

void NodeControls::shutdown()
{
	finishPlaceNodes();
}

void NodeControls::startPlaceNodes(const QVector<int> &nodeIds)
{
	// A new drag while one is still going on keeps the earlier nodes where they are.
	finishPlaceNodes();
	placed_ = nodeIds;
	placing_ = true;
}

void NodeControls::finishPlaceNodes()
{
	if (!placing_)
		return;
	placing_ = false;
	const QVector<int> placed = std::move(placed_);
	placed_.clear();
	emit placeNodesFinished(placed);
}
