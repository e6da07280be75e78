#pragma once

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <string>

namespace Orvanta
{

// Reads the nodes of a ".world" file (the format is described in World.h) into linked nodes.
class WorldFile
{
public:
	// All or nothing: on bad content the nodes stay empty and error names the first fault
	// ("node #3: id 7 is used twice").
	static bool read(const std::string &text, Vector<Ptr<Node>> &nodes, String &error);

private:
	static bool readNode(const class JsonValue &json, int index, Node &node, Vector<int> &children, String &error);
	static bool link(Vector<Ptr<Node>> &nodes, const Vector<Vector<int>> &children, String &error);
};

} // namespace Orvanta
