#include "NodeFile.h"

#include "FileStamp.h"
#include "WorldContent.h"

#include <Orvanta/ReadLimits.h>
#include <Orvanta/WorldFile.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Orvanta
{

namespace
{

struct ParsedNodeFile
{
	FileStamp stamp;
	Vector<Ptr<Node>> nodes; // file order, linked as in the file
	uint64_t bytes = 0; // of its text
};

// A handful of files is placed over and over (the randomizer draws from a short list); a larger
// working set is simply read again. Bounded in text too (a file is at most that large): the cache
// lives as long as the process, and 64 files near the read limit would hold gigabytes.
constexpr size_t MAX_CACHED_FILES = 64;
constexpr uint64_t MAX_CACHED_BYTES = ReadLimits::WORLD;

struct Cache
{
	std::unordered_map<std::string, ParsedNodeFile> files;
	uint64_t bytes = 0; // text of the files held
};

Cache &cache()
{
	static Cache cache;
	return cache;
}

} // namespace

bool NodeFile::read(const char *path, bool use_cache, Vector<Ptr<Node>> &roots, String &error)
{
	roots.clear();
	const char *given = path ? path : "";
	const FileStamp stamp = FileStamp::of(given);
	const std::string key = stamp.identity.get();
	Vector<Ptr<Node>> nodes;
	auto &files = cache().files;
	auto found = use_cache ? files.find(key) : files.end();
	if (found != files.end() && found->second.stamp == stamp && stamp.exists)
		nodes = found->second.nodes;
	else
	{
		std::string text;
		if (!ReadLimits::readFile(given, ReadLimits::WORLD, text, &error))
		{
			if (error.empty())
				error = "the file could not be read";
			return false;
		}
		if (!WorldFile::read(text, nodes, error))
			return false;
		if (nodes.empty())
		{
			error = "the file holds no nodes";
			return false;
		}
		if (use_cache && stamp.exists)
		{
			Cache &held = cache();
			const auto stale = held.files.find(key);
			if (stale != held.files.end())
			{
				held.bytes -= stale->second.bytes;
				held.files.erase(stale);
			}
			if (held.files.size() >= MAX_CACHED_FILES || held.bytes > MAX_CACHED_BYTES - text.size())
			{
				held.files.clear();
				held.bytes = 0;
			}
			held.files.emplace(key, ParsedNodeFile{stamp, nodes, text.size()});
			held.bytes += text.size();
		}
	}
	// Copies: the cached nodes stay as read, whatever the caller does with its own.
	for (const Ptr<Node> &node : WorldContent::copyNodes(nodes))
		if (!node->getParent())
			roots.append(node);
	return true;
}

} // namespace Orvanta
