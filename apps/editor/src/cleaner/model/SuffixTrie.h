#pragma once

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstdint>
#include <functional>
#include <string>

namespace cleaner
{

// Finds which recorded paths a quoted string from source code names: the whole path, or a tail of
// it that starts right after a '/' ("materials/stone.mat" is named by "materials/stone.mat" and
// "stone.mat", not by "/stone.mat" or "ls/stone.mat"). A match costs the length of the string,
// whatever the number of paths.
//
// The tails are the trie's nodes that can hold a path; only those are kept, in one hash table keyed
// by their text (hashed from the last character to the first, so that adding a path hashes all its
// tails in one pass). A path costs a few entries, not one node per character.
class SuffixTrie
{
public:
	SuffixTrie();

	// Room for that many paths of that many characters together, so that adding them never regrows
	// the tables.
	void reserve(int paths, int characters);
	// Records path; callback runs on every match of it. An empty path names nothing.
	void add(const Orvanta::String &path, std::function<void()> callback);
	// Runs the callback of every path that text names. Paths sharing a tail ("a/stone.mat" and
	// "b/stone.mat") are all named by that tail.
	void match(const Orvanta::String &text) const;
	void match(const char *text, size_t size) const;

private:
	// One tail of one path. Equal tails of several paths form a chain; the table holds its first.
	struct Tail
	{
		uint64_t hash;
		uint32_t start; // in text_
		uint32_t size;
		int32_t path_index;
		int32_t next; // the next tail with the same text; -1 at the end
	};

	int32_t find(uint64_t hash, const char *text, size_t size) const;
	void insert(uint64_t hash, uint32_t start, uint32_t size, int32_t path_index);
	void resizeTable(uint32_t capacity);

	// Every path's characters, one after the other.
	std::string text_;
	Orvanta::Vector<Tail> tails_;
	// Open addressing: the first tail of each distinct text; -1 marks an empty slot. At most half full.
	Orvanta::Vector<int32_t> table_;
	uint32_t table_mask_ = 0;
	int32_t distinct_ = 0;
	Orvanta::Vector<std::function<void()>> callbacks_;
};

} // namespace cleaner
