#pragma once

#include <map>
#include <set>

namespace OrvantaEditor
{

// The parts of one selected node that are selected on their own (its surfaces, ...), by sub-object type.
class IndexList
{
public:
	enum SubObjectType
	{
		SUB_OBJECT_SURFACE = 0,
	};

	void extend(int type, int index);
	void exclude(int type, int index);
	// Sorted; empty for a type without selected indexes.
	const std::set<int> &getSubObjectIndexes(int type) const;
	bool isEmpty() const;

	bool operator==(const IndexList &other) const { return indexes_ == other.indexes_; }
	bool operator!=(const IndexList &other) const { return !(*this == other); }

private:
	std::map<int, std::set<int>> indexes_;
};

} // namespace OrvantaEditor
