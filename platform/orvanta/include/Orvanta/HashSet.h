#pragma once

#include <unordered_set>

namespace Orvanta
{

template <class Key, class Hash = std::hash<Key>>
class HashSet
{
	using Set = std::unordered_set<Key, Hash>;

public:
	using const_iterator = typename Set::const_iterator;

	int size() const { return static_cast<int>(set_.size()); }
	bool empty() const { return set_.empty(); }
	void clear() { set_.clear(); }
	void reserve(int count) { set_.reserve(static_cast<typename Set::size_type>(count)); }
	bool contains(const Key &key) const { return set_.count(key) != 0; }
	// Returns false when the key was already there.
	bool append(const Key &key) { return set_.insert(key).second; }
	bool remove(const Key &key) { return set_.erase(key) != 0; }

	const_iterator begin() const { return set_.begin(); }
	const_iterator end() const { return set_.end(); }

private:
	Set set_;
};

} // namespace Orvanta
