#pragma once

#include <zedaraveri/nodes/NodeValuesAction.h>

#include <Orvanta/String.h>

namespace OrvantaEditor
{

// New names of nodes, by ID. Names are checked before (isValidName): the action sets what it is given.
class RenameNodesAction : public NodeValuesAction<Orvanta::String>
{
public:
	using NodeValuesAction::NodeValuesAction;
	QString getName() const override;

	// A node name holds more than blanks.
	static bool isValidName(const QString &name);

protected:
	Orvanta::String read(const Orvanta::Node &node) const override;
	void write(Orvanta::Node &node, const Orvanta::String &value) const override;
};

} // namespace OrvantaEditor
