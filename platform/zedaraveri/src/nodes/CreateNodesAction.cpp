#include <zedaraveri/nodes/CreateNodesAction.h>

#include <QCoreApplication>

namespace OrvantaEditor
{

CreateNodesAction::CreateNodesAction(std::vector<nodes::NodeRecord> records)
	: records_(std::move(records))
{
}

void CreateNodesAction::apply()
{
	nodes::NodeRecord::restore(records_);
}

void CreateNodesAction::undo()
{
	nodes::NodeRecord::remove(records_);
}

QString CreateNodesAction::getName() const
{
	return QCoreApplication::translate("CreateNodesAction", "Create Nodes");
}

} // namespace OrvantaEditor
