#include <zedaraveri/selection/IndexList.h>

namespace OrvantaEditor
{

void IndexList::extend(int type, int index)
{
	indexes_[type].insert(index);
}

void IndexList::exclude(int type, int index)
{
	auto it = indexes_.find(type);
	if (it == indexes_.end())
		return;
	it->second.erase(index);
	if (it->second.empty())
		indexes_.erase(it);
}

const std::set<int> &IndexList::getSubObjectIndexes(int type) const
{
	static const std::set<int> none;
	auto it = indexes_.find(type);
	return it == indexes_.end() ? none : it->second;
}

bool IndexList::isEmpty() const
{
	return indexes_.empty();
}

} // namespace OrvantaEditor
