#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace OrvantaEditor
{
class Action;
}

// The undo stack behind OrvantaEditor::Undo: steps of actions, the position between done and undone
// steps, and the group being filled. Recording runs from construction (or init()) to shutdown();
// outside it actions are applied and dropped. GUI thread only.
class UndoPrivate
{
public:
	enum Event
	{
		STEP_ADDED,
		STEP_UNDONE,
		STEP_REDONE,
		CLEARED,
	};
	// worldModified: the step that was added, undone or redone changes the world.
	using Listener = std::function<void(Event event, bool worldModified)>;

	UndoPrivate();
	~UndoPrivate();
	UndoPrivate(const UndoPrivate &) = delete;
	UndoPrivate &operator=(const UndoPrivate &) = delete;

	void setListener(Listener listener) { listener_ = std::move(listener); }

	// Starts recording again, on an empty stack.
	void init();
	// Drops every step and stops recording.
	void shutdown();
	bool isRecording() const { return recording_; }

	// Groups nest; the outermost commit() makes one step of everything applied in between.
	void begin();
	// Applies the action and keeps it: in the open group, or as a step of its own. An action applied
	// while another one runs (a reaction to it) is applied and dropped, not recorded.
	void apply(std::unique_ptr<OrvantaEditor::Action> action);
	// True when a step was added.
	bool commit();
	// Takes back the actions of the open group and closes it.
	void cancel();
	// False when there is nothing to take back (or a group is open).
	bool undo();
	bool redo();
	void clear();

	bool canUndo() const;
	bool canRedo() const;
	bool isGroupOpen() const { return depth_ > 0; }
	// The name of the step undo() / redo() would take: its first named action that changes the world,
	// else its first named action; empty when there is none.
	QString getUndoName() const;
	QString getRedoName() const;
	int getNumUndoSteps() const { return position_; }
	int getNumRedoSteps() const { return static_cast<int>(steps_.size()) - position_; }

	// The world as it stands now is the saved one (saved or loaded): undoing or redoing back here
	// makes it clean again.
	void markClean();
	// No step that changes the world lies between the saved position and the current one. False
	// once the saved position was dropped (new steps after undoing past it), until markClean().
	bool isClean() const;

private:
	using Step = std::vector<std::unique_ptr<OrvantaEditor::Action>>;

	static bool modifiesWorld(const Step &step);
	// Some step in [from, to) changes the world.
	bool rangeModifiesWorld(int from, int to) const;
	static QString nameOf(const Step &step);
	// Runs a clear() asked for while actions ran; true when it did.
	bool takePendingClear();
	void notify(Event event, bool worldModified);

	std::vector<Step> steps_;
	int position_ = 0;
	// The position of the saved world; NO_CLEAN_POSITION when no position holds it.
	static constexpr int NO_CLEAN_POSITION = -1;
	int clean_position_ = 0;
	Step group_;
	int depth_ = 0;
	bool recording_ = true;
	bool running_ = false;
	bool clear_pending_ = false;
	Listener listener_;
};
