#pragma once

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

namespace Orvanta
{

// Reads ".node" files (the world file's JSON) into nodes outside every world, for the nodes placed
// from them (World::loadNode, NodeReference::create).
class NodeFile
{
public:
	// The file's root nodes in file order, each holding its children: fresh copies the caller owns.
	// cache: the parsed file is kept for the next read of the same, unchanged file. False, with the
	// reason, when the file cannot be read, is damaged (checked as a world file is: counts, IDs,
	// children) or holds no node.
	static bool read(const char *path, bool cache, Vector<Ptr<Node>> &roots, String &error);
};

} // namespace Orvanta
