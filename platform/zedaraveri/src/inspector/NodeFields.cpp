#include <zedaraveri/inspector/NodeFields.h>

#include <zedaraveri/inspector/InspectorFields.h>
#include <zedaraveri/nodes/ContentNodes.h>
#include <zedaraveri/nodes/RenameNodesAction.h>
#include <zedaraveri/nodes/SetNodeTransformAction.h>
#include <zedaraveri/nodes/TransformParts.h>
#include <zedaraveri/undo/Undo.h>

#include <Orvanta/Node.h>
#include <Orvanta/World.h>

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace depr
{

namespace
{

Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodesOf(const Orvanta::Vector<int> &ids)
{
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes;
	for (int id : ids)
		if (const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(id))
			nodes.append(node);
	return nodes;
}

double &component(nodes::TransformParts &parts, int field)
{
	const int axis = (field - NodeFields::POSITION_X) % 3;
	if (field <= NodeFields::POSITION_Z)
		return parts.position[axis];
	if (field <= NodeFields::ROTATION_Z)
		return parts.rotation[axis];
	return parts.scale[axis];
}

QString shownText(const Orvanta::Node &node, int field)
{
	if (field == NodeFields::NAME)
		return QString::fromUtf8(node.getName().get());
	nodes::TransformParts parts = nodes::TransformParts::fromMatrix(node.getTransform());
	return InspectorFields::formatNumber(component(parts, field));
}

} // namespace

QString NodeFields::text(const Orvanta::Vector<int> &nodeIDs, int field)
{
	const auto nodes = nodesOf(nodeIDs);
	if (nodes.empty() || field < 0 || field >= FIELD_COUNT)
		return QString();
	const QString first = shownText(*nodes[0], field);
	for (int i = 1; i < nodes.size(); ++i)
		if (shownText(*nodes[i], field) != first)
			return QString();
	return first;
}

bool NodeFields::parseNumber(const QString &typed, double &value)
{
	bool ok = false;
	value = QLocale::c().toDouble(typed.trimmed(), &ok);
	return ok && std::isfinite(value);
}

bool NodeFields::apply(const Orvanta::Vector<int> &nodeIDs, int field, const QString &typed, QString *error)
{
	// A reference's content is never saved, so a change to it would be lost: it is left as it is.
	const auto nodes = nodesOf(nodes::worldNodeIDs(nodeIDs));
	if (nodes.empty() || field < 0 || field >= FIELD_COUNT)
		return true;
	if (field == NAME)
	{
		if (!OrvantaEditor::RenameNodesAction::isValidName(typed))
		{
			if (error)
				*error = QCoreApplication::translate("NodeFields", "A node needs a name.");
			return false;
		}
		OrvantaEditor::RenameNodesAction::Values names;
		const Orvanta::String name(typed.toUtf8().constData());
		for (const auto &node : nodes)
			if (node->getName() != name)
				names.emplace_back(node->getID(), name);
		if (!names.empty())
			OrvantaEditor::Undo::apply(new OrvantaEditor::RenameNodesAction(names));
		return true;
	}

	double value = 0.0;
	if (!parseNumber(typed, value))
	{
		if (error)
			*error = QCoreApplication::translate("NodeFields", "\"%1\" is not a number.").arg(typed.trimmed());
		return false;
	}
	// A zero scale would flatten the rotation out of the matrix for good.
	if (field >= SCALE_X && value == 0.0)
	{
		if (error)
			*error = QCoreApplication::translate("NodeFields", "A scale of 0 is not allowed.");
		return false;
	}
	OrvantaEditor::SetNodeTransformAction::Values transforms;
	for (const auto &node : nodes)
	{
		const Orvanta::Math::dmat4 &old = node->getTransform();
		Orvanta::Math::dmat4 changed = old;
		if (field <= POSITION_Z)
			changed(field - POSITION_X, 3) = value; // a move keeps the rest of the matrix as it is
		else
		{
			nodes::TransformParts parts = nodes::TransformParts::fromMatrix(old);
			component(parts, field) = value;
			changed = parts.toMatrix();
		}
		if (changed != old)
			transforms.emplace_back(node->getID(), changed);
	}
	if (!transforms.empty())
		OrvantaEditor::Undo::apply(new OrvantaEditor::SetNodeTransformAction(transforms));
	return true;
}

} // namespace depr
