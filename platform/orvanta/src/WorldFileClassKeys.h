#pragma once

#include <Orvanta/Node.h>
#include <Orvanta/String.h>

namespace Orvanta
{

class JsonValue;

// Reads the keys a node's class keeps of its own from its JSON object into the node (created with
// Node::create for its type). A key left out keeps the class's default. False with message naming
// the key ("\"seed\" must be a whole number") on a value of the wrong kind or out of range.
bool readClassKeys(const JsonValue &json, Node &node, String &message);

} // namespace Orvanta
