#pragma once

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

// Nodes the editor keeps for itself outside the loaded world (points of view of its tools, helper
// nodes), which tools may offer beside the world's own. The editor's own viewport player is not among
// them: tools name it apart ("Editor Camera"). GUI thread.
namespace Common
{

// In the order they were added.
Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> getEditorNodes();
// A node already kept, or null, changes nothing.
void addEditorNode(const Orvanta::Ptr<Orvanta::Node> &node);
void removeEditorNode(const Orvanta::Ptr<Orvanta::Node> &node);
// The kept node of that name (the first when several share it), or null.
Orvanta::Ptr<Orvanta::Node> findEditorNode(const char *name);

} // namespace Common
