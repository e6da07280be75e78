#pragma once

#include <Orvanta/Vector.h>

namespace cleaner
{

// Disjoint sets over 0..count-1: a negative parent marks a root and holds minus its set's size.
// Union by size (ties: the first argument's root stays), full path compression.
class UnionFind
{
public:
	void init(int n);
	int find(int x);
	int unite(int a, int b);
	// The members of every set, each list ascending; the lists in no defined order.
	Orvanta::Vector<Orvanta::Vector<int>> sets();

	int count() const { return count_; }
	const Orvanta::Vector<int> &parents() const { return parent_; }

private:
	int count_ = 0;
	Orvanta::Vector<int> parent_;
};

} // namespace cleaner
