#pragma once

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <string>
#include <vector>

namespace Orvanta
{

class JsonValue;

// Reads the nodes of a ".world" or ".node" file (the format is described in World.h) into linked
// nodes of their classes, and writes back what each class keeps of its own, so that the reader and
// every writer agree on the class keys and their defaults.
class WorldFile
{
public:
	// All or nothing: on bad content the nodes stay empty and error names the first fault
	// ("node #3: id 7 is used twice").
	static bool read(const std::string &text, Vector<Ptr<Node>> &nodes, String &error);

	// The node's class keys (see getClassKeys) whose values differ from their defaults, as the text of
	// one JSON object; "{}" when all are at their defaults.
	static std::string writeClassKeys(const Node &node);
	// Every class key a node of that type may carry: the keys read besides "id", "name", "type",
	// "mesh", "materials", "transform" and "children". Empty for a dummy or an unknown type.
	static const std::vector<std::string> &getClassKeys(int type);

	// The longest lists a file may hold: "instances" and "points" (each entry a few numbers), and
	// "surfaces" (no mesh has that many).
	static constexpr int MAX_LIST_LENGTH = 1000000;
	static constexpr int MAX_SURFACES = 65536;

private:
	static Ptr<Node> readNode(const JsonValue &json, int index, Vector<int> &children, String &error);
	static bool link(Vector<Ptr<Node>> &nodes, const Vector<Vector<int>> &children, String &error);
};

} // namespace Orvanta
