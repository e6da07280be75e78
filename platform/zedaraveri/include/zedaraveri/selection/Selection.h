#pragma once

#include <QObject>

#include <memory>

class EditorLogic;

namespace OrvantaEditor
{

class Selector;
class SelectorGUIDs;
class SelectorNodes;

// The editor's one current selection (nodes or assets), shared by every tool. A singleton made by
// start-up; the static calls do nothing (or answer null) while it does not exist. GUI thread only.
// Setting it here is not undoable: tools go through SelectionAction for that.
class Selection : public QObject
{
	Q_OBJECT

public:
	explicit Selection(QObject *parent = nullptr);
	~Selection() override;

	static Selection *instance();

	// Takes ownership of selector; null (or an empty selector) clears the selection.
	static void setSelector(Selector *selector);
	static void clear();
	static bool isEmpty();
	static const Selector *getSelector();
	// The current selector when it selects nodes / runtimes, else null.
	static SelectorNodes *getSelectorNodes();
	static SelectorGUIDs *getSelectorRuntimes();

	// A node left the world: it leaves the node selection, by ID, also when the engine has freed it
	// already. True when it was selected.
	static bool excludeRemovedNode(int id);

	// Keeps the selection in step with the world: cleared when a world opens or closes, and a
	// removed node leaves it.
	void trackWorld(EditorLogic *logic);

signals:
	void changed();

private:
	void replace(std::unique_ptr<Selector> selector);
	void observe();

	std::unique_ptr<Selector> selector_;
};

} // namespace OrvantaEditor
