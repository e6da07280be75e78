#include "cleaner/model/SuffixTrie.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{

// Which of the recorded paths each text names, and each of them exactly once.
TEST(SuffixTrie, NamesAWholePathOrATailAfterASlash)
{
	const std::vector<const char *> paths = {
		"materials/stone.mat", "a/stone.mat", "b/stone.mat", "grass.mat", "textures/\xc3\xa9t\xc3\xa9.png", "dir/", ""};
	std::vector<int> calls(paths.size());
	cleaner::SuffixTrie trie;
	for (size_t i = 0; i < paths.size(); ++i)
		trie.add(paths[i], [&calls, i] { ++calls[i]; });

	const std::pair<const char *, std::set<int>> cases[] = {
		{"materials/stone.mat", {0}},
		{"stone.mat", {0, 1, 2}}, // a tail shared by three paths names all three
		{"a/stone.mat", {1}},
		{"/stone.mat", {}},
		{"ls/stone.mat", {}},
		{"xmaterials/stone.mat", {}},
		{"tone.mat", {}},
		{"materials/stone.mat/", {}},
		{"grass.mat", {3}},
		{"/grass.mat", {}},
		{"\xc3\xa9t\xc3\xa9.png", {4}}, // bytes above 127 are characters like any other
		{"dir/", {5}}, // the whole path; its empty tail after the last "/" names nothing
		{"dir", {}},
		{"", {}},
	};
	for (const auto &c : cases)
	{
		std::fill(calls.begin(), calls.end(), 0);
		trie.match(Orvanta::String(c.first));
		for (size_t i = 0; i < paths.size(); ++i)
			EXPECT_EQ(calls[i], c.second.count(int(i)) ? 1 : 0) << "text \"" << c.first << "\", path " << paths[i];
	}
}

TEST(SuffixTrie, ThePathRecordedTwiceRunsBothCallbacks)
{
	int first = 0;
	int second = 0;
	cleaner::SuffixTrie trie;
	trie.add("meshes/box.mesh", [&first] { ++first; });
	trie.add("meshes/box.mesh", [&second] { ++second; });
	const char text[] = "box.mesh and more";
	trie.match(text, 8);
	EXPECT_EQ(first, 1);
	EXPECT_EQ(second, 1);
}

// Many paths force the table of tails to grow several times; every path must still be found.
TEST(SuffixTrie, EveryPathIsFoundAfterTheTableGrows)
{
	const int count = 5000;
	std::vector<int> calls(count);
	cleaner::SuffixTrie trie;
	for (int i = 0; i < count; ++i)
		trie.add(Orvanta::String::format("d%02d/e%d/f%d.mesh", i % 100, i % 7, i), [&calls, i] { ++calls[i]; });
	for (int i = 0; i < count; ++i)
		trie.match(Orvanta::String::format("f%d.mesh", i));
	for (int i = 0; i < count; ++i)
		ASSERT_EQ(calls[i], 1) << i;
}

} // namespace
