#pragma once

#include <zedaraveri/undo/Action.h>

#include <Orvanta/Node.h>
#include <Orvanta/World.h>

#include <utility>
#include <vector>

namespace OrvantaEditor
{

// Sets one value (a name, a transform) of several nodes, and sets each back on undo. Nodes are found
// by ID each time: one that has left the world meanwhile (another tool removed it) is skipped.
template <typename Value>
class NodeValuesAction : public Action
{
public:
	using Values = std::vector<std::pair<int, Value>>;

	explicit NodeValuesAction(Values values) : values_(std::move(values)) {}

	void apply() override
	{
		previous_.clear();
		for (const auto &entry : values_)
			if (const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(entry.first))
			{
				previous_.emplace_back(entry.first, read(*node));
				write(*node, entry.second);
			}
	}
	void undo() override
	{
		for (auto it = previous_.rbegin(); it != previous_.rend(); ++it)
			if (const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(it->first))
				write(*node, it->second);
	}

	const Values &getValues() const { return values_; }

protected:
	virtual Value read(const Orvanta::Node &node) const = 0;
	// Sets the value and tells the editor's tools.
	virtual void write(Orvanta::Node &node, const Value &value) const = 0;

private:
	Values values_;
	Values previous_;
};

} // namespace OrvantaEditor
