#include "WorldContent.h"

#include "WorldNodes.h"

#include <Orvanta/Decal.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/Object.h>
#include <Orvanta/ObjectMeshDynamic.h>
#include <Orvanta/ReadLimits.h>
#include <Orvanta/WorldFile.h>

#include <algorithm>
#include <limits>

namespace Orvanta
{

WorldContent::WorldContent(const String &world_path, int &next_id, HashMap<int, Ptr<Node>> &content)
	: world_identity_(world_path.empty() ? String() : fileIdentity(world_path))
	, next_id_(next_id)
	, content_(content)
{
}

void WorldContent::load(const Vector<Ptr<Node>> &nodes)
{
	loadMeshes(nodes);
	std::vector<String> chain;
	if (!world_identity_.empty())
		chain.push_back(world_identity_);
	loadReferences(nodes, chain);
}

String WorldContent::fileIdentity(const String &path)
{
	const OGUID guid = FileSystem::getGUID(path.get());
	return guid.isEmpty() ? FileSystem::getAbsolutePath(path.get()) : FileSystem::guidToPath(guid);
}

void WorldContent::forget(NodeReference &reference, HashMap<int, Ptr<Node>> &content)
{
	// Iterative: nested references and deep hierarchies are walked without recursion.
	std::vector<Ptr<Node>> pending(reference.getContents().begin(), reference.getContents().end());
	reference.setContents({});
	while (!pending.empty())
	{
		const Ptr<Node> node = pending.back();
		pending.pop_back();
		for (int i = 0; i < node->getNumChildren(); ++i)
			pending.push_back(node->getChild(i));
		if (node->getType() == Node::NODE_REFERENCE)
		{
			auto &nested = static_cast<NodeReference &>(*node);
			pending.insert(pending.end(), nested.getContents().begin(), nested.getContents().end());
			nested.setContents({});
		}
		content.remove(node->getID());
		WorldNodes::detach(*node);
	}
}

void WorldContent::loadMeshes(const Vector<Ptr<Node>> &nodes)
{
	for (const Ptr<Node> &node : nodes)
	{
		const int type = node->getType();
		const bool object = type >= Node::OBJECT_MESH_STATIC && type <= Node::OBJECT_MESH_SPLINE_CLUSTER;
		if ((!object && type != Node::DECAL_MESH) || node->getMeshPath().empty())
			continue;
		// A dynamic mesh takes a copy of the file's geometry: shared, as neither side changes it.
		if (object)
		{
			auto &target = static_cast<Object &>(*node);
			if (target.getMesh())
				continue; // made from its mesh already (ObjectMeshStatic::create)
			const LoadedMesh &loaded = mesh(node->getMeshPath());
			target.setMesh(loaded.mesh);
			target.setMeshError(loaded.error);
		}
		else
		{
			auto &decal = static_cast<DecalMesh &>(*node);
			if (decal.getMeshCurrentRAM())
				continue;
			const LoadedMesh &loaded = mesh(node->getMeshPath());
			decal.setMesh(loaded.mesh);
			decal.setMeshError(loaded.error);
		}
	}
}

const WorldContent::LoadedMesh &WorldContent::mesh(const String &path)
{
	auto found = meshes_.find(path);
	if (found != meshes_.end())
		return found->second;
	LoadedMesh loaded;
	auto mesh = std::make_shared<Mesh>();
	if (mesh->load(path.get(), &loaded.error))
		loaded.mesh = mesh;
	else
		Log::warning("%s\n", loaded.error.get());
	return meshes_.emplace(path, loaded).first->second;
}

void WorldContent::loadReferences(const Vector<Ptr<Node>> &nodes, std::vector<String> &chain)
{
	for (const Ptr<Node> &node : nodes)
		if (node->getType() == Node::NODE_REFERENCE)
			loadReference(std::static_pointer_cast<NodeReference>(node), chain);
}

void WorldContent::loadReference(const Ptr<NodeReference> &reference, std::vector<String> &chain)
{
	const String &path = reference->getNodePath();
	if (path.empty() || !reference->getContents().empty())
		return;
	const int depth = static_cast<int>(chain.size()) - (world_identity_.empty() ? 0 : 1);
	if (depth >= NodeReference::MAX_DEPTH)
		return refuse(*reference, String::format("references nest deeper than %d levels", NodeReference::MAX_DEPTH));
	const String identity = fileIdentity(path);
	if (std::find(chain.begin(), chain.end(), identity) != chain.end())
		return refuse(*reference, "the file refers to itself");

	auto file = files_.find(identity);
	if (file == files_.end())
	{
		std::string text;
		String reason;
		if (!ReadLimits::readFile(path.get(), ReadLimits::WORLD, text, &reason))
			return refuse(*reference, reason);
		file = files_.emplace(identity, std::move(text)).first;
	}
	Vector<Ptr<Node>> nodes;
	String reason;
	if (!WorldFile::read(file->second, nodes, reason))
		return refuse(*reference, reason);
	if (nodes.size() > MAX_CONTENT_NODES - content_nodes_)
		return refuse(*reference, String::format("the references of this world hold more than %d nodes", MAX_CONTENT_NODES));
	if (nodes.size() > std::numeric_limits<int>::max() - next_id_)
		return refuse(*reference, "no node IDs are left");
	content_nodes_ += nodes.size();

	Vector<Ptr<Node>> roots;
	for (const Ptr<Node> &node : nodes)
	{
		WorldNodes::setID(*node, next_id_++);
		WorldNodes::attach(*node);
		content_.append(node->getID(), node);
		if (!node->getParent())
		{
			node->setPossessor(reference);
			roots.append(node);
		}
	}
	reference->setContents(roots);
	reference->setLoadError(String());
	loadMeshes(nodes);
	chain.push_back(identity);
	loadReferences(nodes, chain);
	chain.pop_back();
}

void WorldContent::refuse(NodeReference &reference, const String &reason)
{
	const String error = String::format("Can't load node reference \"%s\": %s", reference.getNodePath().get(), reason.get());
	Log::error("%s\n", error.get());
	reference.setLoadError(error);
}

} // namespace Orvanta
