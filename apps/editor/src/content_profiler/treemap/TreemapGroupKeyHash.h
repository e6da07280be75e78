#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstddef>
#include <functional>
#include <utility>

namespace widgets
{

// The hash of a grouping key. The groups come out in the key table's iteration order, so the hash
// must not change from one run to the next: Qt's own string hash is seeded per process, hence seed 0.
template <class Key>
struct GroupKeyHash
{
	size_t operator()(const Key &key) const noexcept { return std::hash<Key>()(key); }
};

template <>
struct GroupKeyHash<QString>
{
	size_t operator()(const QString &key) const noexcept { return qHash(key, 0); }
};

template <class First, class Second>
struct GroupKeyHash<std::pair<First, Second>>
{
	size_t operator()(const std::pair<First, Second> &key) const noexcept
	{
		const size_t first = GroupKeyHash<First>()(key.first);
		return first ^ (GroupKeyHash<Second>()(key.second) + 0x9e3779b9u + (first << 6) + (first >> 2));
	}
};

} // namespace widgets
