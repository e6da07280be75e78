#include "tools/randomizer/model/ReplacementNode.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/ObjectMeshStatic.h>
#include <Orvanta/World.h>

namespace randomizer
{

namespace
{

// Dropped rows hold the working runtime; a row picked in the asset chooser holds the asset's own
// GUID, which for a model is its source ".obj", not the ".mesh" the engine places.
Orvanta::OGUID workingRuntime(const as::AssetManager &assets, const Orvanta::OGUID &guid)
{
	if (guid.isEmpty() || !assets.hasAsset(guid))
		return guid;
	const Orvanta::OGUID working = assets.asset(guid).findWRuntime().guid();
	return working.isEmpty() ? guid : working;
}

} // namespace

ReplacementNode ReplacementNode::create(const as::AssetManager &assets, const Orvanta::OGUID &row_guid,
	bool use_node_reference)
{
	ReplacementNode result;
	const Orvanta::OGUID runtime_guid = workingRuntime(assets, row_guid);
	if (runtime_guid.isEmpty() || !assets.hasRuntime(runtime_guid))
		return result;
	const as::Runtime runtime = assets.runtime(runtime_guid);
	const as::Asset asset = assets.asset(runtime.assetGuid());
	const Orvanta::String path = Orvanta::FileSystem::guidToPath(runtime_guid);
	result.path = QString::fromUtf8(path.get());
	if (asset.type() == as::ASSET_TYPE_MESH || runtime.type() == as::RUNTIME_TYPE_MESH)
	{
		const Orvanta::Ptr<Orvanta::ObjectMeshStatic> mesh = Orvanta::ObjectMeshStatic::create(path.get());
		// An object without its mesh would stand in the world as nothing; the old node is better.
		if (mesh && mesh->getMesh() && mesh->getMeshError().empty())
			result.node = mesh;
	}
	else if (use_node_reference)
		result.node = Orvanta::NodeReference::create(path.get());
	else
		result.node = Orvanta::World::loadNode(path.get(), true);
	result.status = result.node ? MADE : UNREADABLE;
	return result;
}

} // namespace randomizer
