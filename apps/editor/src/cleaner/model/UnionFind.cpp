#include "UnionFind.h"

// TODO(searcher): stub.

namespace cleaner
{

void UnionFind::init(int n)
{
	count_ = n;
	parent_.clear();
}

int UnionFind::find(int x)
{
	return x;
}

int UnionFind::unite(int a, int b)
{
	(void)b;
	return a;
}

Orvanta::Vector<Orvanta::Vector<int>> UnionFind::sets()
{
	return {};
}

} // namespace cleaner
