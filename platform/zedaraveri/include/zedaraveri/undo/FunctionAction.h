#pragma once

#include <zedaraveri/undo/Action.h>

#include <functional>

namespace OrvantaEditor
{

// An action made of two functions: one does (and redoes) the change, the other takes it back.
class FunctionAction : public Action
{
public:
	FunctionAction(std::function<void()> doIt, std::function<void()> undoIt, bool modifiesWorld = true);

	void apply() override;
	void undo() override;
	bool modifiesWorld() const override { return modifies_world_; }

private:
	std::function<void()> do_;
	std::function<void()> undo_;
	bool modifies_world_;
};

} // namespace OrvantaEditor
