#include "cleaner/model/SuffixTrie.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace cleaner
{

namespace
{

// FNV-1a over the characters from the last to the first: the hash of every tail of a path comes out
// on the way through it.
constexpr uint64_t HASH_START = 0xcbf29ce484222325ull;
inline uint64_t hashStep(uint64_t hash, char c)
{
	return (hash ^ uint8_t(c)) * 0x100000001b3ull;
}

// The table's slot for a hash: the 64-bit finaliser of MurmurHash3 spreads FNV's weak low bits.
inline uint32_t slotOf(uint64_t hash)
{
	hash ^= hash >> 33;
	hash *= 0xff51afd7ed558ccdull;
	hash ^= hash >> 33;
	return uint32_t(hash);
}

} // namespace

SuffixTrie::SuffixTrie()
{
	resizeTable(64);
}

void SuffixTrie::reserve(int paths, int characters)
{
	text_.reserve(size_t(characters));
	callbacks_.reserve(paths);
	// A path has its whole text and a tail after each '/': about four in a project's folders.
	tails_.reserve(paths * 4);
	uint32_t capacity = table_mask_ + 1;
	while (capacity < uint32_t(paths) * 8 && capacity < (1u << 30))
		capacity *= 2;
	if (capacity > table_mask_ + 1)
		resizeTable(capacity);
}

void SuffixTrie::add(const Orvanta::String &path, std::function<void()> callback)
{
	const int32_t index = callbacks_.size();
	callbacks_.append(std::move(callback));
	const uint32_t start = uint32_t(text_.size());
	const uint32_t size = uint32_t(path.size());
	text_.append(path.get(), size);
	uint64_t hash = HASH_START;
	for (uint32_t i = size; i > 0; --i)
	{
		// The tail after a '/' is a name the code may use; an empty one (a path ending in '/') is not.
		if (path[int(i - 1)] == '/' && i < size)
			insert(hash, start + i, size - i, index);
		hash = hashStep(hash, path[int(i - 1)]);
	}
	if (size > 0)
		insert(hash, start, size, index);
}

void SuffixTrie::match(const Orvanta::String &text) const
{
	match(text.get(), static_cast<size_t>(text.size()));
}

void SuffixTrie::match(const char *text, size_t size) const
{
	if (!text || size == 0)
		return;
	uint64_t hash = HASH_START;
	for (size_t i = size; i > 0; --i)
		hash = hashStep(hash, text[i - 1]);
	for (int32_t t = find(hash, text, size); t >= 0; t = tails_[t].next)
		callbacks_[tails_[t].path_index]();
}

int32_t SuffixTrie::find(uint64_t hash, const char *text, size_t size) const
{
	for (uint32_t s = slotOf(hash) & table_mask_;; s = (s + 1) & table_mask_)
	{
		const int32_t first = table_[int(s)];
		if (first < 0)
			return -1;
		const Tail &tail = tails_[first];
		if (tail.hash == hash && tail.size == size && std::memcmp(text_.data() + tail.start, text, size) == 0)
			return first;
	}
}

void SuffixTrie::insert(uint64_t hash, uint32_t start, uint32_t size, int32_t path_index)
{
	const int32_t same = find(hash, text_.data() + start, size);
	const int32_t index = tails_.size();
	if (same >= 0)
	{
		// Behind the chain's first, which the table keeps pointing at.
		tails_.append(Tail{hash, start, size, path_index, tails_[same].next});
		tails_[same].next = index;
		return;
	}
	tails_.append(Tail{hash, start, size, path_index, -1});
	if (uint32_t(distinct_ + 1) * 2 > table_mask_ + 1)
		resizeTable((table_mask_ + 1) * 2);
	uint32_t s = slotOf(hash) & table_mask_;
	while (table_[int(s)] >= 0)
		s = (s + 1) & table_mask_;
	table_[int(s)] = index;
	++distinct_;
}

void SuffixTrie::resizeTable(uint32_t capacity)
{
	Orvanta::Vector<int32_t> old;
	old.resize(int(capacity));
	std::fill(old.begin(), old.end(), -1);
	std::swap(old, table_);
	table_mask_ = capacity - 1;
	for (const int32_t first : old)
	{
		if (first < 0)
			continue;
		uint32_t s = slotOf(tails_[first].hash) & table_mask_;
		while (table_[int(s)] >= 0)
			s = (s + 1) & table_mask_;
		table_[int(s)] = first;
	}
}

} // namespace cleaner
