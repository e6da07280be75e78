#include <zedaraveri/nodes/RenameNodesAction.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <QCoreApplication>

namespace OrvantaEditor
{

QString RenameNodesAction::getName() const
{
	return QCoreApplication::translate("RenameNodesAction", "Rename Nodes");
}

bool RenameNodesAction::isValidName(const QString &name)
{
	return !name.trimmed().isEmpty();
}

Orvanta::String RenameNodesAction::read(const Orvanta::Node &node) const
{
	return node.getName();
}

void RenameNodesAction::write(Orvanta::Node &node, const Orvanta::String &value) const
{
	node.setName(value.get());
	if (EditorLogic *logic = depr::g.editorLogic)
		emit logic->onNodeRenamed(node.getID(), QString::fromUtf8(value.get()));
}

} // namespace OrvantaEditor
