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

WorldContent::WorldContent(const String &world_path, int &next_id, HashMap<int, Ptr<Node>> &content, uint64_t max_bytes)
	: world_identity_(world_path.empty() ? String() : fileIdentity(world_path))
	, next_id_(next_id)
	, content_(content)
	, max_bytes_(max_bytes)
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
	if (path.empty())
		return;
	if (!reference->getContents().empty())
	{
		if (reference->getContents()[0]->isInWorld())
			return;
		// Content read before the reference joined a world (NodeReference::create) only answered
		// getReference; the world reads its own, with IDs.
		reference->setContents({});
	}
	const int depth = static_cast<int>(chain.size()) - (world_identity_.empty() ? 0 : 1);
	if (depth >= NodeReference::MAX_DEPTH)
		return refuse(*reference, String::format("references nest deeper than %d levels", NodeReference::MAX_DEPTH));
	const String identity = fileIdentity(path);
	if (std::find(chain.begin(), chain.end(), identity) != chain.end())
		return refuse(*reference, "the file refers to itself");

	// Refused before anything is read: a world of many references to a large file must not cost its
	// reading or copying many times over.
	const String too_many = String::format("the references of this world hold more than %d nodes", MAX_CONTENT_NODES);
	if (content_nodes_ >= MAX_CONTENT_NODES)
		return refuse(*reference, too_many);
	const String too_large = String::format(
		"the references of this world hold more than %llu bytes of text", static_cast<unsigned long long>(max_bytes_));
	if (content_bytes_ >= max_bytes_)
		return refuseTooLarge(*reference, too_large);
	const ParsedFile &file = parsedFile(path, identity);
	if (!file.error.empty())
		return refuse(*reference, file.error);
	if (file.bytes > max_bytes_ - content_bytes_)
		return refuseTooLarge(*reference, too_large);
	if (file.nodes.size() > MAX_CONTENT_NODES - content_nodes_)
		return refuse(*reference, too_many);
	if (file.nodes.size() > std::numeric_limits<int>::max() - next_id_)
		return refuse(*reference, "no node IDs are left");
	content_bytes_ += file.bytes;
	const Vector<Ptr<Node>> nodes = copyNodes(file.nodes);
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

const WorldContent::ParsedFile &WorldContent::parsedFile(const String &path, const String &identity)
{
	auto found = files_.find(identity);
	if (found != files_.end())
		return found->second;
	ParsedFile file;
	std::string text;
	if (ReadLimits::readFile(path.get(), ReadLimits::WORLD, text, &file.error))
	{
		file.bytes = text.size();
		// A file larger than all the load may take is not parsed at all.
		if (file.bytes <= max_bytes_ - content_bytes_ && !WorldFile::read(text, file.nodes, file.error))
			file.nodes.clear();
	}
	else if (file.error.empty())
		file.error = "the file could not be read";
	return files_.emplace(identity, std::move(file)).first->second;
}

Vector<Ptr<Node>> WorldContent::copyNodes(const Vector<Ptr<Node>> &nodes)
{
	std::unordered_map<const Node *, int> index;
	Vector<Ptr<Node>> copies;
	for (int i = 0; i < nodes.size(); ++i)
	{
		index.emplace(nodes[i].get(), i);
		copies.append(nodes[i]->clone());
	}
	for (int i = 0; i < nodes.size(); ++i)
		for (int c = 0; c < nodes[i]->getNumChildren(); ++c)
			WorldNodes::link(copies[i], copies[index.at(nodes[i]->getChild(c).get())], -1);
	return copies;
}

void WorldContent::refuse(NodeReference &reference, const String &reason, bool log)
{
	const String error = String::format("Can't load node reference \"%s\": %s", reference.getNodePath().get(), reason.get());
	if (log)
		Log::error("%s\n", error.get());
	reference.setLoadError(error);
}

void WorldContent::refuseTooLarge(NodeReference &reference, const String &reason)
{
	// Every reference past the cap keeps the reason, but the log names only the first file.
	refuse(reference, reason, !bytes_refused_);
	bytes_refused_ = true;
}

} // namespace Orvanta
