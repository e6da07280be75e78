#pragma once

#include <functional>
#include <unordered_map>

namespace Orvanta
{

// The engine's hash map. Iteration order is unspecified (but the same for the same insertions).
template <class Key, class Value, class Hash = std::hash<Key>>
class HashMap
{
	using Map = std::unordered_map<Key, Value, Hash>;

public:
	using iterator = typename Map::iterator;
	using const_iterator = typename Map::const_iterator;

	int size() const { return static_cast<int>(map_.size()); }
	bool empty() const { return map_.empty(); }
	void clear() { map_.clear(); }
	void reserve(int count) { map_.reserve(static_cast<size_t>(count)); }

	bool contains(const Key &key) const { return map_.count(key) != 0; }
	// Inserts or overwrites.
	void append(const Key &key, const Value &value) { map_[key] = value; }
	bool remove(const Key &key) { return map_.erase(key) != 0; }
	Value &operator[](const Key &key) { return map_[key]; }
	Value value(const Key &key, const Value &fallback = Value()) const
	{
		auto it = map_.find(key);
		return it == map_.end() ? fallback : it->second;
	}

	iterator find(const Key &key) { return map_.find(key); }
	const_iterator find(const Key &key) const { return map_.find(key); }
	iterator begin() { return map_.begin(); }
	iterator end() { return map_.end(); }
	const_iterator begin() const { return map_.begin(); }
	const_iterator end() const { return map_.end(); }

private:
	Map map_;
};

} // namespace Orvanta
