#pragma once

#include <Orvanta/HashMap.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/Node.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/ReadLimits.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstdint>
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
	// max_bytes: the text the references of one load may bring in (MAX_CONTENT_BYTES; smaller in tests).
	WorldContent(const String &world_path, int &next_id, HashMap<int, Ptr<Node>> &content,
		uint64_t max_bytes = MAX_CONTENT_BYTES);

	// Meshes for every node given (a flat list), then every reference's content.
	void load(const Vector<Ptr<Node>> &nodes);

	// What stands for a file whoever names it: its GUID when the file system knows one, else its
	// absolute path.
	static String fileIdentity(const String &path);
	// Forgets a reference's content, nested references' content included: out of `content`, and
	// detached from the world.
	static void forget(NodeReference &reference, HashMap<int, Ptr<Node>> &content);
	// Detached copies of parsed nodes, linked to each other as the originals are (every child of a
	// node given must be among them).
	static Vector<Ptr<Node>> copyNodes(const Vector<Ptr<Node>> &nodes);

	// All the content one load may bring in, nested copies counted: a handful of files that refer to
	// each other many times over would otherwise multiply to billions of nodes.
	static constexpr int MAX_CONTENT_NODES = 1000000;
	// The same for data: one node may hold a million instances, so the file text each reference
	// brings in (counted again for every reference to the file) is capped too.
	static constexpr uint64_t MAX_CONTENT_BYTES = 4 * ReadLimits::WORLD;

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
	// A ".node" file read and parsed once per load; every reference gets copies of its nodes.
	struct ParsedFile
	{
		uint64_t bytes = 0;
		String error;
		Vector<Ptr<Node>> nodes;
	};
	const ParsedFile &parsedFile(const String &path, const String &identity);
	void refuse(NodeReference &reference, const String &reason, bool log = true);
	void refuseTooLarge(NodeReference &reference, const String &reason);

	String world_identity_;
	int &next_id_;
	HashMap<int, Ptr<Node>> &content_;
	int content_nodes_ = 0;
	const uint64_t max_bytes_;
	uint64_t content_bytes_ = 0;
	bool bytes_refused_ = false;
	std::unordered_map<String, LoadedMesh> meshes_;
	// By identity: a file referred to many times is read and parsed once.
	std::unordered_map<String, ParsedFile> files_;
};

} // namespace Orvanta
