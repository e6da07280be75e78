#include <zedaraveri/nodes/SetNodeTransformAction.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <QCoreApplication>

namespace OrvantaEditor
{

QString SetNodeTransformAction::getName() const
{
	return QCoreApplication::translate("SetNodeTransformAction", "Transform Nodes");
}

Orvanta::Math::dmat4 SetNodeTransformAction::read(const Orvanta::Node &node) const
{
	return node.getTransform();
}

void SetNodeTransformAction::write(Orvanta::Node &node, const Orvanta::Math::dmat4 &value) const
{
	node.setTransform(value);
	if (EditorLogic *logic = depr::g.editorLogic)
		emit logic->onNodeUpdated(node.getID());
}

} // namespace OrvantaEditor
