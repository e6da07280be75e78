#pragma once

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstdint>
#include <functional>

namespace cleaner
{

// Finds which recorded paths a quoted string from source code names: the whole path, or a tail of
// it that starts right after a '/' ("materials/stone.mat" is named by "materials/stone.mat" and
// "stone.mat", not by "/stone.mat" or "ls/stone.mat"). A match costs the length of the string,
// whatever the number of paths.
class SuffixTrie
{
public:
	SuffixTrie();

	// Records path; callback runs on every match of it. An empty path names nothing.
	void add(const Orvanta::String &path, std::function<void()> callback);
	// Runs the callback of every path that text names. Paths sharing a tail ("a/stone.mat" and
	// "b/stone.mat") are all named by that tail.
	void match(const Orvanta::String &text) const;
	void match(const char *text, size_t size) const;

private:
	// The nodes are the reversed tails of the paths; node 0 is the empty tail.
	struct Node
	{
		// Head of this node's list in entries_; -1 when no path is recorded here.
		int32_t first_entry = -1;
	};
	// One path recorded at one node, chained to the node's other paths.
	struct Entry
	{
		int32_t path_index;
		int32_t next;
	};
	// One edge of the trie in an open-addressing table keyed by (parent node, character).
	struct Slot
	{
		int32_t parent = -1; // -1: empty slot
		int32_t child = 0;
		uint8_t character = 0;
	};

	int32_t child(int32_t parent, uint8_t character) const;
	int32_t childOrNew(int32_t parent, uint8_t character);
	void record(int32_t node, int32_t path_index);
	void growEdges();

	Orvanta::Vector<Node> nodes_;
	Orvanta::Vector<Entry> entries_;
	Orvanta::Vector<Slot> edges_;
	uint32_t edge_mask_ = 0;
	int32_t edge_count_ = 0;
	Orvanta::Vector<std::function<void()>> callbacks_;
};

} // namespace cleaner
