#pragma once

#include <Orvanta/Event.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

namespace Orvanta
{

// Where a node sits: its parent's ID (-1 for a root), its index among its parent's children (roots
// keep file order) and its index in file order (the order of getNodes() and of a saved file).
// -1 stands for "last".
struct NodePlace
{
	int parent = -1;
	int child_index = -1;
	int order = -1;
};

// The one loaded world: its nodes by ID. GUI thread only.
//
// A ".world" file is JSON: {"nodes": [{"id": int, "name": text, "type": Node::getTypeName,
// "mesh": GUID path, "materials": [GUID path, ...], "transform": [16 numbers, column by column],
// "children": [id, ...], and the keys of the node's class (WorldFile::getClassKeys)}, ...]}. IDs are
// unique and not negative; a node is the child of at most one node; every key but "id" and "type"
// may be left out. Loading reads every mesh object's mesh and every node reference's content.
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
	// A node of the world itself, not of a node reference's content (which getNodeByID also finds).
	static bool isWorldNode(int id);
	static Ptr<Node> getNodeByName(const char *name);
	// Every node, in file order.
	static void getNodes(Vector<Ptr<Node>> &nodes);
	// The nodes without a parent, in file order.
	static void getRootNodes(Vector<Ptr<Node>> &nodes);
	static int getNumNodes();

	using NodePlace = Orvanta::NodePlace;
	// An ID that no node of the loaded world has had since the world was loaded.
	static int getNewNodeID();
	// Puts a node made by Node::create into the loaded world with that ID, at its place (indexes out of
	// range mean last). False, and nothing changes, when no world is loaded, the ID is negative or
	// taken, the node is already in a world or the parent does not exist; error says which.
	static bool addNode(const Ptr<Node> &node, int id, const NodePlace &place = NodePlace(), String *error = nullptr);
	// False when no node has that ID.
	static bool getNodePlace(int id, NodePlace &place);
	// Moves a node of the world, with its subtree, to another place: under the parent (-1: a root) at
	// child_index, and to order in file order. Both indexes count the lists without the node, as
	// getNodePlace counts them with it, so moving a node back to the place read before a move undoes
	// it; out of range means last. The local transform is kept. False, and nothing changes, when no
	// node of the world has that ID, the parent does not exist, or the parent is the node itself or
	// lies under it; error says which.
	static bool moveNode(int id, const NodePlace &place, String *error = nullptr);

	// Removes a node with its children. The node-removed event fires for each of them, children first,
	// while the node can still be found by its ID; the node is freed only afterwards.
	static bool removeNode(int id);
	static Event<int> &getEventNodeRemoved();
	// A loaded world was ended (unload, or load replacing it), after its nodes were removed.
	static Event<> &getEventWorldUnloaded();

	// Updates the nodes' world-space bounds. Nothing is kept to update: every bound is computed when
	// asked (Node::getWorldBoundSphere, getHierarchyWorldBoundBox), from the nodes as they are then.
	static void updateSpatial() {}

	// The nodes of a ".node" file (virtual, absolute or GUID path) outside every world: its root with
	// its children, or, when the file has several roots, a dummy named after the file holding them.
	// Each node comes with its file's transform; added to a world like a created node (its subtree
	// node by node, parents first). cache: the parsed file is kept for the next load of the same,
	// unchanged file. Null, with a warning and error saying why, when the file cannot be read or is
	// damaged.
	static Ptr<Node> loadNode(const char *path, bool cache = true, String *error = nullptr);

	static void setAutoReloadNodeReferences(int enabled);
	static int isAutoReloadNodeReferences();
	// Back to the start-up values (engine shutdown): the world is dropped without events, the
	// event's subscribers stay.
	static void reset();
};

} // namespace Orvanta
