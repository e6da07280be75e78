#pragma once

#include <QObject>

#include <memory>

class EditorLogic;
class UndoPrivate;

namespace OrvantaEditor
{

class Action;

// The editor's undo history: every change of the world is one step, made of the actions applied
// between begin() and commit() (or of a single action applied outside a group). A singleton made by
// start-up; it publishes its stack in the editor registry. Without it, actions are applied and
// dropped. GUI thread only.
class Undo : public QObject
{
	Q_OBJECT

public:
	explicit Undo(QObject *parent = nullptr);
	~Undo() override;

	static Undo *instance();

	static void begin();
	// Takes ownership of action and applies it.
	static void apply(Action *action);
	static bool commit();
	static void cancel();
	static bool undo();
	static bool redo();
	static bool canUndo();
	static bool canRedo();
	// The names of the steps undo() and redo() would take (empty when none or unnamed).
	static QString getUndoName();
	static QString getRedoName();
	// Forgets every step (a world closed, a plug-in unloaded). Unsaved changes stay unsaved.
	static void reset();
	// The world now is the saved one; isClean() holds whenever the history stands here again.
	static void markClean();
	// True without a history.
	static bool isClean();

	// The history is forgotten whenever the world closes.
	void trackWorld(EditorLogic *logic);

	UndoPrivate *getPrivate() const { return d_.get(); }

signals:
	// An action is about to be applied, or a step undone or redone: whatever holds the world in a
	// state of its own (a drag in a viewport) settles it first.
	void aboutToChange();
	// A step was added, undone or redone, or the history was forgotten.
	void changed();
	// A step that changes the world was added, undone or redone.
	void worldModified();

private:
	std::unique_ptr<UndoPrivate> d_;
};

} // namespace OrvantaEditor
