#pragma once

#include <zedaraveri/nodes/NodeValuesAction.h>

#include <Orvanta/Math.h>

namespace OrvantaEditor
{

// New local transforms of nodes, by ID.
class SetNodeTransformAction : public NodeValuesAction<Orvanta::Math::dmat4>
{
public:
	using NodeValuesAction::NodeValuesAction;
	QString getName() const override;

protected:
	Orvanta::Math::dmat4 read(const Orvanta::Node &node) const override;
	void write(Orvanta::Node &node, const Orvanta::Math::dmat4 &value) const override;
};

} // namespace OrvantaEditor
