#pragma once

#include <Orvanta/Event.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

namespace Orvanta
{

// The one loaded world: its nodes by ID. GUI thread only.
//
// A ".world" file is JSON: {"nodes": [{"id": int, "name": text, "type": "mesh" | "dummy",
// "mesh": GUID path, "materials": [GUID path, ...], "transform": [16 numbers, column by column],
// "children": [id, ...]}, ...]}. IDs are unique and not negative; a node is the child of at most one
// node; "mesh", "materials", "transform" and "children" may be left out.
class World
{
public:
	// Loads a world file (virtual, absolute or GUID path). On failure the loaded world stays as it
	// was and error says why.
	static bool load(const char *path, String *error = nullptr);
	// Ends the loaded world: every node is removed (the event fires for each).
	static void unload();
	static bool isLoaded();
	// The loaded world's virtual path (its absolute path when it lies outside every mount); "" when
	// no world is loaded.
	static String getPath();

	// Null when no node has that ID (or name; the first in file order when several share it).
	static Ptr<Node> getNodeByID(int id);
	static Ptr<Node> getNodeByName(const char *name);
	// Every node, in file order.
	static void getNodes(Vector<Ptr<Node>> &nodes);
	static int getNumNodes();

	// Removes a node with its children. The node-removed event fires for each of them, children first,
	// while the node can still be found by its ID; the node is freed only afterwards.
	static bool removeNode(int id);
	static Event<int> &getEventNodeRemoved();
	// A loaded world was ended (unload, or load replacing it), after its nodes were removed.
	static Event<> &getEventWorldUnloaded();

	// Updates the nodes' world-space bounds; the stand-in keeps none, so there is nothing to do.
	static void updateSpatial() {}

	static void setAutoReloadNodeReferences(int enabled);
	static int isAutoReloadNodeReferences();
	// Back to the start-up values (engine shutdown): the world is dropped without events, the
	// event's subscribers stay.
	static void reset();
};

} // namespace Orvanta
