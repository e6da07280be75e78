#include <zedaraveri/as_deps/DependencyIndex.h>

#include <zedaraveri/deps/NodeDependenciesHierarchy.h>

#include <Orvanta/HashSet.h>

#include <algorithm>

namespace as_deps
{

namespace
{

Orvanta::Vector<Orvanta::OGUID> sorted(const Orvanta::HashSet<Orvanta::OGUID> &set)
{
	Orvanta::Vector<Orvanta::OGUID> result;
	result.reserve(set.size());
	for (const Orvanta::OGUID &guid : set)
		result.append(guid);
	std::sort(result.begin(), result.end());
	return result;
}

} // namespace

DependencyIndex::DependencyIndex(const Orvanta::Vector<deps::FileDependencies> &files, AssetLookup lookup)
	: files_(files), lookup_(std::move(lookup))
{
	byKey_.reserve(files.size() * 2);
	for (int i = 0; i < files.size(); ++i)
	{
		const deps::FileDependencies &file = files[i];
		byKey_[file.guid] = i;
		byKey_[file.file_guid] = i;
		if (!file.asset_guid.isEmpty())
			byAsset_[file.asset_guid].append(i);
	}
}

Orvanta::OGUID DependencyIndex::assetOf(const Orvanta::OGUID &guid) const
{
	const auto it = byKey_.find(guid);
	if (it != byKey_.end() && !files_[it->second].asset_guid.isEmpty())
		return files_[it->second].asset_guid;
	if (lookup_)
	{
		const Orvanta::OGUID asset = lookup_(guid);
		if (!asset.isEmpty())
			return asset;
	}
	return guid;
}

Orvanta::Vector<Orvanta::OGUID> DependencyIndex::askedAssets(const Orvanta::Vector<Orvanta::OGUID> &guids) const
{
	Orvanta::Vector<Orvanta::OGUID> assets;
	Orvanta::HashSet<Orvanta::OGUID> seen;
	for (const Orvanta::OGUID &guid : guids)
	{
		if (guid.isEmpty())
			continue;
		const Orvanta::OGUID asset = assetOf(guid);
		if (seen.append(asset))
			assets.append(asset);
	}
	return assets;
}

UsingThisOneData DependencyIndex::whoUses(const Orvanta::Vector<Orvanta::OGUID> &guids) const
{
	UsingThisOneData data;
	const Orvanta::Vector<Orvanta::OGUID> asked = askedAssets(guids);
	Orvanta::HashMap<Orvanta::OGUID, int> itemOf;
	for (const Orvanta::OGUID &asset : asked)
	{
		itemOf[asset] = data.items.size();
		UsingThisOneData::Item item;
		item.asset = asset;
		data.items.append(item);
	}

	Orvanta::Vector<Orvanta::HashSet<Orvanta::OGUID>> users;
	users.resize(data.items.size());
	for (const deps::FileDependencies &file : files_)
	{
		for (const Orvanta::OGUID &guid : file.direct_uses)
		{
			const auto it = itemOf.find(assetOf(guid));
			if (it == itemOf.end())
				continue;
			UsingThisOneData::Item &item = data.items[it->second];
			// A runtime naming its own asset (or an asset its runtime) is no use by another asset.
			if (file.asset_guid == item.asset)
				continue;
			if (!file.asset_guid.isEmpty())
				users[it->second].append(file.asset_guid);
			else if (!item.files.contains(file.plainFilePath()))
				item.files.append(file.plainFilePath());
		}
	}
	for (int i = 0; i < data.items.size(); ++i)
	{
		data.items[i].users = sorted(users[i]);
		data.items[i].files.sort();
	}
	return data;
}

UsedData DependencyIndex::whatUses(const Orvanta::Vector<Orvanta::OGUID> &guids) const
{
	UsedData data;
	for (const Orvanta::OGUID &asset : askedAssets(guids))
	{
		Orvanta::HashSet<Orvanta::OGUID> used;
		Orvanta::HashSet<Orvanta::OGUID> missing;
		const auto records = byAsset_.find(asset);
		if (records != byAsset_.end())
		{
			for (int index : records->second)
			{
				const deps::FileDependencies &file = files_[index];
				for (const Orvanta::OGUID &guid : file.direct_uses)
				{
					const Orvanta::OGUID target = assetOf(guid);
					if (target != asset)
						used.append(target);
				}
				for (const Orvanta::OGUID &guid : file.references)
					missing.append(guid);
			}
		}
		UsedData::Item item;
		item.asset = asset;
		item.used = sorted(used);
		item.missing = sorted(missing);
		data.items.append(item);
	}
	return data;
}

NodesUsingThisOneData DependencyIndex::nodesUsing(const Orvanta::OGUID &world,
	const Orvanta::Vector<Orvanta::OGUID> &guids) const
{
	NodesUsingThisOneData data;
	data.world = world;
	Orvanta::HashMap<Orvanta::OGUID, int> itemOf;
	for (const Orvanta::OGUID &asset : askedAssets(guids))
	{
		itemOf[asset] = data.items.size();
		NodesUsingThisOneData::Item item;
		item.asset = asset;
		data.items.append(item);
	}

	const auto worldFile = world.isEmpty() ? byKey_.end() : byKey_.find(world);
	if (worldFile == byKey_.end())
		return data;
	const deps::NodeDependenciesHierarchy hierarchy = files_[worldFile->second].nodes();
	for (const deps::NodeDependencies &node : hierarchy.nodes)
	{
		if (node.number == deps::NodeDependencies::NUMBER_NONE)
			continue;
		Orvanta::HashSet<int> hits;
		for (const Orvanta::OGUID &guid : node.resolved)
		{
			const auto it = itemOf.find(assetOf(guid));
			if (it != itemOf.end() && hits.append(it->second))
				data.items[it->second].nodes.append({node.name, node.number});
		}
	}
	return data;
}

} // namespace as_deps
