#include <Orvanta/WorldFile.h>

#include "NodeFile.h"
#include "WorldContent.h"
#include "WorldNodes.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/HashMap.h>
#include <Orvanta/Log.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/ReadLimits.h>
#include <Orvanta/World.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <string>
#include <vector>

namespace Orvanta
{

namespace
{

struct WorldState
{
	bool loaded = false;
	String path;
	Vector<Ptr<Node>> nodes; // file order
	HashMap<int, Ptr<Node>> by_id;
	// The nodes of node references' contents: found by ID, never listed nor saved with the world.
	HashMap<int, Ptr<Node>> content;
	int next_id = 0; // above every ID the world has held since it was loaded
	Event<int> node_removed;
	Event<> world_unloaded;
};

WorldState &state()
{
	static WorldState instance;
	return instance;
}

std::atomic<int> auto_reload_node_references{0};

// The highest ID stays taken rather than wrapping round to a negative one.
int idAbove(int id)
{
	return id < std::numeric_limits<int>::max() ? id + 1 : id;
}

// The subtree of a node, children before their parent. Iterative: a world may nest thousands deep.
void collectSubtree(const Node &node, std::vector<int> &ids)
{
	std::vector<const Node *> pending{&node};
	while (!pending.empty())
	{
		const Node *next = pending.back();
		pending.pop_back();
		ids.push_back(next->getID());
		for (int i = 0; i < next->getNumChildren(); ++i)
			pending.push_back(next->getChild(i).get());
	}
	// A pre-order that takes the last child first, reversed, is the post-order in file order.
	std::reverse(ids.begin(), ids.end());
}

} // namespace

namespace
{

// Reports and detaches the node's subtree; the caller drops the detached nodes from the list.
void removeSubtree(WorldState &world, const Node &target)
{
	std::vector<int> ids;
	collectSubtree(target, ids);
	for (int removed : ids)
	{
		if (!world.by_id.contains(removed))
			continue; // a handler removed it already
		world.node_removed.run(removed);
		// The handler ran while the node was still in the world; only now is it let go.
		const Ptr<Node> node = world.by_id.value(removed);
		if (!node)
			continue;
		if (node->getType() == Node::NODE_REFERENCE)
			WorldContent::forget(static_cast<NodeReference &>(*node), world.content);
		WorldNodes::detach(*node);
		world.by_id.remove(removed);
	}
}

} // namespace

bool World::load(const char *path, String *error)
{
	std::string text;
	String reason;
	Vector<Ptr<Node>> nodes;
	if (!ReadLimits::readFile(path, ReadLimits::WORLD, text, &reason) || !WorldFile::read(text, nodes, reason))
	{
		if (error)
			*error = String::format("Can't load world \"%s\": %s", path ? path : "", reason.get());
		return false;
	}
	String shown = FileSystem::getVirtualPath(path);
	if (shown.empty())
		shown = FileSystem::getAbsolutePath(path);

	// Content IDs come after every ID of the file, as created nodes' do.
	int next_id = 0;
	for (const Ptr<Node> &node : nodes)
		next_id = std::max(next_id, idAbove(node->getID()));
	HashMap<int, Ptr<Node>> content;
	WorldContent(String(path ? path : ""), next_id, content).load(nodes);

	unload();
	WorldState &world = state();
	world.nodes = nodes;
	world.content = std::move(content);
	world.by_id.reserve(nodes.size());
	for (const Ptr<Node> &node : nodes)
	{
		WorldNodes::attach(*node);
		world.by_id.append(node->getID(), node);
	}
	world.path = shown;
	world.loaded = true;
	world.next_id = next_id;
	return true;
}

void World::unload()
{
	WorldState &world = state();
	const bool was_loaded = world.loaded;
	// One pass over a copy: a node-removed handler may remove further nodes, which reshapes the list.
	// Every node lies under a root, so removing each root still in the world removes them all.
	const Vector<Ptr<Node>> snapshot = world.nodes;
	for (const Ptr<Node> &node : snapshot)
		if (node->isInWorld() && !node->getParent())
			removeSubtree(world, *node);
	world.nodes.clear();
	world.by_id.clear();
	world.content.clear();
	world.path.clear();
	world.loaded = false;
	world.next_id = 0;
	if (was_loaded)
		world.world_unloaded.run();
}

bool World::isLoaded()
{
	return state().loaded;
}

String World::getPath()
{
	return state().path;
}

Ptr<Node> World::getNodeByID(int id)
{
	const WorldState &world = state();
	const Ptr<Node> node = world.by_id.value(id);
	return node ? node : world.content.value(id);
}

bool World::isWorldNode(int id)
{
	return state().by_id.contains(id);
}

Ptr<Node> World::getNodeByName(const char *name)
{
	if (!name)
		return nullptr;
	for (const Ptr<Node> &node : state().nodes)
		if (node->isInWorld() && node->getName() == name)
			return node;
	return nullptr;
}

void World::getNodes(Vector<Ptr<Node>> &nodes)
{
	nodes.clear();
	for (const Ptr<Node> &node : state().nodes)
		if (node->isInWorld())
			nodes.append(node);
}

void World::getRootNodes(Vector<Ptr<Node>> &nodes)
{
	nodes.clear();
	for (const Ptr<Node> &node : state().nodes)
		if (node->isInWorld() && !node->getParent())
			nodes.append(node);
}

int World::getNumNodes()
{
	return state().by_id.size();
}

int World::getNewNodeID()
{
	// A world file may hold an ID of INT_MAX: no ID is left above it, and -1 is refused by addNode.
	if (state().next_id == std::numeric_limits<int>::max())
		return -1;
	return state().next_id++;
}

bool World::addNode(const Ptr<Node> &node, int id, const NodePlace &place, String *error)
{
	WorldState &world = state();
	const char *reason = nullptr;
	Ptr<Node> parent;
	if (!world.loaded)
		reason = "no world is loaded";
	else if (!node || node->isInWorld() || node->getParent() || node->getNumChildren() > 0)
		reason = "the node is already in a world";
	else if (id < 0 || world.by_id.contains(id) || world.content.contains(id))
		reason = "the ID is taken";
	else if (place.parent >= 0 && !(parent = world.by_id.value(place.parent)))
		reason = "the parent does not exist";
	if (reason)
	{
		if (error)
			*error = String::format("Can't add node %d: %s", id, reason);
		return false;
	}
	WorldNodes::setID(*node, id);
	if (parent)
		WorldNodes::link(parent, node, place.child_index);
	const int order = place.order < 0 || place.order > world.nodes.size() ? world.nodes.size() : place.order;
	world.nodes.insert(order, node);
	world.by_id.append(id, node);
	WorldNodes::attach(*node);
	world.next_id = std::max(world.next_id, idAbove(id));
	// A node put back (undo) or made by the editor draws and holds content as a loaded one does.
	WorldContent(world.path, world.next_id, world.content).load({node});
	return true;
}

bool World::getNodePlace(int id, NodePlace &place)
{
	const WorldState &world = state();
	const Ptr<Node> node = world.by_id.value(id);
	if (!node)
		return false;
	place = NodePlace();
	for (int i = 0; i < world.nodes.size(); ++i)
		if (world.nodes[i] == node)
		{
			place.order = i;
			break;
		}
	if (const Ptr<Node> parent = node->getParent())
	{
		place.parent = parent->getID();
		for (int i = 0; i < parent->getNumChildren(); ++i)
			if (parent->getChild(i) == node)
				place.child_index = i;
	}
	return true;
}

bool World::moveNode(int id, const NodePlace &place, String *error)
{
	WorldState &world = state();
	const Ptr<Node> node = world.by_id.value(id);
	Ptr<Node> parent;
	const char *reason = nullptr;
	if (!node)
		reason = "no node of the world has that ID";
	else if (place.parent >= 0 && !(parent = world.by_id.value(place.parent)))
		reason = "the parent does not exist";
	else
	{
		for (Ptr<Node> up = parent; up && !reason; up = up->getParent())
			if (up == node)
				reason = "the parent is the node itself or lies under it";
	}
	if (reason)
	{
		if (error)
			*error = String::format("Can't move node %d: %s", id, reason);
		return false;
	}
	WorldNodes::unlink(*node);
	if (parent)
		WorldNodes::link(parent, node, place.child_index);
	for (int i = 0; i < world.nodes.size(); ++i)
		if (world.nodes[i] == node)
		{
			world.nodes.remove(i);
			break;
		}
	const int order = place.order < 0 || place.order > world.nodes.size() ? world.nodes.size() : place.order;
	world.nodes.insert(order, node);
	return true;
}

bool World::removeNode(int id)
{
	WorldState &world = state();
	const Ptr<Node> target = world.by_id.value(id);
	if (!target)
		return false;
	removeSubtree(world, *target);
	Vector<Ptr<Node>> kept;
	kept.reserve(world.nodes.size());
	for (const Ptr<Node> &node : world.nodes)
		if (node->isInWorld())
			kept.append(node);
	world.nodes = kept;
	return true;
}

Event<int> &World::getEventNodeRemoved()
{
	return state().node_removed;
}

Event<> &World::getEventWorldUnloaded()
{
	return state().world_unloaded;
}

Ptr<Node> World::loadNode(const char *path, bool cache, String *error)
{
	Vector<Ptr<Node>> roots;
	String reason;
	if (!NodeFile::read(path, cache, roots, reason))
	{
		const String message = String::format("Can't load node \"%s\": %s", path ? path : "", reason.get());
		Log::warning("%s\n", message.get());
		if (error)
			*error = message;
		return nullptr;
	}
	if (roots.size() == 1)
		return roots[0];
	Ptr<Node> holder = Node::create(Node::NODE_DUMMY);
	// Named after the file as the project shows it, not after a GUID.
	const String shown = FileSystem::getVirtualPath(path ? path : "");
	std::string name = shown.empty() ? std::string(path ? path : "") : std::string(shown.get());
	const size_t slash = name.find_last_of("/\\");
	if (slash != std::string::npos)
		name = name.substr(slash + 1);
	const size_t dot = name.rfind('.');
	if (dot != std::string::npos && dot > 0)
		name = name.substr(0, dot);
	holder->setName(name.c_str());
	for (const Ptr<Node> &root : roots)
		WorldNodes::link(holder, root, -1);
	return holder;
}

void World::setAutoReloadNodeReferences(int enabled)
{
	auto_reload_node_references = enabled;
}

int World::isAutoReloadNodeReferences()
{
	return auto_reload_node_references;
}

void World::reset()
{
	WorldState &world = state();
	for (const Ptr<Node> &node : world.nodes)
		WorldNodes::detach(*node);
	world.nodes.clear();
	world.by_id.clear();
	world.content.clear();
	world.path.clear();
	world.loaded = false;
	world.next_id = 0;
	auto_reload_node_references = 0;
}

} // namespace Orvanta
