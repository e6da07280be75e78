#include <zedaraveri/selection/SelectorNodes.h>

#include <Orvanta/World.h>

namespace OrvantaEditor
{

SelectorNodes::SelectorNodes(const SelectorNodes &other)
	: Selector(other)
	, ids_(other.ids_)
{
	for (const auto &entry : other.index_lists_)
		index_lists_[entry.first] = std::make_unique<IndexList>(*entry.second);
}

SelectorNodes *SelectorNodes::createObjectsSelector(const Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> &nodes)
{
	auto *selector = new SelectorNodes;
	for (const Orvanta::Ptr<Orvanta::Node> &node : nodes)
		if (node)
			selector->extendID(node->getID());
	return selector;
}

bool SelectorNodes::equals(const Selector &other) const
{
	if (other.type() != TYPE_NODES)
		return false;
	const auto &nodes = static_cast<const SelectorNodes &>(other);
	if (ids_ != nodes.ids_ || index_lists_.size() != nodes.index_lists_.size())
		return false;
	for (const auto &entry : index_lists_)
	{
		auto it = nodes.index_lists_.find(entry.first);
		if (it == nodes.index_lists_.end() || *it->second != *entry.second)
			return false;
	}
	return true;
}

Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> SelectorNodes::getNodes() const
{
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes;
	nodes.reserve(ids_.size());
	for (int id : ids_)
		if (Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(id))
			nodes.append(node);
	return nodes;
}

bool SelectorNodes::contains(const Orvanta::Ptr<Orvanta::Node> &node) const
{
	return node && containsID(node->getID());
}

void SelectorNodes::extend(const Orvanta::Ptr<Orvanta::Node> &node)
{
	if (node)
		extendID(node->getID());
}

void SelectorNodes::extend(const Orvanta::Ptr<Orvanta::Node> &node, IndexList *list)
{
	std::unique_ptr<IndexList> owned(list);
	if (!node)
		return;
	const int id = node->getID();
	if (!ids_.contains(id))
		ids_.append(id);
	if (owned)
		index_lists_[id] = std::move(owned);
	else
		index_lists_.erase(id);
	modified();
}

void SelectorNodes::extendID(int id)
{
	if (ids_.contains(id))
		return;
	ids_.append(id);
	modified();
}

bool SelectorNodes::exclude(const Orvanta::Ptr<Orvanta::Node> &node)
{
	return node && excludeID(node->getID());
}

bool SelectorNodes::excludeID(int id)
{
	const int index = ids_.findIndex(id);
	if (index < 0)
		return false;
	ids_.remove(index);
	index_lists_.erase(id);
	modified();
	return true;
}

IndexList *SelectorNodes::getIndexList(const Orvanta::Ptr<Orvanta::Node> &node) const
{
	if (!node)
		return nullptr;
	auto it = index_lists_.find(node->getID());
	return it == index_lists_.end() ? nullptr : it->second.get();
}

} // namespace OrvantaEditor
