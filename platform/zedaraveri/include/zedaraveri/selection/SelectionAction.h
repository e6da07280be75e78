#pragma once

#include <zedaraveri/undo/Action.h>

#include <memory>

namespace OrvantaEditor
{

class Selector;

// An undoable change of the editor's selection: it remembers the selection it replaces.
class SelectionAction : public Action
{
public:
	// Takes ownership of selector; null stands for an empty selection.
	explicit SelectionAction(Selector *selector);
	~SelectionAction() override;

	// Makes selector (owned from here on; null clears) the editor's selection, as one undo step or
	// as part of the open one.
	static void applySelection(Selector *selector);

	void apply() override;
	void undo() override;
	bool modifiesWorld() const override { return false; }
	QString getName() const override;

private:
	static void select(const std::unique_ptr<Selector> &selector);

	std::unique_ptr<Selector> selector_;
	std::unique_ptr<Selector> previous_;
};

} // namespace OrvantaEditor
