#include <zedaraveri/undo/UndoPrivate.h>

#include <zedaraveri/undo/Action.h>

#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>

#include <algorithm>

namespace
{

// Marks the stack busy while actions run, so that their side effects are not recorded as steps.
class Running
{
public:
	explicit Running(bool &flag) : flag_(flag) { flag_ = true; }
	~Running() { flag_ = false; }

private:
	bool &flag_;
};

} // namespace

UndoPrivate::UndoPrivate()
{
	Orvanta::Trace::record("created UndoPrivate");
}

UndoPrivate::~UndoPrivate()
{
	Orvanta::Trace::record("destroyed UndoPrivate");
}

void UndoPrivate::init()
{
	clear();
	recording_ = true;
}

void UndoPrivate::shutdown()
{
	clear();
	recording_ = false;
}

void UndoPrivate::begin()
{
	if (recording_ && !running_)
		++depth_;
}

void UndoPrivate::apply(std::unique_ptr<OrvantaEditor::Action> action)
{
	if (!action)
		return;
	if (!recording_ || running_)
	{
		if (running_)
			action->apply();
		else
		{
			Running running(running_);
			action->apply();
		}
		return;
	}
	const bool single = depth_ == 0;
	{
		Running running(running_);
		action->apply();
	}
	if (takePendingClear())
		return; // the history was forgotten while the action ran (the world closed): nothing to keep
	group_.push_back(std::move(action));
	if (single)
	{
		depth_ = 1;
		commit();
	}
}

bool UndoPrivate::commit()
{
	if (!recording_ || running_ || depth_ == 0)
		return false;
	if (--depth_ > 0 || group_.empty())
		return false;
	// A new step makes the undone ones unreachable, and with them a saved position among them
	// (unless they left the world as it was).
	if (clean_position_ > position_)
		clean_position_ = rangeModifiesWorld(position_, clean_position_) ? NO_CLEAN_POSITION : position_;
	steps_.resize(static_cast<size_t>(position_));
	steps_.push_back(std::move(group_));
	group_.clear();
	++position_;
	notify(STEP_ADDED, modifiesWorld(steps_.back()));
	return true;
}

void UndoPrivate::cancel()
{
	if (depth_ == 0)
		return;
	{
		Running running(running_);
		for (auto it = group_.rbegin(); it != group_.rend(); ++it)
			(*it)->undo();
	}
	group_.clear();
	depth_ = 0;
	takePendingClear();
}

bool UndoPrivate::undo()
{
	if (depth_ > 0)
	{
		Orvanta::Log::warning("Undo: a change is still being made; finish it first\n");
		return false;
	}
	if (running_ || position_ == 0)
		return false;
	const Step &step = steps_[static_cast<size_t>(--position_)];
	{
		Running running(running_);
		for (auto it = step.rbegin(); it != step.rend(); ++it)
			(*it)->undo();
	}
	const bool world = modifiesWorld(step);
	if (!takePendingClear())
		notify(STEP_UNDONE, world);
	return true;
}

bool UndoPrivate::redo()
{
	if (depth_ > 0 || running_ || !canRedo())
		return false;
	const Step &step = steps_[static_cast<size_t>(position_++)];
	{
		Running running(running_);
		for (const auto &action : step)
			action->redo();
	}
	const bool world = modifiesWorld(step);
	if (!takePendingClear())
		notify(STEP_REDONE, world);
	return true;
}

void UndoPrivate::clear()
{
	if (running_)
	{
		// The actions being run belong to the history: it is emptied once they are done.
		clear_pending_ = true;
		return;
	}
	const bool had = !steps_.empty() || !group_.empty();
	// Forgotten unsaved changes stay unsaved: only a clean world starts clean.
	clean_position_ = isClean() ? 0 : NO_CLEAN_POSITION;
	steps_.clear();
	group_.clear();
	position_ = 0;
	depth_ = 0;
	if (had)
		notify(CLEARED, false);
}

bool UndoPrivate::takePendingClear()
{
	if (!clear_pending_)
		return false;
	clear_pending_ = false;
	clear();
	return true;
}

bool UndoPrivate::canUndo() const
{
	return depth_ == 0 && position_ > 0;
}

bool UndoPrivate::canRedo() const
{
	return depth_ == 0 && position_ < static_cast<int>(steps_.size());
}

QString UndoPrivate::getUndoName() const
{
	return canUndo() ? nameOf(steps_[static_cast<size_t>(position_ - 1)]) : QString();
}

QString UndoPrivate::getRedoName() const
{
	return canRedo() ? nameOf(steps_[static_cast<size_t>(position_)]) : QString();
}

void UndoPrivate::markClean()
{
	clean_position_ = position_;
}

bool UndoPrivate::isClean() const
{
	if (clean_position_ == NO_CLEAN_POSITION)
		return false;
	return !rangeModifiesWorld(std::min(clean_position_, position_), std::max(clean_position_, position_));
}

bool UndoPrivate::rangeModifiesWorld(int from, int to) const
{
	for (int i = from; i < to; ++i)
		if (modifiesWorld(steps_[static_cast<size_t>(i)]))
			return true;
	return false;
}

QString UndoPrivate::nameOf(const Step &step)
{
	QString first;
	for (const auto &action : step)
	{
		const QString name = action->getName();
		if (name.isEmpty())
			continue;
		if (action->modifiesWorld())
			return name;
		if (first.isEmpty())
			first = name;
	}
	return first;
}

bool UndoPrivate::modifiesWorld(const Step &step)
{
	for (const auto &action : step)
		if (action->modifiesWorld())
			return true;
	return false;
}

void UndoPrivate::notify(Event event, bool worldModified)
{
	if (listener_)
		listener_(event, worldModified);
}
