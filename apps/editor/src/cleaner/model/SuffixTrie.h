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

	// Records path; callback runs on every match of it.
	void add(const Orvanta::String &path, std::function<void()> callback);
	// Runs the callback of every path that text names. Paths sharing a tail ("a/stone.mat" and
	// "b/stone.mat") are all named by that tail.
	void match(const Orvanta::String &text) const;
	void match(const char *text, size_t size) const;

private:
	struct Node;
	// STUB: layout of the nodes and their child tables is the implementer's.
	Orvanta::Vector<std::function<void()>> callbacks_;
};

} // namespace cleaner
