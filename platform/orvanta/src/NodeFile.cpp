#include "NodeFile.h"

#include "FileStamp.h"
#include "WorldContent.h"

#include <Orvanta/ReadLimits.h>
#include <Orvanta/WorldFile.h>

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
};

// A handful of files is placed over and over (the randomizer draws from a short list); a larger
// working set is simply read again.
constexpr size_t MAX_CACHED_FILES = 64;

std::unordered_map<std::string, ParsedNodeFile> &cache()
{
	static std::unordered_map<std::string, ParsedNodeFile> files;
	return files;
}

} // namespace

bool NodeFile::read(const char *path, bool use_cache, Vector<Ptr<Node>> &roots, String &error)
{
	roots.clear();
	const char *given = path ? path : "";
	const FileStamp stamp = FileStamp::of(given);
	const std::string key = stamp.identity.get();
	Vector<Ptr<Node>> nodes;
	auto found = use_cache ? cache().find(key) : cache().end();
	if (found != cache().end() && found->second.stamp == stamp && stamp.exists)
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
			if (cache().size() >= MAX_CACHED_FILES)
				cache().clear();
			cache()[key] = ParsedNodeFile{stamp, nodes};
		}
	}
	// Copies: the cached nodes stay as read, whatever the caller does with its own.
	for (const Ptr<Node> &node : WorldContent::copyNodes(nodes))
		if (!node->getParent())
			roots.append(node);
	return true;
}

void NodeFile::clearCache()
{
	cache().clear();
}

} // namespace Orvanta
