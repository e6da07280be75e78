#include "RecordBuilder.h"

#include <zedaraveri/deps/NodeDependenciesHierarchy.h>

#include <Orvanta/HashSet.h>

namespace deps
{

FileDependencies RecordBuilder::assetFile(const Orvanta::OGUID &asset,
	const Orvanta::Vector<Orvanta::OGUID> &generatedRuntimes, const FileScan &scan) const
{
	FileDependencies record;
	// An asset's file is its source runtime and is registered under the asset's GUID.
	record.asset_guid = asset;
	record.guid = asset;
	record.file_guid = asset;
	for (const Orvanta::OGUID &runtime : generatedRuntimes)
	{
		record.related.append(runtime);
		record.more_references.append(runtime);
	}
	addReferences(scan, &record);
	if (!scan.parent.isEmpty() && scan.parent != asset && resolver_.resolves(scan.parent))
		record.linked_guid = scan.parent;
	addNodes(scan, &record);
	return record;
}

FileDependencies RecordBuilder::runtimeFile(const Orvanta::OGUID &asset, const Orvanta::OGUID &runtime,
	const FileScan &scan) const
{
	FileDependencies record;
	record.asset_guid = asset;
	record.guid = runtime;
	record.file_guid = runtime;
	record.linked_guid = asset;
	record.skip_scan = true;
	addReferences(scan, &record);
	return record;
}

FileDependencies RecordBuilder::textFile(const Orvanta::OGUID &guid, const QString &relativePath,
	const FileScan &scan) const
{
	FileDependencies record;
	record.guid = guid;
	record.file_guid = guid;
	record.extra[FileDependencies::EXTRA_PLAIN_FILE_PATH] = relativePath;
	addReferences(scan, &record);
	return record;
}

void RecordBuilder::addReferences(const FileScan &scan, FileDependencies *record) const
{
	if (!scan.error.isEmpty())
		record->extra[FileDependencies::EXTRA_READ_ERROR] = scan.error;
	for (const Orvanta::OGUID &guid : scan.guids)
	{
		if (guid == record->guid)
			continue;
		if (resolver_.resolves(guid))
			record->direct_uses.append(guid);
		else
			record->references.append(guid);
	}
}

void RecordBuilder::addNodes(const FileScan &scan, FileDependencies *record) const
{
	if (!scan.hasNodes)
		return;
	NodeDependenciesHierarchy hierarchy;
	hierarchy.nodes.reserve(scan.nodes.size() + 1);
	Orvanta::HashSet<Orvanta::OGUID> inNodes;
	for (const NodeScan &node : scan.nodes)
	{
		NodeDependencies entry;
		entry.name = node.name;
		entry.number = node.number;
		for (const Orvanta::OGUID &guid : node.guids)
		{
			if (guid == record->guid)
				continue;
			inNodes.append(guid);
			// JSON may spell a reference with escapes the byte scan does not see, so a node's
			// references also count for the whole file.
			if (resolver_.resolves(guid))
			{
				entry.resolved.append(guid);
				record->direct_uses.append(guid);
			}
			else
			{
				entry.unresolved.append(guid);
				record->references.append(guid);
			}
		}
		hierarchy.nodes.append(std::move(entry));
	}
	// Readers that find a hierarchy look at nodes only, so what the file names elsewhere (world
	// settings, say) gets an entry of its own rather than being lost to them.
	NodeDependencies outside;
	for (const Orvanta::OGUID &guid : scan.guids)
	{
		if (guid == record->guid || inNodes.contains(guid))
			continue;
		if (record->direct_uses.contains(guid))
			outside.resolved.append(guid);
		else
			outside.unresolved.append(guid);
	}
	if (!outside.resolved.empty() || !outside.unresolved.empty())
		hierarchy.nodes.append(std::move(outside));
	record->extra[FileDependencies::EXTRA_NODES] = hierarchy.toVariant();
}

} // namespace deps
