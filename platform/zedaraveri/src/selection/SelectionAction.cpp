#include <zedaraveri/selection/SelectionAction.h>

#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/Selector.h>
#include <zedaraveri/undo/Undo.h>

#include <QCoreApplication>

namespace OrvantaEditor
{

SelectionAction::SelectionAction(Selector *selector)
	: selector_(selector)
{
}

SelectionAction::~SelectionAction() = default;

void SelectionAction::applySelection(Selector *selector)
{
	Undo::apply(new SelectionAction(selector));
}

void SelectionAction::apply()
{
	const Selector *current = Selection::getSelector();
	previous_.reset(current ? current->clone() : nullptr);
	select(selector_);
}

void SelectionAction::undo()
{
	select(previous_);
}

QString SelectionAction::getName() const
{
	return QCoreApplication::translate("SelectionAction", "Change Selection");
}

void SelectionAction::select(const std::unique_ptr<Selector> &selector)
{
	// The action keeps its own copy for the next undo or redo.
	Selection::setSelector(selector ? selector->clone() : nullptr);
}

} // namespace OrvantaEditor
