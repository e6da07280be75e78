#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <cstdint>
#include <utility>

namespace cleaner
{

// GUID -> number, in two flat arrays (open addressing, at most half full): the analysis looks up
// every reference of a large project, and a node per entry would cost one allocation each.
class GuidIndex
{
public:
	explicit GuidIndex(int expected = 0) { resize(capacityFor(expected)); }

	// The number of guid; -1 when absent.
	int find(const Orvanta::OGUID &guid) const
	{
		for (uint32_t s = slotOf(guid);; s = (s + 1) & mask_)
		{
			if (values_[int(s)] < 0)
				return -1;
			if (keys_[int(s)] == guid)
				return values_[int(s)];
		}
	}
	// The number guid already has, or value when it had none (value >= 0).
	int insert(const Orvanta::OGUID &guid, int value)
	{
		if (uint32_t(count_ + 1) * 2 > mask_ + 1)
			resize((mask_ + 1) * 2);
		uint32_t s = slotOf(guid);
		for (; values_[int(s)] >= 0; s = (s + 1) & mask_)
			if (keys_[int(s)] == guid)
				return values_[int(s)];
		keys_[int(s)] = guid;
		values_[int(s)] = value;
		++count_;
		return value;
	}
	// Gives guid, already present, another number.
	void replace(const Orvanta::OGUID &guid, int value)
	{
		for (uint32_t s = slotOf(guid); values_[int(s)] >= 0; s = (s + 1) & mask_)
			if (keys_[int(s)] == guid)
			{
				values_[int(s)] = value;
				return;
			}
	}

private:
	static uint32_t capacityFor(int expected)
	{
		uint32_t capacity = 16;
		while (capacity < uint32_t(expected) * 2 && capacity < (1u << 30))
			capacity *= 2;
		return capacity;
	}
	uint32_t slotOf(const Orvanta::OGUID &guid) const
	{
		// The GUID's own hash leaves runs of close values; the MurmurHash3 finaliser spreads them.
		uint32_t h = guid.hash();
		h ^= h >> 16;
		h *= 0x85ebca6bu;
		h ^= h >> 13;
		h *= 0xc2b2ae35u;
		h ^= h >> 16;
		return h & mask_;
	}
	void resize(uint32_t capacity)
	{
		Orvanta::Vector<Orvanta::OGUID> keys;
		Orvanta::Vector<int> values;
		keys.resize(int(capacity));
		values.resize(int(capacity));
		std::swap(keys, keys_);
		std::swap(values, values_);
		mask_ = capacity - 1;
		count_ = 0;
		for (int i = 0; i < values_.size(); ++i)
			values_[i] = -1;
		for (int i = 0; i < values.size(); ++i)
			if (values[i] >= 0)
				insert(keys[i], values[i]);
	}

	Orvanta::Vector<Orvanta::OGUID> keys_;
	Orvanta::Vector<int> values_; // -1: empty slot
	uint32_t mask_ = 0;
	int count_ = 0;
};

} // namespace cleaner
