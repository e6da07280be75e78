#pragma once

#include <Orvanta/HashMap.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/Node.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace Orvanta
{

// What a world's nodes need besides their own file, read for one load (or one added node): the
// meshes of mesh objects and mesh decals, each path read once, and the content of node references.
// Content nodes get IDs counted on from next_id and are listed in `content`, never among the world's
// own nodes.
class WorldContent
{
public:
	// world_path: the world file, which no reference may bring in again.
	WorldContent(const String &world_path, int &next_id, HashMap<int, Ptr<Node>> &content);

	// Meshes for every node given (a flat list), then every reference's content.
	void load(const Vector<Ptr<Node>> &nodes);

	// What stands for a file whoever names it: its GUID when the file system knows one, else its
	// absolute path.
	static String fileIdentity(const String &path);
	// Forgets a reference's content, nested references' content included: out of `content`, and
	// detached from the world.
	static void forget(NodeReference &reference, HashMap<int, Ptr<Node>> &content);

	// All the content one load may bring in, nested copies counted: a handful of files that refer to
	// each other many times over would otherwise multiply to billions of nodes.
	static constexpr int MAX_CONTENT_NODES = 1000000;

private:
	struct LoadedMesh
	{
		Ptr<const Mesh> mesh;
		String error;
	};

	void loadMeshes(const Vector<Ptr<Node>> &nodes);
	const LoadedMesh &mesh(const String &path);
	void loadReferences(const Vector<Ptr<Node>> &nodes, std::vector<String> &chain);
	void loadReference(const Ptr<NodeReference> &reference, std::vector<String> &chain);
	void refuse(NodeReference &reference, const String &reason);

	String world_identity_;
	int &next_id_;
	HashMap<int, Ptr<Node>> &content_;
	int content_nodes_ = 0;
	std::unordered_map<String, LoadedMesh> meshes_;
	// A ".node" file's text, by identity: a file referred to many times is read once.
	std::unordered_map<String, std::string> files_;
};

} // namespace Orvanta
