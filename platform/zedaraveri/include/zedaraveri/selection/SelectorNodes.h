#pragma once

#include <zedaraveri/selection/IndexList.h>
#include <zedaraveri/selection/Selector.h>

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

#include <map>
#include <memory>

namespace OrvantaEditor
{

// Selected world nodes, in the order they were selected. Nodes are kept by ID, never by pointer: a
// node the engine has freed can still be excluded, and is never handed out again.
class SelectorNodes : public Selector
{
public:
	SelectorNodes() = default;
	SelectorNodes(const SelectorNodes &other);
	SelectorNodes &operator=(const SelectorNodes &) = delete;

	// A new selector of these nodes (null entries skipped); the caller owns it until it is applied.
	static SelectorNodes *createObjectsSelector(const Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> &nodes);

	int type() const override { return TYPE_NODES; }
	bool isEmpty() const override { return ids_.empty(); }
	Selector *clone() const override { return new SelectorNodes(*this); }
	bool equals(const Selector &other) const override;

	// The selected nodes the loaded world still holds, in selection order.
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> getNodes() const;
	const Orvanta::Vector<int> &getIDs() const { return ids_; }
	int size() const { return ids_.size(); }
	bool contains(const Orvanta::Ptr<Orvanta::Node> &node) const;
	bool containsID(int id) const { return ids_.contains(id); }

	// Adds the node (kept in place when already selected).
	void extend(const Orvanta::Ptr<Orvanta::Node> &node);
	// Adds the node with a sub-selection, which replaces any earlier one; the selector owns list.
	void extend(const Orvanta::Ptr<Orvanta::Node> &node, IndexList *list);
	void extendID(int id);
	// False when the node was not selected.
	bool exclude(const Orvanta::Ptr<Orvanta::Node> &node);
	bool excludeID(int id);

	// The node's sub-selection; null when it has none or is not selected.
	IndexList *getIndexList(const Orvanta::Ptr<Orvanta::Node> &node) const;

private:
	Orvanta::Vector<int> ids_;
	std::map<int, std::unique_ptr<IndexList>> index_lists_;
};

} // namespace OrvantaEditor
