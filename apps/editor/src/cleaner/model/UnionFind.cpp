#include "UnionFind.h"

#include <algorithm>

namespace cleaner
{

void UnionFind::init(int n)
{
	count_ = std::max(n, 0);
	parent_.clear();
	parent_.resize(count_);
	for (int &p : parent_)
		p = -1;
}

int UnionFind::find(int x)
{
	if (parent_[x] < 0)
		return x;
	const int root = find(parent_[x]);
	parent_[x] = root;
	return root;
}

int UnionFind::unite(int a, int b)
{
	int ra = find(a);
	int rb = find(b);
	if (ra == rb)
		return ra;
	// Sizes are stored negated: the larger set has the smaller entry.
	if (parent_[rb] < parent_[ra])
		std::swap(ra, rb);
	parent_[ra] += parent_[rb];
	parent_[rb] = ra;
	return ra;
}

Orvanta::Vector<Orvanta::Vector<int>> UnionFind::sets()
{
	// The list of each root, made when its first (smallest) member comes by.
	Orvanta::Vector<int> listOfRoot;
	listOfRoot.resize(count_);
	for (int &l : listOfRoot)
		l = -1;
	Orvanta::Vector<Orvanta::Vector<int>> result;
	for (int i = 0; i < count_; ++i)
	{
		const int root = find(i);
		if (listOfRoot[root] < 0)
		{
			listOfRoot[root] = result.size();
			result.append(Orvanta::Vector<int>());
		}
		result[listOfRoot[root]].append(i);
	}
	return result;
}

} // namespace cleaner
