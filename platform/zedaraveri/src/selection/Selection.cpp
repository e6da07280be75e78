#include <zedaraveri/selection/Selection.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/selection/SelectorNodes.h>

#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>

namespace OrvantaEditor
{

namespace
{

Selection *current = nullptr;

} // namespace

Selection::Selection(QObject *parent)
	: QObject(parent)
{
	Orvanta::Trace::record("created OrvantaEditor::Selection");
	if (current)
		Orvanta::Log::warning("OrvantaEditor::Selection: a second selection replaces the first\n");
	current = this;
}

Selection::~Selection()
{
	if (current == this)
		current = nullptr;
	Orvanta::Trace::record("destroyed OrvantaEditor::Selection");
}

Selection *Selection::instance()
{
	return current;
}

void Selection::setSelector(Selector *selector)
{
	if (current && selector && selector == current->selector_.get())
		return; // already the selection, and already owned
	std::unique_ptr<Selector> owned(selector);
	if (current)
		current->replace(std::move(owned));
}

void Selection::clear()
{
	if (current)
		current->replace(nullptr);
}

bool Selection::isEmpty()
{
	return !current || !current->selector_ || current->selector_->isEmpty();
}

const Selector *Selection::getSelector()
{
	return current ? current->selector_.get() : nullptr;
}

SelectorNodes *Selection::getSelectorNodes()
{
	if (!current || !current->selector_ || current->selector_->type() != Selector::TYPE_NODES)
		return nullptr;
	return static_cast<SelectorNodes *>(current->selector_.get());
}

SelectorGUIDs *Selection::getSelectorRuntimes()
{
	if (!current || !current->selector_ || current->selector_->type() != Selector::TYPE_RUNTIMES)
		return nullptr;
	return static_cast<SelectorGUIDs *>(current->selector_.get());
}

bool Selection::excludeRemovedNode(int id)
{
	SelectorNodes *nodes = getSelectorNodes();
	return nodes && nodes->excludeID(id);
}

void Selection::trackWorld(EditorLogic *logic)
{
	connect(logic, &EditorLogic::onWorldInit, this, &Selection::clear);
	connect(logic, &EditorLogic::onWorldShutdown, this, &Selection::clear);
	connect(logic, &EditorLogic::onNodeRemoved, this, &Selection::excludeRemovedNode);
}

void Selection::replace(std::unique_ptr<Selector> selector)
{
	if (selector && selector->isEmpty())
		selector.reset();
	const bool same = selector ? selector_ && selector_->equals(*selector) : !selector_;
	// Listeners see the new selection before the old one is freed.
	std::unique_ptr<Selector> old = std::move(selector_);
	selector_ = std::move(selector);
	observe();
	if (!same)
		emit changed();
}

void Selection::observe()
{
	if (selector_)
		selector_->on_modified_ = [this] { emit changed(); };
}

} // namespace OrvantaEditor
