#include <zedaraveri/undo/Undo.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/undo/Action.h>
#include <zedaraveri/undo/UndoPrivate.h>

#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>

namespace OrvantaEditor
{

namespace
{

Undo *current = nullptr;

} // namespace

Undo::Undo(QObject *parent)
	: QObject(parent)
	, d_(std::make_unique<UndoPrivate>())
{
	Orvanta::Trace::record("created OrvantaEditor::Undo");
	if (current)
		Orvanta::Log::warning("OrvantaEditor::Undo: a second undo history replaces the first\n");
	current = this;
	depr::g.undoPrivate = d_.get();
	d_->setListener([this](UndoPrivate::Event, bool worldModifiedByStep) {
		emit changed();
		if (worldModifiedByStep)
			emit worldModified();
	});
}

Undo::~Undo()
{
	d_->setListener(nullptr);
	if (depr::g.undoPrivate == d_.get())
		depr::g.undoPrivate = nullptr;
	if (current == this)
		current = nullptr;
	d_.reset();
	Orvanta::Trace::record("destroyed OrvantaEditor::Undo");
}

Undo *Undo::instance()
{
	return current;
}

void Undo::begin()
{
	if (current)
		current->d_->begin();
}

void Undo::apply(Action *action)
{
	std::unique_ptr<Action> owned(action);
	if (current)
	{
		emit current->aboutToChange();
		current->d_->apply(std::move(owned));
	}
	else if (owned)
		owned->apply();
}

bool Undo::commit()
{
	return current && current->d_->commit();
}

void Undo::cancel()
{
	if (current)
		current->d_->cancel();
}

bool Undo::undo()
{
	if (!canUndo())
		return false;
	emit current->aboutToChange();
	return current->d_->undo();
}

bool Undo::redo()
{
	if (!canRedo())
		return false;
	emit current->aboutToChange();
	return current->d_->redo();
}

bool Undo::canUndo()
{
	return current && current->d_->canUndo();
}

bool Undo::canRedo()
{
	return current && current->d_->canRedo();
}

QString Undo::getUndoName()
{
	return current ? current->d_->getUndoName() : QString();
}

QString Undo::getRedoName()
{
	return current ? current->d_->getRedoName() : QString();
}

void Undo::reset()
{
	if (current)
		current->d_->clear();
}

void Undo::markClean()
{
	if (current)
		current->d_->markClean();
}

bool Undo::isClean()
{
	return !current || current->d_->isClean();
}

void Undo::trackWorld(EditorLogic *logic)
{
	connect(logic, &EditorLogic::onWorldShutdown, this, &Undo::reset);
}

} // namespace OrvantaEditor
