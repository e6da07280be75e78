#pragma once

#include <QString>

namespace OrvantaEditor
{

// One change the editor can take back. Undo owns an action once it is handed over and calls apply()
// once, then undo() and redo() in turn.
class Action
{
public:
	virtual ~Action();

	virtual void apply() = 0;
	virtual void undo() = 0;
	virtual void redo() { apply(); }
	// A change of the world makes it unsaved; a change of the selection does not.
	virtual bool modifiesWorld() const { return true; }
	// What the Edit menu calls the step ("Delete Nodes"); empty for a part of a step with no name.
	virtual QString getName() const { return QString(); }
};

} // namespace OrvantaEditor
