#include <zedaraveri/undo/FunctionAction.h>

namespace OrvantaEditor
{

FunctionAction::FunctionAction(std::function<void()> doIt, std::function<void()> undoIt, bool modifiesWorld)
	: do_(std::move(doIt))
	, undo_(std::move(undoIt))
	, modifies_world_(modifiesWorld)
{
}

void FunctionAction::apply()
{
	if (do_)
		do_();
}

void FunctionAction::undo()
{
	if (undo_)
		undo_();
}

} // namespace OrvantaEditor
