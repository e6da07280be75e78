#include "cleaner/model/SuffixTrie.h"

// STUB: replaced by the real trie.
namespace cleaner
{

SuffixTrie::SuffixTrie() = default;

void SuffixTrie::add(const Orvanta::String &path, std::function<void()> callback)
{
	(void)path;
	callbacks_.append(std::move(callback));
}

void SuffixTrie::match(const Orvanta::String &text) const
{
	match(text.get(), static_cast<size_t>(text.size()));
}

void SuffixTrie::match(const char *text, size_t size) const
{
	(void)text;
	(void)size;
}

} // namespace cleaner
