#include "cleaner/model/SuffixTrie.h"

namespace cleaner
{

namespace
{

uint32_t edgeHash(int32_t parent, uint8_t character)
{
	// The 32-bit MurmurHash3 finaliser: parents are dense small integers, so they need mixing.
	uint32_t h = (uint32_t(parent) << 8) ^ character ^ 0xdeadbeefu;
	h ^= h >> 16;
	h *= 0x85ebca6bu;
	h ^= h >> 13;
	h *= 0xc2b2ae35u;
	h ^= h >> 16;
	return h;
}

} // namespace

SuffixTrie::SuffixTrie()
{
	nodes_.append(Node());
	edges_.resize(64);
	edge_mask_ = 63;
}

void SuffixTrie::add(const Orvanta::String &path, std::function<void()> callback)
{
	const int32_t index = callbacks_.size();
	callbacks_.append(std::move(callback));
	int32_t node = 0;
	for (int i = path.size() - 1; i >= 0; --i)
	{
		const uint8_t c = static_cast<uint8_t>(path[i]);
		// The tail after a '/' is a name the code may use; the root (empty tail) names nothing.
		if (c == '/' && node != 0)
			record(node, index);
		node = childOrNew(node, c);
	}
	if (node != 0)
		record(node, index);
}

void SuffixTrie::match(const Orvanta::String &text) const
{
	match(text.get(), static_cast<size_t>(text.size()));
}

void SuffixTrie::match(const char *text, size_t size) const
{
	if (!text || size == 0)
		return;
	int32_t node = 0;
	for (size_t i = size; i > 0; --i)
	{
		node = child(node, static_cast<uint8_t>(text[i - 1]));
		if (node < 0)
			return;
	}
	for (int32_t e = nodes_[node].first_entry; e >= 0; e = entries_[e].next)
		callbacks_[entries_[e].path_index]();
}

int32_t SuffixTrie::child(int32_t parent, uint8_t character) const
{
	for (uint32_t s = edgeHash(parent, character) & edge_mask_;; s = (s + 1) & edge_mask_)
	{
		const Slot &slot = edges_[int(s)];
		if (slot.parent < 0)
			return -1;
		if (slot.parent == parent && slot.character == character)
			return slot.child;
	}
}

int32_t SuffixTrie::childOrNew(int32_t parent, uint8_t character)
{
	const int32_t found = child(parent, character);
	if (found >= 0)
		return found;
	if (uint32_t(edge_count_ + 1) * 2 > edge_mask_ + 1)
		growEdges();
	const int32_t node = nodes_.size();
	nodes_.append(Node());
	uint32_t s = edgeHash(parent, character) & edge_mask_;
	while (edges_[int(s)].parent >= 0)
		s = (s + 1) & edge_mask_;
	edges_[int(s)] = Slot{parent, node, character};
	++edge_count_;
	return node;
}

void SuffixTrie::record(int32_t node, int32_t path_index)
{
	entries_.append(Entry{path_index, nodes_[node].first_entry});
	nodes_[node].first_entry = entries_.size() - 1;
}

void SuffixTrie::growEdges()
{
	Orvanta::Vector<Slot> old;
	old.resize(int(edge_mask_ + 1) * 2);
	std::swap(old, edges_);
	edge_mask_ = edge_mask_ * 2 + 1;
	for (const Slot &slot : old)
	{
		if (slot.parent < 0)
			continue;
		uint32_t s = edgeHash(slot.parent, slot.character) & edge_mask_;
		while (edges_[int(s)].parent >= 0)
			s = (s + 1) & edge_mask_;
		edges_[int(s)] = slot;
	}
}

} // namespace cleaner
